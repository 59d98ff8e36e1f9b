#pragma once

#include <QObject>
#include <QPrinter>
#include <memory>

class QPageSetupDialog;
class QPrintDialog;

// The program's one non-visual container, created before the main window. It holds the
// dialogs and the network client that the windows share.
class TMyDataModule : public QObject {
    Q_OBJECT
  public:
    explicit TMyDataModule(QObject* parent = nullptr);
    ~TMyDataModule() override;

    // The one printer of the run: what the printer setup chooses applies to later prints.
    QPrinter Printer{QPrinter::HighResolution};
    std::unique_ptr<QPrintDialog> PrintDialog;
    std::unique_ptr<QPageSetupDialog> PrinterSetup;
};
