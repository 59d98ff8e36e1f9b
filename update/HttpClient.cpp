/*
 * Turns Qt's asynchronous requests into one Get that waits for the result. Get checks the address,
 * opens the target file in file mode and runs a local event loop, while callbacks look up the
 * host, send the request, judge redirects and store the packets. Loop points to that event loop
 * during the transfer. A callback that meets a problem calls Fail, which keeps the first reason
 * and stops the work; FinishTransfer then settles the result in one place and raises the closing
 * signals.
 */
#include "update/HttpClient.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "main/CheckedSaveFile.h"
#include "main/RecordTextQt.h"
#include "update/VersionRule.h"

namespace {

const QString AbortedText = QStringLiteral("Transfer aborted");

// A reply that has no status yet gives an invalid attribute, which converts to 0, and
// IsSuccessReply counts that as no success.
int StatusCode(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The reply's status code and reason, such as "404 Not Found".
QString StatusLine(const QNetworkReply* reply) {
    return QStringLiteral("%1 %2")
        .arg(StatusCode(reply))
        .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
}

bool IsSuccessReply(const QNetworkReply* reply) {
    return StatusCode(reply) >= 200 && StatusCode(reply) <= 299;
}

// Applied to the first address and again to each redirect target, so a redirect cannot lead from
// "https" to plain "http" on another computer.
bool IsAllowedAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") ||
            (scheme == QLatin1String("http") && IsLoopbackHost(url.host().toStdString())));
}

}  // namespace

THttpClient::THttpClient(QObject* parent)
    : QObject(parent), Network(new QNetworkAccessManager(this)), ProgressTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("CheckHttp"));
    connect(ProgressTimer, &QTimer::timeout, this, [this] { CheckProgress(); });
}

THttpClient::~THttpClient() {
    Abort();
}

bool THttpClient::Get(const QUrl& url) {
    if (Loop) {
        Error = QStringLiteral("A transfer is already in progress");
        return false;
    }
    Error.clear();
    Text.clear();
    Received = 0;
    WasConnected = false;
    WriteFailed = false;
    if (!IsAllowedAddress(url)) {
        Fail(QStringLiteral("Not a secure address: ") + url.toDisplayString());
        return FinishTransfer();
    }
    // The file is opened before any request, so a target that cannot be written fails without
    // network traffic.
    if (InputFileMode) {
        File = std::make_unique<TCheckedSaveFile>(Body);
        if (!File->Open()) {
            FailToWrite();
            return FinishTransfer();
        }
    }
    QEventLoop loop;
    Loop = &loop;
    ReceivedAtLastCheck = 0;
    if (TimeOut > 0) {
        ProgressTimer->start(TimeOut);
    }
    LookUpHost(url);
    if (Loop) {
        loop.exec();
    }
    // Cleared before FinishTransfer raises Success, because a handler of that signal may start the
    // next Get, which is refused while Loop is set.
    Loop = nullptr;
    if (Reply && !Reply->isFinished()) {
        // The event loops were told to end (the program is closing): stop the transfer.
        Fail(AbortedText);
    }
    return FinishTransfer();
}

void THttpClient::LookUpHost(const QUrl& url) {
    emit Status(QStringLiteral("Resolving host ") + url.host());
    if (!QHostAddress(url.host()).isNull()) {
        emit HostResolved();
        StartRequest(url);
        return;
    }
    // The id is kept while the lookup runs so that Fail can cancel it; -1 means that none is
    // pending.
    LookupId = QHostInfo::lookupHost(url.host(), this, [this, url](const QHostInfo& host) {
        LookupId = -1;
        if (host.error() != QHostInfo::NoError) {
            Fail(host.errorString());
            return;
        }
        emit HostResolved();
        StartRequest(url);
    });
}

void THttpClient::StartRequest(const QUrl& url) {
    if (!Loop) {
        return;  // aborted while the host was looked up
    }
    QNetworkRequest request(url);
    // With this policy Qt holds each redirect until redirectAllowed is emitted, which gives
    // CheckRedirect the chance to refuse the target.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    emit Status(QStringLiteral("Connecting to ") + url.authority());
    Reply = Network->get(request);
    // Limits what Qt holds unread, so a large installer does not pile up in memory. Reception goes
    // on as ReadPacket empties the buffer.
    Reply->setReadBufferSize(ReadBufferSize);
    connect(Reply, &QNetworkReply::encrypted, this,
            [this] { emit Status(QStringLiteral("Secure connection established")); });
    connect(Reply, &QNetworkReply::requestSent, this, [this] {
        // The signal can come again when a redirect sends another request. The flag keeps
        // Connected to one per transfer and tells FinishTransfer that a Disconnected is due.
        if (!WasConnected) {
            WasConnected = true;
            emit Connected();
        }
    });
    connect(Reply, &QNetworkReply::metaDataChanged, this, [this] {
        emit Status(QStringLiteral("Reply: ") + StatusLine(Reply));
        if (StatusCode(Reply) >= 400) {
            RefuseErrorReply();
        }
    });
    connect(Reply, &QNetworkReply::redirected, this,
            [this](const QUrl& target) { CheckRedirect(target); });
    connect(Reply, &QNetworkReply::readyRead, this, [this] { ReadPacket(); });
    // Also raised after an abort. The loop is ended in both cases, and FinishTransfer decides what
    // the outcome was.
    connect(Reply, &QNetworkReply::finished, this, [this] {
        if (Loop) {
            Loop->quit();
        }
    });
}

