#include "Faunalog_Module.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

TMyDataModule::TMyDataModule(QObject* parent)
    : QObject(parent),
      PrintDialog(std::make_unique<QPrintDialog>(&Printer)),
      PrinterSetup(std::make_unique<QPageSetupDialog>(&Printer)) {
    setObjectName(QStringLiteral("MyDataModule"));
    PrintDialog->setObjectName(QStringLiteral("PrintDialog"));
    // Both sheets are always printed: the dialog offers printer and copies, no page range.
    PrintDialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    PrinterSetup->setObjectName(QStringLiteral("PrinterSetup"));
}

TMyDataModule::~TMyDataModule() = default;
