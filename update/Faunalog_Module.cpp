#include "Faunalog_Module.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

#include "HttpClient.h"
#include "NewVerSave.h"

TMyDataModule::TMyDataModule(QObject* parent)
    : QObject(parent),
      CheckHttp(new THttpClient(this)),
      NewVerSave(ShowNewVerSave),
      PrintDialog(std::make_unique<QPrintDialog>(&Printer)),
      PrinterSetup(std::make_unique<QPageSetupDialog>(&Printer)) {
    setObjectName(QStringLiteral("MyDataModule"));
    PrintDialog->setObjectName(QStringLiteral("PrintDialog"));
    // Both sheets are always printed: the dialog offers printer and copies, no page range.
    PrintDialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    PrinterSetup->setObjectName(QStringLiteral("PrinterSetup"));
    MyDataModuleCreate();
}

TMyDataModule::~TMyDataModule() = default;

void TMyDataModule::MyDataModuleCreate() {
    Downloading = false;
}
