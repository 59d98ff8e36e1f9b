/*
 * Lays a checklist of creatures out on a QPrinter, for paper or for a PDF kept in memory first.
 * PrintChecklist and ChecklistPageCount both hand the result of ChecklistOf to PrintChecklistPages
 * on a surface without a painter, which counts the pages and draws nothing. PrintChecklist then
 * goes over the pages a second time with a painter, and PrintChecklistPdf wraps it, turning its
 * exceptions into the text it returns.
 */
#include "collection/ChecklistPrinting.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "collection/Checklist.h"
#include "collection/ChecklistLayout.h"
#include "common/PdfInMemory.h"
#include "common/PrinterSurface.h"
#include "data/FileReplacement.h"

void PrintChecklist(QPrinter& printer, const TCollection& collection, const TStillChoice& choice) {
    const TChecklist checklist = ChecklistOf(collection, choice);
    // The layout's gaps and margins are fixed counts of printer pixels, as on the data sheet.
    printer.setResolution(600);

    // The printer cannot take back a document once started, so the layout runs once without
    // drawing first: a page too small for it ends the printout before anything is sent.
    const QImage noPicture;
    TPrinterSurface measuring(printer, noPicture);
    const int pages = PrintChecklistPages(measuring, checklist);
    const TPrintRequest request = PrintRequestOf(printer);
    // A range that starts at page 5 of a checklist of 3 pages ends here, before painter.begin
    // starts a document.
    if (request.Range.First > pages) {
        throw std::runtime_error("The checklist has no page " +
                                 std::to_string(request.Range.First));
    }

    printer.setDocName(QString::fromStdString(checklist.Title));
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw std::runtime_error("The printer could not start the document");
    }
    TPrinterSurface surface(printer, noPicture, &painter);
    try {
        PrintChecklistPages(surface, checklist, request.Range, request.Copies, request.Collate);
    } catch (...) {
        printer.abort();
        throw;
    }
    painter.end();
}

int ChecklistPageCount(QPrinter& printer, const TCollection& collection,
                       const TStillChoice& choice) {
    // The same resolution as in PrintChecklist, since the layout depends on it: with another one
    // the dialog would count other pages than are printed.
    printer.setResolution(600);
    TPrinterSurface measuring(printer, QImage());
    return PrintChecklistPages(measuring, ChecklistOf(collection, choice));
}

std::string PrintChecklistPdf(const TCollection& collection, TGame game, const std::string& file) {
    const TMemoryFile document;
    if (!document.IsOpen()) {
        return std::string("the document could not be made in memory: ") + std::strerror(errno);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(document.Name());
    try {
        PrintChecklist(printer, collection, {.Game = game, .Order = TStillOrder::Place});
    } catch (const std::exception& error) {
        return error.what();
    }
    const std::string bytes = document.Contents();
    // Checked before the target is touched, so a document cut short leaves a file already there as
    // it was.
    if (!IsWholePdf(bytes)) {
        return "the document was not made in full";
    }
    return ReplaceFileWhole(file, bytes);
}
