#pragma once

#include <QString>

class QTextDocument;

// The credits shown on the fifth page of the main window: a title line, an opening
// paragraph with the contact line, and sections on programming, data, pictures and testing.
extern const QString CreditsText;

// Formats the credits, already placed as plain text in the document: the title line black,
// 12 points, bold and underlined; the opening paragraph centred; its contact line and the
// section headings bold.
void FormatCreditsText(QTextDocument& document);
