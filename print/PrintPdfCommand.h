#pragma once

#include <QString>
#include <string>

class TCreatureWindow;

// Prints the creature with that number to the PDF file (its name's bytes as given), with no
// dialog: the data sheet, and the machines sheet after it when asked for. The main window
// shows the creature first, as a click on its list entry does. The document is made in
// memory and saved whole or not at all, an older file of that name kept. Gives 0 on
// success; otherwise writes the reason to the error output and gives 1.
int PrintPdfFromCommandLine(TCreatureWindow& faunalog, const QString& numberText,
                            const std::string& file, bool withMachines);
