#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "widgets/MadeWhenShown.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TMyDataModule;

// The version window: asks the update server whether a newer release exists and downloads
// its installer, with the data module's client. Closing it only hides it.
class TVersionCheckForm : public TMadeWhenShown<QWidget> {
    Q_OBJECT
  public:
    explicit TVersionCheckForm(TMyDataModule& dataModule, QWidget* parent = nullptr);

  protected:
    void MakeControls() override;
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
    void ConnectHandlers();
    void FormCreate();
    void BeginCheckButClick();

    void CheckHttpHostResolved();
    void CheckHttpConnect();
    void CheckHttpDisconnect();
    void CheckHttpStatus(const QString& text);
    void CheckHttpPacketRecvd();
    void CheckHttpSuccess();

    void OfferDownload(const std::vector<std::string>& versionLines);
    // Fetches a file of the update server; a transfer that fails ends the check.
    void Fetch(const char* path);
    void EndFailedCheck(const QString& reason);
    void SetStatus(const QString& text);
    void ShowBytesReceived(qint64 count);

    QLabel* StatusLabel = nullptr;
    QLabel* ProPanel = nullptr;  // its centred caption is the status line
    QFrame* ProcBevel = nullptr;
    QLabel* FileProLabel = nullptr;
    QFrame* FileProPanel = nullptr;
    QProgressBar* FileProBar = nullptr;
    QFrame* InfoPanel = nullptr;
    QLabel* InfoLabel = nullptr;
    QLabel* ByteRLabel = nullptr;
    QPlainTextEdit* VersionMemo = nullptr;
    QPushButton* BeginCheckBut = nullptr;

    TMyDataModule& DataModule;
    bool Centred = false;
};
