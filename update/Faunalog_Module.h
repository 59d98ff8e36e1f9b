#pragma once

#include <QObject>
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>

class QPageSetupDialog;
class QPrintDialog;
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
    QPrinter Printer{QPrinter::HighResolution};
    std::unique_ptr<QPrintDialog> PrintDialog;
    std::unique_ptr<QPageSetupDialog> PrinterSetup;

  private:
    void MyDataModuleCreate();
};
