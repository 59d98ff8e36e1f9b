#include "print/PrintPdfCommand.h"

#include <QPrinter>
#include <QTextStream>
#include <exception>

#include "data/NumberConversion.h"
#include "main/Faunalog_Main.h"
#include "main/RecordText.h"
#include "print/PrintJob.h"
#include "widgets/ListBox.h"

namespace {

int Fail(const QString& reason) {
    QTextStream(stderr) << "pcfaunalog: " << reason << Qt::endl;
    return 1;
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

int PrintPdfFromCommandLine(TFaunalog& faunalog, const QString& numberText, const QString& file,
                            bool withMachines) {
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
