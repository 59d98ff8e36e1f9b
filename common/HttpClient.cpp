#include "common/HttpClient.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <utility>

#include "common/CheckedSaveFile.h"
#include "common/RecordTextQt.h"
#include "data/LoopbackHost.h"

namespace {

const QString AbortedText = QStringLiteral("Transfer aborted");

// A text of the server as a status shows it: its first MostShownOfReply characters, an
// ellipsis marking the rest.
QString Shortened(const QString& text) {
    qsizetype kept = THttpClient::MostShownOfReply;
    if (text.size() <= kept) {
        return text;
    }
    if (text[kept - 1].isHighSurrogate()) {
        --kept;  // a character is kept whole or not at all
    }
    return text.left(kept) + QChar(0x2026);
}

QString Shown(const QUrl& url) {
    return Shortened(url.toDisplayString());
}

int StatusCode(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The reply's status code and reason, such as "404 Not Found".
QString StatusLine(const QNetworkReply* reply) {
    return QStringLiteral("%1 %2")
        .arg(StatusCode(reply))
        .arg(Shortened(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
}

bool IsSuccessReply(const QNetworkReply* reply) {
    return StatusCode(reply) >= 200 && StatusCode(reply) <= 299;
}

bool IsAllowedAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") ||
            (scheme == QLatin1String("http") && IsLoopbackHost(url.host().toStdString())));
}

// The same scheme, host and port.
bool IsSameServer(const QUrl& one, const QUrl& other) {
    const auto port = [](const QUrl& url) {
        return url.port(
            url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    return one.scheme().compare(other.scheme(), Qt::CaseInsensitive) == 0 &&
           one.host().compare(other.host(), Qt::CaseInsensitive) == 0 && port(one) == port(other);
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
    Asked = url;
    Redirects = 0;
    WasConnected = false;
    WriteFailed = false;
    if (!IsAllowedAddress(url)) {
        Fail(QStringLiteral("Not a secure address: ") + url.toDisplayString());
        return FinishTransfer();
    }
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
    LookupId = QHostInfo::lookupHost(url.host(), this, [this, url](const QHostInfo& host) {
        LookupId = -1;
        if (host.error() != QHostInfo::NoError) {
            Fail(Shortened(host.errorString()));
            return;
        }
        emit HostResolved();
        StartRequest(url);
    });
}

void THttpClient::StartRequest(const QUrl& url) {
    if (!Loop || !Error.isEmpty()) {
        return;  // ended while the host was looked up
    }
    QNetworkRequest request(url);
    // Redirects are followed here, with a new request each, rather than by Qt inside the
    // reply: Qt 6.4 fails at that, with UserVerifiedRedirectPolicy as with NoLessSafe. From a
    // chain's second redirect on it sends each request two or more times, and a loop ends in
    // a reply of status 100 without an error instead of TooManyRedirectsError: with Qt's
    // policy, VersionCheckFaultsTest's redirect tests fail (two redirects, loops of one and two).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    emit Status(QStringLiteral("Connecting to ") + url.authority());
    QNetworkReply* reply = Network->get(request);
    Reply = reply;
    reply->setReadBufferSize(ReadBufferSize);
    // A signal is acted on only while its reply is the one in progress.
    const auto on = [this, reply](auto signal, auto handler) {
        connect(reply, signal, this, [this, reply, handler] {
            if (reply == Reply) {
                handler();
            }
        });
    };
    on(&QNetworkReply::encrypted,
       [this] { emit Status(QStringLiteral("Secure connection established")); });
    on(&QNetworkReply::requestSent, [this] {
        if (!WasConnected) {
            WasConnected = true;
            emit Connected();
        }
    });
    on(&QNetworkReply::metaDataChanged, [this] { ReadReplyHead(); });
    on(&QNetworkReply::readyRead, [this] { ReadPacket(); });
    on(&QNetworkReply::finished, [this] {
        if (Loop) {
            Loop->quit();
        }
    });
}

// The status and headers have arrived: a redirect is followed, an error reply refused, and
// a body of another length than expected is not waited for.
void THttpClient::ReadReplyHead() {
    emit Status(QStringLiteral("Reply: ") + StatusLine(Reply));
    if (!Reply) {
        return;  // aborted meanwhile
    }
    const QUrl target = Reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const QVariant length = Reply->header(QNetworkRequest::ContentLengthHeader);
    if (target.isValid()) {
        FollowRedirect(Reply->url().resolved(target));
    } else if (StatusCode(Reply) >= 400) {
        RefuseErrorReply();
    } else if (IsSuccessReply(Reply) && ExpectedSize >= 0 && length.isValid() &&
               length.toLongLong() != ExpectedSize) {
        Fail(QStringLiteral("The reply is %1 bytes long, not the %2 bytes expected")
                 .arg(length.toLongLong())
                 .arg(ExpectedSize));
    }
}

void THttpClient::ReadPacket() {
    if (!IsSuccessReply(Reply)) {
        RefuseErrorReply();
        return;
    }
    const QByteArray data = Reply->readAll();
    if (ExpectedSize >= 0 && Received + data.size() > ExpectedSize) {
        Fail(QStringLiteral("The reply is longer than the %1 bytes expected").arg(ExpectedSize));
        return;
    }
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
    Received += data.size();
    emit PacketReceived();
}

void THttpClient::FollowRedirect(const QUrl& target) {
    if (++Redirects > MostRedirects) {
        Fail(QStringLiteral("Too many redirects: more than %1").arg(MostRedirects));
    } else if (!IsAllowedAddress(target)) {
        Fail(QStringLiteral("Redirected to an address that is not secure: ") + Shown(target));
    } else if (!IsSameServer(target, Asked)) {
        Fail(QStringLiteral("Refused a redirect away from the update server: ") + Shown(target));
    } else {
        emit Status(QStringLiteral("Redirected to ") + Shown(target));
        ReleaseReply();
        StartRequest(target);
    }
}

// The body of an error reply is neither kept nor waited for.
void THttpClient::RefuseErrorReply() {
    Fail(QStringLiteral("The update server answered ") + StatusLine(Reply));
}

// Gives the transfer up when less than LeastProgress bytes arrived since the last check.
void THttpClient::CheckProgress() {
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
    if (Error.isEmpty()) {
        Error = text;
    }
    if (LookupId != -1) {
        QHostInfo::abortHostLookup(LookupId);
        LookupId = -1;
    }
    ReleaseReply();
    if (Loop) {
        Loop->quit();
    }
}

void THttpClient::FailToWrite() {
    WriteFailed = true;
    Fail(File->ErrorText());
}

// Lets the reply in progress go. It is disconnected first, so that no signal of it reaches
// the client any more: neither those its abort raises nor any still on their way.
void THttpClient::ReleaseReply() {
    QNetworkReply* reply = std::exchange(Reply, nullptr);
    if (!reply) {
        return;
    }
    reply->disconnect(this);
    if (!reply->isFinished()) {
        reply->abort();
    }
    reply->deleteLater();
}

// Settles the ended transfer: keeps its body or throws it away, and raises the closing
// events. Gives whether it succeeded.
bool THttpClient::FinishTransfer() {
    ProgressTimer->stop();
    if (Reply) {  // the reply has ended by itself
        if (Reply->error() != QNetworkReply::NoError) {
            Fail(Shortened(Reply->errorString()));
        } else if (!IsSuccessReply(Reply)) {
            RefuseErrorReply();  // a reply without a body, such as 304, is no success either
        } else if (ExpectedSize >= 0 && Received != ExpectedSize) {
            // Also when the reply said nothing of its length and the connection closed early.
            Fail(QStringLiteral("The reply ended after %1 of the %2 bytes expected")
                     .arg(Received)
                     .arg(ExpectedSize));
        }
        ReleaseReply();
    }
    if (Error.isEmpty()) {
        if (File && !File->Commit()) {
            FailToWrite();
        } else if (!InputFileMode) {
            Body = FromRecordText(Text.toStdString());
        }
    }
    File.reset();  // an uncommitted file is discarded
    Text.clear();
    if (!Error.isEmpty()) {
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
    emit Success();
    return true;
}
