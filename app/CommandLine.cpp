/*
 * Turns the argument list into one TCommandLine: an action with its values, or an action with just
 * a text to print. ReadCommandLine first looks for words with a single dash, then lets Qt's parser
 * read the list, and answers requests for help or the version before it reports errors. Only then
 * does it settle which command was given, check what may accompany it and fill in the fields for
 * it. While the application object has not yet taken its own options, an unknown option gives
 * Undecided instead of a refusal.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <optional>

#include "app/ArgumentText.h"
#include "common/ProductInfo.h"
#include "data/Collection.h"
#include "data/EditDistance.h"

namespace {

using TAction = TCommandLine::TAction;

// A command line that only asks for a text: the usage, the version or a refusal.
TCommandLine TextOnly(TAction action, const QString& text) {
    TCommandLine commandLine;
    commandLine.Action = action;
    commandLine.Text = text;
    return commandLine;
}

// The reason is set into a complete message, with the program's name before it and a closing line
// break, ready to be printed as it is.
TCommandLine Refused(const QString& reason) {
    return TextOnly(
        TAction::Refuse,
        QStringLiteral("pcfaunalog: %1\nTry 'pcfaunalog --help' for the usage.\n").arg(reason));
}

// The first argument written with one dash before a word, such as "-print-checklist": no option
// of this program. Qt's parser would read it as a row of one-letter options, any h in it
// asking for the usage and any v for the version. The word after an option that takes a value
// is that value, whatever it looks like, and so is every argument after "--".
std::optional<QString> OneDashWord(const QStringList& arguments, const QStringList& valueOptions) {
    // Starts at 1, since the first entry is the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            break;
        }
        // Steps over the value as well: in "--export-marks -old.csv" the second word is a file
        // name. The form "--export-marks=-old.csv" is a single argument with two dashes and passes
        // the test below.
        if (valueOptions.contains(argument)) {
            // Words of two characters, such as "-h" and "-v", are true one-letter options and are
            // left to Qt's parser, as is a lone "-".
            ++i;
        } else if (argument.size() > 2 && argument.startsWith(QLatin1Char('-')) &&
                   !argument.startsWith(QLatin1String("--"))) {
            return argument;
        }
    }
    return std::nullopt;
}

// "Unknown option '-print-checklist': did you mean --print-checklist?", when the word is one
// of the long options' names, or nearly.
QString UnknownWord(const QString& word, const QStringList& longNames) {
    // Drops the dash, so that the word is compared with names that carry none.
    const std::string typed = word.mid(1).toStdString();
    constexpr int Nearly = 2;
    // Starting one above the limit lets only distances of 0 to 2 count: "-progres" is 1 away from
    // "progress" and gets the suggestion. Of two names equally near, the earlier in the list is
    // kept, because only a smaller distance replaces it.
    int nearest = Nearly + 1;
    QString resembled;
    for (const QString& name : longNames) {
        const int distance = EditDistance(typed, name.toStdString(), Nearly);
        if (distance < nearest) {
            nearest = distance;
            resembled = name;
        }
    }
    const QString unknown = QStringLiteral("Unknown option '%1'").arg(word);
    return resembled.isEmpty() ? unknown + QLatin1Char('.')
                               : unknown + QStringLiteral(": did you mean --%1?").arg(resembled);
}

}  // namespace

// With applicationOptionsTaken false the answer may be Undecided, which settles nothing: the
// arguments have to be read again once the application object has removed its own options.
TCommandLine ReadCommandLine(const QStringList& arguments, bool applicationOptionsTaken) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        ProductName + QStringLiteral(": the creatures of the Pokémon games Red, Blue, Yellow, "
                                     "Gold and Silver."));
    const QCommandLineOption printPdf(
        QStringLiteral("print-pdf"),
        QStringLiteral("Prints the data sheet of the creature numbered NUMBER to the PDF file "
                       "FILE, the argument after NUMBER, without showing a window."),
        QStringLiteral("NUMBER"));
    const QCommandLineOption machines(
        QStringLiteral("machines"),
        QStringLiteral("With --print-pdf: the machines sheet follows the data sheet."));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Starts as usual, writes a PNG picture of the main window to FILE once "
                       "it is shown, and ends."),
        QStringLiteral("FILE"));
    const QCommandLineOption exportMarks(
        QStringLiteral("export-marks"),
        QStringLiteral("Writes the seen and caught marks and the notes of every creature to the "
                       "CSV file FILE, without showing a window."),
        QStringLiteral("FILE"));
    const QCommandLineOption importMarks(
        QStringLiteral("import-marks"),
        QStringLiteral("Brings the marks and notes of the CSV file FILE into the data file, "
                       "matched by number, and prints what changed; the marks as they were are "
                       "kept in a file of the data folder first."),
        QStringLiteral("FILE"));
    const QCommandLineOption importSave(
        QStringLiteral("import-save"),
        QStringLiteral("Reads the seen and owned marks of the game's save file FILE (Red, Blue, "
                       "Yellow, Gold, Silver or Crystal) and marks those creatures seen and "
                       "caught in the data file, printing what changed; marks already set stay "
                       "set, and the marks as they were are kept in a file of the data folder "
                       "first."),
        QStringLiteral("FILE"));
    const QCommandLineOption readSave(
        QStringLiteral("read-save"),
        QStringLiteral("Prints what the game's save file FILE holds: the game, the trainer, the "
                       "copy read, and the numbers of the creatures seen and owned."),
        QStringLiteral("FILE"));
    const QCommandLineOption progress(
        QStringLiteral("progress"),
        QStringLiteral("Prints, for each game and for all creatures, how many are seen, how "
                       "many caught and how many are in the game."));
    const QCommandLineOption printChecklist(
        QStringLiteral("print-checklist"),
        QStringLiteral("Prints the creatures of GAME (Red, Blue, Yellow, Gold or Silver) still to "
                       "catch, by place, to the PDF file FILE, the argument after GAME, without "
                       "showing a window."),
        QStringLiteral("GAME"));
    // A new option has to be added here and to the list of names below; one that is a command also
    // needs a row in the table of commands and, if it takes a value, a case in the last switch.
    parser.addOptions({printPdf, machines, screenshot, exportMarks, importMarks, importSave,
                       readSave, progress, printChecklist});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // This only describes FILE in the usage. The parser accepts any number of such arguments, so
    // they are counted further down.
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("The PDF file that --print-pdf or --print-checklist writes."),
        QStringLiteral("[FILE]"));

    // The names are kept without dashes for the suggestions, but the options that take a value are
    // kept with them, as they are compared with the arguments as typed.
    QStringList longNames;
    QStringList valueOptions;
    for (const QCommandLineOption* option :
         {&printPdf, &machines, &screenshot, &exportMarks, &importMarks, &importSave, &readSave,
          &progress, &printChecklist}) {
        longNames << option->names().constFirst();
        // An option without a value name, such as --machines or --progress, takes no value, so the
        // word after it is still examined.
        if (!option->valueName().isEmpty()) {
            valueOptions << QStringLiteral("--") + option->names().constFirst();
        }
    }
    longNames << QStringLiteral("help") << QStringLiteral("version");
    // Before the application object has taken its own options ("-platform", "-reverse"), such a
    // word may be one of them.
    if (const std::optional<QString> word = OneDashWord(arguments, valueOptions)) {
        return applicationOptionsTaken ? Refused(UnknownWord(*word, longNames))
                                       : TextOnly(TAction::Undecided, {});
    }

    // parse() reports errors by its result instead of ending the program. That result is looked at
    // only after help and version, so a request for either is answered even when the rest of the
    // line is wrong.
    const bool parsed = parser.parse(arguments);
    // addHelpOption may also add --help-all, which is given the same usage text.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QString usage = parser.helpText();
        // Without an application object, the usage names the program by a placeholder.
        usage.replace(QStringLiteral("<executable_name>"), arguments.value(0));
        return TextOnly(TAction::ShowHelp, usage);
    }
    if (parser.isSet(version)) {
        return TextOnly(TAction::ShowVersion,
                        ProductName + QLatin1Char(' ') + ProductVersion + QLatin1Char('\n'));
    }
    // Only unknown options can belong to the application object. Any other error, such as a
    // missing value, is refused below on the first reading already.
    if (!applicationOptionsTaken && !parser.unknownOptionNames().isEmpty()) {
        return TextOnly(TAction::Undecided, {});
    }
    if (!parsed) {
        return Refused(parser.errorText());
    }
    // The commands; each takes the window's place, so only one of them is given.
    const std::pair<const QCommandLineOption*, TAction> commands[] = {
        {&printPdf, TAction::PrintPdf},       {&screenshot, TAction::Screenshot},
        {&exportMarks, TAction::ExportMarks}, {&importMarks, TAction::ImportMarks},
        {&importSave, TAction::ImportSave},   {&readSave, TAction::ReadSave},
        {&progress, TAction::Progress},       {&printChecklist, TAction::PrintChecklist},
    };
    TCommandLine commandLine;
    QStringList given;
    // Each command found is noted in the order of the table, not of the command line: "--progress
    // --read-save FILE" is refused as "--read-save and --progress cannot be used together." A
    // command given twice is noted once.
    for (const auto& [option, action] : commands) {
        if (parser.isSet(*option)) {
            given << QStringLiteral("--") + option->names().constFirst();
            commandLine.Action = action;
        }
    }
    if (given.size() > 1) {
        return Refused(QStringLiteral("%1 cannot be used together.").arg(given.join(" and ")));
    }
    // These two commands need two values, but a Qt option takes only one. In "--print-pdf 25
    // sheet.pdf" the parser gives 25 to the option and leaves sheet.pdf as a positional argument.
    const bool printsToFile =
        commandLine.Action == TAction::PrintPdf || commandLine.Action == TAction::PrintChecklist;
    const QStringList files = parser.positionalArguments();
    // Tested before the switch, which takes the first of these files without looking whether there
    // is one.
    if (printsToFile && files.isEmpty()) {
        return Refused(QStringLiteral("Missing FILE after '%1 %2'.")
                           .arg(given.constFirst(), commandLine.Action == TAction::PrintPdf
                                                        ? QStringLiteral("NUMBER")
                                                        : QStringLiteral("GAME")));
    }
    if (parser.isSet(machines) && commandLine.Action != TAction::PrintPdf) {
        return Refused(QStringLiteral("--machines is used only with --print-pdf."));
    }
    // One free argument is allowed for the two printing commands and none for the rest. After
    // "--print-pdf 25 a.pdf b.pdf" there are two, and the message names the last, b.pdf.
    if (files.size() > (printsToFile ? 1 : 0)) {
        return Refused(QStringLiteral("Unexpected argument '%1'.").arg(files.last()));
    }
    switch (commandLine.Action) {
        case TAction::PrintPdf:
            // The number is passed on as typed; whether it names a creature is not checked here.
            commandLine.Number = parser.value(printPdf);
            // File names go back to bytes, so that a name which is not UTF-8 still reaches the
            // file it was typed for.
            commandLine.File = ArgumentBytes(files.first());
            commandLine.WithMachines = parser.isSet(machines);
            break;
        case TAction::PrintChecklist:
            commandLine.Game = parser.value(printChecklist);
            // The name is checked here so that RunCollectionCommand can look the game up again and
            // use the result directly.
            if (!GameNamed(commandLine.Game.toStdString())) {
                return Refused(
                    QStringLiteral("Unknown game '%1': Red, Blue, Yellow, Gold or Silver.")
                        .arg(commandLine.Game));
            }
            commandLine.File = ArgumentBytes(files.first());
            break;
        case TAction::Screenshot:
            commandLine.File = ArgumentBytes(parser.value(screenshot));
            break;
        case TAction::ExportMarks:
            commandLine.File = ArgumentBytes(parser.value(exportMarks));
            break;
        case TAction::ImportMarks:
            commandLine.File = ArgumentBytes(parser.value(importMarks));
            break;
        case TAction::ImportSave:
            commandLine.File = ArgumentBytes(parser.value(importSave));
            break;
        case TAction::ReadSave:
            commandLine.File = ArgumentBytes(parser.value(readSave));
            break;
        // --progress has no value to keep, and neither has a line without a command.
        default:
            break;
    }
    return commandLine;
}
