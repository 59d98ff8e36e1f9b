#pragma once

#include <QStringList>

class TFaunalog;

// Whether the program's arguments ask for "--print-pdf NUMBER FILE [--machines]".
bool IsPrintPdfCommand(const QStringList& arguments);

// Prints the creature with that number to the PDF file FILE, with no dialog: the data sheet,
// and the machines sheet after it with "--machines". The main window shows the creature
// first, as a click on its list entry does. Gives 0 on success; otherwise writes the reason
// to the error output and gives 1 (2 for arguments that do not make such a command).
int PrintPdfFromCommandLine(TFaunalog& faunalog, const QStringList& arguments);
