#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

// What the local server answers for one path.
struct LocalReply {
    int Status = 200;
    QByteArray Body = {};
    // Sends only this many bytes of the body and then closes the connection (-1: all of it).
    qsizetype CutOffAfter = -1;
    // Sends this many bytes of the body and then nothing more, keeping the connection open,
    // until SendHeld is called.
    qsizetype HoldAfter = -1;
    // Instead of Body: this many bytes of the test pattern, made while they are sent, as fast
    // as the connection takes them (-1: Body is sent).
    qint64 Generated = -1;
    // Sends Body again and again, without end, in "chunked" transfer encoding.
    bool Endless = false;
    // Sends the body one byte at a time, a byte every this many milliseconds (0: at once).
    int TrickleMs = 0;
    // Sent as the "Location" of a redirection (a Status of 301).
    QByteArray Location = {};
    // The reason phrase of the status line (empty: the usual one of the status).
    QByteArray Reason = {};
    // Answers as HTTP/1.0 instead of HTTP/1.1.
    bool Http10 = false;
    // Sends no "Content-Length": the body ends where the connection closes.
    bool NoLength = false;
};

// A small HTTP server on 127.0.0.1 that answers GET requests from a table of replies and
// notes the paths asked for. It runs on the test's own event loop.
class LocalHttpServer : public QObject {
  public:
    LocalHttpServer() {
        Server.listen(QHostAddress::LocalHost);
        connect(&Server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = Server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
            }
        });
    }

    quint16 Port() const { return Server.serverPort(); }
    QString Host() const { return QStringLiteral("http://127.0.0.1:%1").arg(Port()); }

    // The bytes of the test pattern from the given offset on: no two neighbours alike, and
    // the pattern does not repeat every 256 bytes.
    static QByteArray Pattern(qint64 offset, qsizetype size) {
        QByteArray bytes(size, '\0');
        for (qsizetype i = 0; i < size; ++i) {
            const qint64 at = offset + i;
            bytes[i] = char(at * 7 + at / 251);
        }
        return bytes;
    }

    // Sends the rest of every reply held back, and closes their connections.
    void SendHeld() {
        for (auto held = Held.begin(); held != Held.end(); held = Held.erase(held)) {
            held.key()->write(held.value());
            held.key()->disconnectFromHost();
        }
    }

    QMap<QByteArray, LocalReply> Replies;
    QStringList Requests;

  private:
    void Answer(QTcpSocket* socket) {
        QByteArray& request = Pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        const QByteArray path = request.split(' ').value(1);
        request.clear();
        Requests << QString::fromLatin1(path);
        const LocalReply reply = Replies.value(path, LocalReply{404, "Not Found"});
        const QByteArray length =
            reply.Endless    ? QByteArray("Transfer-Encoding: chunked\r\n")
            : reply.NoLength ? QByteArray()
                             : "Content-Length: " +
                                   QByteArray::number(reply.Generated >= 0 ? reply.Generated
                                                                           : reply.Body.size()) +
                                   "\r\n";
        QByteArray reason = reply.Reason;
        if (reason.isEmpty()) {
            reason = reply.Status == 200   ? "OK"
                     : reply.Status == 301 ? "Moved Permanently"
                                           : "Not Found";
        }
        const QByteArray location =
            reply.Location.isEmpty() ? QByteArray() : "Location: " + reply.Location + "\r\n";
        socket->write((reply.Http10 ? "HTTP/1.0 " : "HTTP/1.1 ") +
                      QByteArray::number(reply.Status) + " " + reason + "\r\n" + location + length +
                      "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
        if (reply.Endless) {
            SendWhileTaken(socket, [body = reply.Body](qint64) {
                return QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n";
            });
        } else if (reply.Generated >= 0) {
            SendWhileTaken(socket, [size = reply.Generated](qint64 sent) {
                return Pattern(sent, qMin<qint64>(256 * 1024, size - sent));
            });
        } else if (reply.TrickleMs > 0) {
            Trickle(socket, reply.Body, reply.TrickleMs);
        } else if (reply.HoldAfter >= 0) {
            socket->write(reply.Body.left(reply.HoldAfter));
            Held[socket] = reply.Body.mid(reply.HoldAfter);
        } else {
            socket->write(reply.CutOffAfter >= 0 ? reply.Body.left(reply.CutOffAfter) : reply.Body);
            socket->disconnectFromHost();
        }
    }

    // Writes the pieces that next(bytes sent so far) makes, a few at a time, whenever the
    // connection has taken what was written before; an empty piece ends the reply.
    template <typename Next>
    void SendWhileTaken(QTcpSocket* socket, Next next) {
        auto sent = std::make_shared<qint64>(0);
        auto more = [socket, next, sent] {
            while (socket->state() == QAbstractSocket::ConnectedState &&
                   socket->bytesToWrite() < 1024 * 1024) {
                const QByteArray piece = next(*sent);
                if (piece.isEmpty()) {
                    socket->disconnectFromHost();
                    return;
                }
                *sent += socket->write(piece);
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }

    void Trickle(QTcpSocket* socket, const QByteArray& body, int intervalMs) {
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket,
                [socket, timer, body, sent = qsizetype(0)]() mutable {
                    socket->write(body.mid(sent++, 1));
                    if (sent == body.size()) {
                        timer->stop();
                        socket->disconnectFromHost();
                    }
                });
        timer->start(intervalMs);
    }

    QTcpServer Server;
    QMap<QTcpSocket*, QByteArray> Pending;
    QMap<QTcpSocket*, QByteArray> Held;  // the rest of each reply held back
};
