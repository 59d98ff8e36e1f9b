/*
 * Hands out one printer and the two dialogs built on it, keeping each for later calls once it is
 * made. Asking for either dialog first makes the printer as well, since both take it from
 * Printer(). The network client is made at once, as a child object that Qt deletes with the
 * module.
 */
#include "Faunalog_Module.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "HttpClient.h"
#include "NewVerSave.h"

TMyDataModule::TMyDataModule(QObject* parent)
    : QObject(parent), CheckHttp(new THttpClient(this)), NewVerSave(ShowNewVerSave) {
    setObjectName(QStringLiteral("MyDataModule"));
    MyDataModuleCreate();
}

// Defined here because the unique_ptr members need the complete printer and dialog types to delete
// them, and the header only forward-declares those.
TMyDataModule::~TMyDataModule() = default;

QPrinter& TMyDataModule::Printer() {
    if (!ThePrinter) {
        ThePrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *ThePrinter;
}

QPrintDialog& TMyDataModule::PrintDialog() {
    if (!ThePrintDialog) {
        ThePrintDialog = std::make_unique<QPrintDialog>(&Printer());
        ThePrintDialog->setObjectName(QStringLiteral("PrintDialog"));
        // Both sheets are always printed: the dialog offers printer and copies, no page range.
        ThePrintDialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    return *ThePrintDialog;
}

QPageSetupDialog& TMyDataModule::PrinterSetup() {
    if (!ThePrinterSetup) {
        ThePrinterSetup = std::make_unique<QPageSetupDialog>(&Printer());
        ThePrinterSetup->setObjectName(QStringLiteral("PrinterSetup"));
    }
    return *ThePrinterSetup;
}

void TMyDataModule::MyDataModuleCreate() {
    Downloading = false;
}
