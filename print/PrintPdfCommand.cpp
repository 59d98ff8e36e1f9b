#include "PrintPdfCommand.h"

#include <QPrinter>
#include <QTextStream>
#include <exception>

#include "Faunalog_Main.h"
#include "ListBox.h"
#include "NumberConversion.h"
#include "PrintJob.h"
#include "RecordText.h"

namespace {

const QString PrintPdfOption = QStringLiteral("--print-pdf");
const QString MachinesOption = QStringLiteral("--machines");

int Fail(const QString& reason, int code = 1) {
    QTextStream(stderr) << "pcfaunalog: " << reason << Qt::endl;
    return code;
}

// The row of the list entry for that number, or -1.
int EntryRow(const TListBox& list, int32_t number) {
    if (number < 0) {
        return -1;
    }
    const QString prefix = QString::fromStdString(PadNumber(unsigned(number))) + " - ";
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().startsWith(prefix)) {
            return row;
        }
    }
    return -1;
}

}  // namespace

bool IsPrintPdfCommand(const QStringList& arguments) {
    return arguments.contains(PrintPdfOption);
}

int PrintPdfFromCommandLine(TFaunalog& faunalog, const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(PrintPdfOption);
    if (at < 0 || at + 2 >= arguments.size()) {
        return Fail(QStringLiteral("usage: pcfaunalog --print-pdf NUMBER FILE [--machines]"), 2);
    }
    const QString numberText = arguments[at + 1];
    const QString file = arguments[at + 2];
    const bool withMachines = arguments.contains(MachinesOption);

    const auto number = ParseWholeNumber(numberText.toStdString());
    const int row = number ? EntryRow(*faunalog.PokemonList, *number) : -1;
    if (row < 0) {
        return Fail(
            QString::fromUtf8("no Pokémon numbered \"%1\" in the Pokémon List").arg(numberText));
    }
    faunalog.PokemonList->SelectFromCode(row);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    try {
        faunalog.PokemonListClick();
        PrintShownCreature(faunalog, printer, withMachines);
    } catch (const std::exception& error) {
        return Fail(QStringLiteral("could not print to \"%1\": %2").arg(file, error.what()));
    }
    return 0;
}