void THttpClient::ReadPacket() {
    if (!IsSuccessReply(Reply)) {
        RefuseErrorReply();
        return;
    }
    const QByteArray data = Reply->readAll();
    if (File) {
        if (!File->Write(data)) {
            FailToWrite();
            return;
        }
    } else if (Text.size() + data.size() > LargestText) {
        Fail(QStringLiteral("The reply is longer than a version text can be"));
        return;
    } else {
        Text += data;
    }
    // Counted only after the block was stored; the progress display and CheckProgress both rely on
    // this number.
    Received += data.size();
    emit PacketReceived();
}

void THttpClient::CheckRedirect(const QUrl& target) {
    if (!IsAllowedAddress(target)) {
        Fail(QStringLiteral("Redirected to an address that is not secure: ") +
             target.toDisplayString());
        return;
    }
    emit Status(QStringLiteral("Redirected to ") + target.toDisplayString());
    emit Reply->redirectAllowed();
}

// The body of an error reply is neither kept nor waited for.
void THttpClient::RefuseErrorReply() {
    Fail(QStringLiteral("The update server answered ") + StatusLine(Reply));
}

// Gives the transfer up when less than LeastProgress bytes arrived since the last check.
void THttpClient::CheckProgress() {
    // Runs once per TimeOut, so with 30000 the amount is judged every 30 seconds. The timer starts
    // before the host lookup, so time spent there and on connecting counts too.
    if (Received - ReceivedAtLastCheck < LeastProgress) {
        Fail(QStringLiteral("Timed out: the update server sent less than %1 KB in %2 seconds")
                 .arg(LeastProgress / 1024)
                 .arg(TimeOut / 1000.0));
        return;
    }
    ReceivedAtLastCheck = Received;
}

void THttpClient::Abort() {
    Fail(AbortedText);
}

// Ends the transfer in progress with the given reason; the first reason given is kept.
void THttpClient::Fail(const QString& text) {
    // The reason is stored before the reply is aborted, because aborting gives the reply an error
    // of its own that would hide the real cause.
    if (Error.isEmpty()) {
        Error = text;
    }
    if (LookupId != -1) {
        QHostInfo::abortHostLookup(LookupId);
        LookupId = -1;
    }
    if (Reply && !Reply->isFinished()) {
        Reply->abort();  // finishes the reply at once, which ends the loop
    }
    if (Loop) {
        Loop->quit();
    }
}

void THttpClient::FailToWrite() {
    WriteFailed = true;
    Fail(File->ErrorText());
}

// Settles the ended transfer: keeps its body or throws it away, and raises the closing
// events. Gives whether it succeeded.
bool THttpClient::FinishTransfer() {
    ProgressTimer->stop();
    if (Reply) {
        // Qt's own error comes first, as a broken connection may have no status to report. When
        // Error is already set, the RefuseErrorReply below changes nothing, since Fail keeps the
        // earlier reason.
        if (Error.isEmpty() && Reply->error() != QNetworkReply::NoError) {
            Error = Reply->errorString();
        } else if (!IsSuccessReply(Reply)) {
            RefuseErrorReply();  // a reply without a body, such as 304, is no success either
        }
        Reply->deleteLater();
        Reply = nullptr;
    }
    if (Error.isEmpty()) {
        // Commit is the step that replaces the target. If it fails, the transfer counts as failed
        // although all the data arrived.
        if (File && !File->Commit()) {
            FailToWrite();
        } else if (!InputFileMode) {
            Body = FromRecordText(Text.toStdString());
        }
    }
    File.reset();  // an uncommitted file is discarded
    Text.clear();
    if (!Error.isEmpty()) {
        // Disconnected goes before the reason, so a listener that shows each event in the same
        // place ends with the reason.
        if (WasConnected) {
            emit Disconnected();
        }
        emit Status(Error);
        return false;
    }
    emit Status(QStringLiteral("Transfer complete"));
    if (WasConnected) {
        emit Disconnected();
    }
    // Raised last, because a handler may run a whole new Get that overwrites Body, Error and
    // Received. The result is therefore a plain true and not read from Error afterwards.
    emit Success();
    return true;
}
