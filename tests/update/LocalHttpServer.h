#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// What the local server answers for one path.
struct LocalReply {
    int Status = 200;
    QByteArray Body;
    // Sends only this many bytes of the body and then closes the connection (-1: all of it).
    qsizetype CutOffAfter = -1;
    // Sends this many bytes of the body and then nothing more, keeping the connection open.
    qsizetype HoldAfter = -1;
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
        const LocalReply reply = Replies.value(path, LocalReply{404, "Not Found", -1, -1});
        socket->write("HTTP/1.1 " + QByteArray::number(reply.Status) +
                      (reply.Status == 200 ? " OK" : " Not Found") +
                      "\r\nContent-Length: " + QByteArray::number(reply.Body.size()) +
                      "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
        if (reply.HoldAfter >= 0) {
            socket->write(reply.Body.left(reply.HoldAfter));
            return;
        }
        socket->write(reply.CutOffAfter >= 0 ? reply.Body.left(reply.CutOffAfter) : reply.Body);
        socket->disconnectFromHost();
    }

    QTcpServer Server;
    QMap<QTcpSocket*, QByteArray> Pending;
};
