#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class TCheckedSaveFile;

// A small HTTP client over QNetworkAccessManager. Get performs a whole transfer and returns
// only when it has ended, while window events keep flowing, so a click can Abort it. Only
// "https" addresses are fetched, and "http" ones on this computer; certificates are checked.
// Redirects are followed by the client itself, each with a request and a reply of its own,
// and only to the scheme, host and port that Get was given, at most MostRedirects times.
// Whatever the server sends that goes into a status text is shortened to MostShownOfReply
// characters.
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
    // The time-out in milliseconds: from its start, a transfer is checked at every such
    // interval and fails when less than LeastProgress bytes of the body arrived in the last
    // one, be the server silent or sending a byte now and then. 0: it may take any time.
    int TimeOut = 0;
    // The size of the body in bytes, when it is known beforehand (-1: not known). A reply
    // that announces another "Content-Length", or whose body turns out shorter or longer,
    // fails; its reading stops as soon as more arrived than expected.
    qint64 ExpectedSize = -1;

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
    // The most body bytes a reply holds before they are read (the network layer reads ahead
    // into a socket buffer of its own, as large): the server is read no faster than the body
    // is taken, written to its file or to the text.
    static constexpr qint64 ReadBufferSize = 64 * 1024;
    static constexpr qint64 LeastProgress = 1024;  // one kilobyte
    static constexpr int MostRedirects = 5;
    static constexpr qsizetype MostShownOfReply = 400;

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
    void ReadReplyHead();
    void ReadPacket();
    void FollowRedirect(const QUrl& target);
    void RefuseErrorReply();
    void CheckProgress();
    void Fail(const QString& text);
    void FailToWrite();
    void ReleaseReply();
    bool FinishTransfer();

    QNetworkAccessManager* Network;
    QTimer* ProgressTimer;
    qint64 ReceivedAtLastCheck = 0;
    QEventLoop* Loop = nullptr;
    QUrl Asked;  // the address given to Get
    int Redirects = 0;
    // The reply of the request in progress. Only its signals reach the client: a reply
    // is disconnected from it before it is let go.
    QNetworkReply* Reply = nullptr;
    std::unique_ptr<TCheckedSaveFile> File;
    bool WriteFailed = false;
    QByteArray Text;
    qint64 Received = 0;
    int LookupId = -1;
    bool WasConnected = false;
    QString Error;
};
