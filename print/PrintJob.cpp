#include "print/PrintJob.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "main/Faunalog_Main.h"
#include "common/PrinterSurface.h"
#include "print/SheetLayout.h"

void PrintShownCreature(TFaunalog& window, QPrinter& printer, bool withMachines) {
    const TSheetData sheet = window.SheetData();
    const QImage& picture = window.ShownPicture();
    // The sheets' gaps and margins are fixed counts of printer pixels, laid out for this
    // resolution.
    printer.setResolution(600);

    // The printer cannot take back a document once started, so the layout runs once without
    // drawing first: a position or count out of range ends the printout before anything is
    // sent.
    TPrinterSurface measuring(printer, picture);
    PrintSheets(measuring, sheet, withMachines);

    // Only the pages the print dialog was told to print.
    TPageRange range;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        range = {printer.fromPage(), std::max(printer.fromPage(), printer.toPage())};
    }
    if (range.First > (withMachines ? 2 : 1)) {
        throw std::runtime_error("The printout has no page " + std::to_string(range.First));
    }

    printer.setDocName(QString::fromStdString(JobTitle(sheet.Name)));
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw std::runtime_error("The printer could not start the document");
    }
    TPrinterSurface surface(printer, picture, &painter);
    // A printer that cannot make copies itself, such as a PDF file, gets each copy as pages.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    try {
        PrintSheets(surface, sheet, withMachines, copies, printer.collateCopies(), range);
    } catch (...) {
        printer.abort();
        throw;
    }
    painter.end();
}
