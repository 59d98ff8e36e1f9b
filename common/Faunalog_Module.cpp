/*
 * Holds one printer that both dialogs work on, so what is chosen in one carries over to the other,
 * and creates the network client as its own child, which Qt deletes with it.
 */
#include "common/Faunalog_Module.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "common/HttpClient.h"
#include "common/NewVerSave.h"

TMyDataModule::TMyDataModule(QObject* parent)
    : QObject(parent), CheckHttp(new THttpClient(this)), NewVerSave(ShowNewVerSave) {
    setObjectName(QStringLiteral("MyDataModule"));
    MyDataModuleCreate();
}

// Defined here because the header only declares QPrinter, and unique_ptr needs the full type to
// delete it.
TMyDataModule::~TMyDataModule() = default;

QPrinter& TMyDataModule::Printer() {
    if (!ThePrinter) {
        ThePrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *ThePrinter;
}

bool TMyDataModule::RunPrintDialog(int pages) {
    QPrintDialog dialog(&Printer());
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // The user may choose which of the pages to print; the printout follows the printer's
    // range.
    dialog.setMinMax(1, pages);
    // Each job starts with all its pages chosen, whatever range the shared printer held before.
    dialog.setFromTo(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

void TMyDataModule::RunPrinterSetup() {
    QPageSetupDialog dialog(&Printer());
    dialog.setObjectName(QStringLiteral("PrinterSetup"));
    dialog.exec();
}

void TMyDataModule::MyDataModuleCreate() {
    Downloading = false;
}
