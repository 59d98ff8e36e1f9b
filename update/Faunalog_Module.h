#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QPageSetupDialog;
class QPrintDialog;
class QPrinter;
class QWidget;
class THttpClient;

// The program's one non-visual container, created before the main window. It holds the
// dialogs and the network client that the windows share.
class TMyDataModule : public QObject {
    Q_OBJECT
  public:
    explicit TMyDataModule(QObject* parent = nullptr);
    ~TMyDataModule() override;

    // The version check's client, and whether it is downloading the installer, so that its
    // success can tell the end of a download from the arrival of the version text.
    THttpClient* CheckHttp;
    bool Downloading = false;
    // Asks for the file that receives a downloaded installer; empty when cancelled.
    std::function<QString(QWidget* parent)> NewVerSave;

    // The one printer of the run: what the printer setup chooses applies to later prints.
    // The printer and its dialogs are made when first asked for: making them asks the
    // printing system for its printers, which start-up does not need.
    QPrinter& Printer();
    QPrintDialog& PrintDialog();
    QPageSetupDialog& PrinterSetup();

  private:
    void MyDataModuleCreate();

    std::unique_ptr<QPrinter> ThePrinter;  // declared first: the dialogs go before it
    std::unique_ptr<QPrintDialog> ThePrintDialog;
    std::unique_ptr<QPageSetupDialog> ThePrinterSetup;
};
