#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;
class THttpClient;

// The program's one non-visual container, created before the main window. It holds the
// dialogs and the network client that the windows share.
class TMyDataModule : public QObject {
    Q_OBJECT
  public:
    explicit TMyDataModule(QObject* parent = nullptr);

    // The version check's client, and whether it is downloading the installer, so that its
    // success can tell the end of a download from the arrival of the version text.
    THttpClient* CheckHttp;
    bool Downloading = false;
    // Asks for the file that receives a downloaded installer; empty when cancelled.
    std::function<QString(QWidget* parent)> NewVerSave;

  private:
    void MyDataModuleCreate();
};
