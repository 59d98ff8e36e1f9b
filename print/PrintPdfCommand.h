#pragma once

#include <QString>

class TFaunalog;

// Prints the creature with that number to the PDF file, with no dialog: the data sheet, and
// the machines sheet after it when asked for. The main window shows the creature first, as a
// click on its list entry does. Gives 0 on success; otherwise writes the reason to the error
// output and gives 1.
int PrintPdfFromCommandLine(TFaunalog& faunalog, const QString& numberText, const QString& file,
                            bool withMachines);
