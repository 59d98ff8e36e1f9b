#include "print/PrintJob.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/CreatureWindow.h"
#include "common/PrinterSurface.h"
#include "data/SheetLayout.h"

void PrintShownCreature(TCreatureWindow& window, QPrinter& printer, bool withMachines) {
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

    const TPrintRequest request = PrintRequestOf(printer);
    if (request.Range.First > (withMachines ? 2 : 1)) {
        throw std::runtime_error("The printout has no page " + std::to_string(request.Range.First));
    }

    printer.setDocName(QString::fromStdString(JobTitle(sheet.Name)));
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw std::runtime_error("The printer could not start the document");
    }
    TPrinterSurface surface(printer, picture, &painter);
    try {
        PrintSheets(surface, sheet, withMachines, request.Copies, request.Collate, request.Range);
    } catch (...) {
        printer.abort();
        throw;
    }
    painter.end();
}
