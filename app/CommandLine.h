#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks it to do.
struct TCommandLine {
    enum class TAction { ShowWindow, PrintPdf, Screenshot, ShowHelp, ShowVersion, Refuse };

    TAction Action = TAction::ShowWindow;
    QString Number;             // --print-pdf: the creature's number as given
    QString File;               // --print-pdf: the PDF file; --screenshot: the PNG file
    bool WithMachines = false;  // --print-pdf with --machines
    // The usage (ShowHelp), the program's name and version (ShowVersion), or the reason for
    // refusing the command line followed by a hint at the usage (Refuse); each line ends with
    // a line break.
    QString Text;
};

// Reads the program's arguments: its own name first, then the options left after the
// application object took its own.
TCommandLine ReadCommandLine(const QStringList& arguments);
