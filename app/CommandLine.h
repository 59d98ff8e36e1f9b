#pragma once

#include <QString>
#include <QStringList>
#include <string>

// What the program's command line asks it to do.
struct TCommandLine {
    // Undecided: options that the GUI application may take as its own are left, so the
    // command line is read again once the application has taken them.
    enum class TAction {
        ShowWindow,
        PrintPdf,
        Screenshot,
        ExportMarks,
        ImportMarks,
        ImportSave,
        ReadSave,
        Progress,
        PrintChecklist,
        ShowHelp,
        ShowVersion,
        Refuse,
        Undecided
    };

    TAction Action = TAction::ShowWindow;
    QString Number;  // --print-pdf: the creature's number as given
    QString Game;    // --print-checklist: the game as given
    // --print-pdf and --print-checklist: the PDF file; --screenshot: the PNG file;
    // --export-marks and --import-marks: the marks file; --import-save and --read-save: the
    // game's save file. The name's bytes as given.
    std::string File;
    bool WithMachines = false;  // --print-pdf with --machines
    // The usage (ShowHelp), the program's name and version (ShowVersion), or the reason for
    // refusing the command line followed by a hint at the usage (Refuse); each line ends with
    // a line break.
    QString Text;
};

// Reads the program's arguments (ArgumentTexts): its own name first, then the options. Before
// the application object took its own options from them, an option this program does not
// know may be one of the application's: the command line is then Undecided, unless it asks
// for the usage or the version.
TCommandLine ReadCommandLine(const QStringList& arguments, bool applicationOptionsTaken = true);
