/*
 * Prints one creature to a PDF without a dialog, in two stages: the printer writes into a memory
 * file, and the finished bytes then replace the target file. Each failure before the replacement
 * returns through Fail with the target untouched.
 */
#include "print/PrintPdfCommand.h"

#include <QPrinter>

#include <cerrno>
#include <cstring>
#include <exception>

#include "common/ConsoleLines.h"
#include "common/CreatureWindow.h"
#include "common/PdfInMemory.h"
#include "data/FileReplacement.h"
#include "data/NumberConversion.h"
#include "print/PrintJob.h"

namespace {

int Fail(const QString& reason) {
    PrintError(reason);
    return 1;
}

}  // namespace

int PrintPdfFromCommandLine(TCreatureWindow& faunalog, const QString& numberText,
                            const std::string& file, bool withMachines) {
    const auto number = ParseWholeNumber(numberText.toStdString());

    const QString fileName = QString::fromStdString(file);
    const TMemoryFile document;
    if (!document.IsOpen()) {
        return Fail(QStringLiteral("could not print to \"%1\": %2").arg(fileName, strerror(errno)));
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(document.Name());
    try {
        // The number is tested first, so text that did not parse never reaches ShowCreature and
        // gets the same message as a number that is not in the list.
        if (!number || !faunalog.ShowCreature(*number)) {
            return Fail(QString::fromUtf8("no Pokémon numbered \"%1\" in the Pokémon List")
                            .arg(numberText));
        }
        PrintShownCreature(faunalog, printer, withMachines);
    } catch (const std::exception& error) {
        return Fail(QStringLiteral("could not print to \"%1\": %2").arg(fileName, error.what()));
    }
    const std::string bytes = document.Contents();
    // PrintShownCreature can return normally without telling whether all the output was written,
    // so the bytes themselves are checked before they may replace an older file.
    if (!IsWholePdf(bytes)) {
        return Fail(QStringLiteral("could not print to \"%1\": the document was not made in full")
                        .arg(fileName));
    }
    if (const std::string failure = ReplaceFileWhole(file, bytes); !failure.empty()) {
        return Fail(QStringLiteral("could not write \"%1\": %2")
                        .arg(fileName, QString::fromStdString(failure)));
    }
    return 0;
}
