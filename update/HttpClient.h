#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;
class TCheckedSaveFile;

// A small HTTP client over QNetworkAccessManager. Get performs a whole transfer and returns
// only when it has ended, while window events keep flowing, so a click can Abort it. Only
// "https" addresses are fetched, and "http" ones on this computer; certificates are checked.
class THttpClient : public QObject {
    Q_OBJECT
  public:
    explicit THttpClient(QObject* parent = nullptr);
    ~THttpClient() override;

    // Text mode (false): after a successful Get, Body holds the received text.
    // File mode (true): Body names the file that receives the body. That file is replaced
    // only when the whole transfer succeeds and every byte of it was written; a failed or
    // aborted one leaves it as it was. A link, pipe or folder of that name is never written.
    bool InputFileMode = false;
    QString Body;
    int TimeOut = 0;  // milliseconds without data after which a transfer fails; 0: none

    // Fetches the address. True when the transfer succeeded; Success has then been raised
    // (and whatever it started has ended). Otherwise ErrorText tells why.
    bool Get(const QUrl& url);
    // Stops the transfer in progress, if any; its Get then returns false.
    void Abort();

    qint64 BytesReceived() const { return Received; }  // body bytes of the current transfer
    const QString& ErrorText() const { return Error; }
    // Whether the last transfer failed because its file could not be written.
    bool FileWriteFailed() const { return WriteFailed; }

    // The largest text accepted in text mode.
    static constexpr qint64 LargestText = 64 * 1024;

  signals:
    void HostResolved();
    void Connected();
    void Status(const QString& text);
    void PacketReceived();  // after each block of the body, with BytesReceived updated
    void Success();         // after a successful transfer, with the whole body received
    void Disconnected();

  private:
    void LookUpHost(const QUrl& url);
    void StartRequest(const QUrl& url);
    void ReadPacket();
    void CheckRedirect(const QUrl& target);
    void Fail(const QString& text);
    void FailToWrite();
    bool FinishTransfer();

    QNetworkAccessManager* Network;
    QEventLoop* Loop = nullptr;
    QNetworkReply* Reply = nullptr;
    std::unique_ptr<TCheckedSaveFile> File;
    bool WriteFailed = false;
    QByteArray Text;
    qint64 Received = 0;
    int LookupId = -1;
    bool WasConnected = false;
    QString Error;
};
