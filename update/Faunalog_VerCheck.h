#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TMyDataModule;

// The version window: asks the update server whether a newer release exists and downloads
// its installer, with the data module's client. Closing it only hides it.
class TVersionCheckForm : public QWidget {
    Q_OBJECT
  public:
    explicit TVersionCheckForm(TMyDataModule& dataModule, QWidget* parent = nullptr);

    QLabel* StatusLabel;
    QLabel* ProPanel;  // its centred caption is the status line
    QFrame* ProcBevel;
    QLabel* FileProLabel;
    QFrame* FileProPanel;
    QProgressBar* FileProBar;
    QFrame* InfoPanel;
    QLabel* InfoLabel;
    QLabel* ByteRLabel;
    QPlainTextEdit* VersionMemo;
    QPushButton* BeginCheckBut;

    void BeginCheckButClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
    void ConnectHandlers();
    void FormCreate();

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

    TMyDataModule& DataModule;
    bool Centred = false;
};
