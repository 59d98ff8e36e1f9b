#include "app/CommandLine.h"

#include <QCommandLineParser>

#include "app/ArgumentText.h"
#include "common/ProductInfo.h"

namespace {

using TAction = TCommandLine::TAction;

// A command line that only asks for a text: the usage, the version or a refusal.
TCommandLine TextOnly(TAction action, const QString& text) {
    TCommandLine commandLine;
    commandLine.Action = action;
    commandLine.Text = text;
    return commandLine;
}

TCommandLine Refused(const QString& reason) {
    return TextOnly(
        TAction::Refuse,
        QStringLiteral("pcfaunalog: %1\nTry 'pcfaunalog --help' for the usage.\n").arg(reason));
}

}  // namespace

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
    parser.addOptions({printPdf, machines, screenshot});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The PDF file that --print-pdf writes."),
                                 QStringLiteral("[FILE]"));

    const bool parsed = parser.parse(arguments);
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
    if (!applicationOptionsTaken && !parser.unknownOptionNames().isEmpty()) {
        return TextOnly(TAction::Undecided, {});
    }
    if (!parsed) {
        return Refused(parser.errorText());
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(printPdf)) {
        if (parser.isSet(screenshot)) {
            return Refused(QStringLiteral("--print-pdf and --screenshot cannot be used together."));
        }
        if (files.isEmpty()) {
            return Refused(QStringLiteral("Missing FILE after '--print-pdf NUMBER'."));
        }
    } else if (parser.isSet(machines)) {
        return Refused(QStringLiteral("--machines is used only with --print-pdf."));
    }
    if (files.size() > (parser.isSet(printPdf) ? 1 : 0)) {
        return Refused(QStringLiteral("Unexpected argument '%1'.").arg(files.last()));
    }
    TCommandLine commandLine;
    if (parser.isSet(printPdf)) {
        commandLine.Action = TAction::PrintPdf;
        commandLine.Number = parser.value(printPdf);
        commandLine.File = ArgumentBytes(files.first());
        commandLine.WithMachines = parser.isSet(machines);
    } else if (parser.isSet(screenshot)) {
        commandLine.Action = TAction::Screenshot;
        commandLine.File = ArgumentBytes(parser.value(screenshot));
    }
    return commandLine;
}
