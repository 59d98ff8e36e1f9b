#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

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

    // The one printer of the run. Each dialog is made afresh from it whenever it is run, so
    // that it starts from what the printer holds now: whatever the printer setup or the print
    // dialog chose last (printer, paper, orientation, copies) applies to every later print.
    // The printer is made when first asked for: making it asks the printing system for its
    // printers, which start-up does not need.
    QPrinter& Printer();
    // The print dialog for a job of that many pages: it offers printer, copies and the pages
    // to print. Gives whether the user accepted it.
    bool RunPrintDialog(int pages);
    // The printer setup dialog: paper and orientation.
    void RunPrinterSetup();

  private:
    void MyDataModuleCreate();

    std::unique_ptr<QPrinter> ThePrinter;
};
