// HTTP replies to the version check that are empty, cut off, enormous, endless or slow.
// Covered elsewhere (VersionCheckTest): an empty version text, a version text or installer
// cut off, a missing file, a refused connection, an installer download aborted while it is
// slow.

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "TestSettings.h"
#include "tests/update/VersionCheckFixture.h"

namespace {

// A server that takes connections and either closes them as soon as the request arrives,
// without a word, or keeps them open and never answers.
class SilentServer : public QObject {
  public:
    explicit SilentServer(bool hangUp) {
        Server.listen(QHostAddress::LocalHost);
        connect(&Server, &QTcpServer::newConnection, this, [this, hangUp] {
            while (QTcpSocket* socket = Server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [socket, hangUp] {
                    socket->readAll();
                    if (hangUp) {
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }
    QString Host() const { return QStringLiteral("http://127.0.0.1:%1").arg(Server.serverPort()); }

  private:
    QTcpServer Server;
};

// The user clicks "Abort" once the client has sent its request, or once a part of the
// reply has arrived.
void AbortAfter(CheckFixture& fixture, bool partArrived) {
    auto abort = [&fixture] {
        QTimer::singleShot(0, &fixture.Form, [&fixture] {
            QCOMPARE(fixture.Form.BeginCheckBut->text(), QStringLiteral("Abort"));
            QTest::mouseClick(fixture.Form.BeginCheckBut, Qt::LeftButton);
        });
    };
    if (partArrived) {
        QObject::connect(fixture.Module.CheckHttp, &THttpClient::PacketReceived, &fixture.Form,
                         abort);
    } else {
        QObject::connect(fixture.Module.CheckHttp, &THttpClient::Connected, &fixture.Form, abort);
    }
}

// A check that never ends fails the test instead of hanging it: the user gives up after a
// while, far later than any time-out of the test.
void GiveUpAfterAWhile(CheckFixture& fixture) {
    QTimer::singleShot(20000, &fixture.Form, [&fixture] {
        if (fixture.Form.BeginCheckBut->text() == QStringLiteral("Abort")) {
            QTest::mouseClick(fixture.Form.BeginCheckBut, Qt::LeftButton);
        }
    });
}

}  // namespace

class VersionCheckFaultsTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    void oddVersionRepliesEndTheCheckWithAStatus_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("status");
        QTest::newRow("enormous") << QByteArray(4 * 1024 * 1024, '3')
                                  << "The reply is longer than a version text can be";
        QTest::newRow("NUL bytes")
            << QByteArray("3\0\n0\n100\n", 9) << "Line 1 of the version text is not a number";
        QTest::newRow("undefined code page bytes")
            << QByteArray("3\n\x81\x8d\n100\n") << "Line 2 of the version text is not a number";
    }

    void oddVersionRepliesEndTheCheckWithAStatus() {
        QFETCH(QByteArray, body);
        QFETCH(QString, status);
        CheckFixture fixture;
        fixture.Server.Replies["/version.txt"] = {200, body};
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QCOMPARE(fixture.Status(), status);
        QCOMPARE(fixture.Server.Requests, QStringList{"/version.txt"});
    }

    // A reply without end is given up as it arrives: a version text once it is longer than
    // one can be, an error reply at once. Meanwhile the client holds no more than its read
    // buffer's worth.
    void endlessRepliesAreRefusedAsTheyArrive_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("status");
        QTest::newRow("version text") << 200 << "The reply is longer than a version text can be";
        QTest::newRow("error reply") << 404 << "The update server answered 404 Not Found";
    }

    void endlessRepliesAreRefusedAsTheyArrive() {
        QFETCH(int, httpStatus);
        QFETCH(QString, status);
        CheckFixture fixture;
        LocalReply endless{httpStatus, QByteArray(16 * 1024, '3')};
        endless.Endless = true;
        fixture.Server.Replies["/version.txt"] = endless;
        GiveUpAfterAWhile(fixture);
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QCOMPARE(fixture.Status(), status);
        QVERIFY(fixture.Module.CheckHttp->BytesReceived() <= THttpClient::LargestText);
        QVERIFY2(fixture.LargestPacket <= HeldAtMost,
                 qPrintable(QString::number(fixture.LargestPacket)));
    }

    // An installer far larger than the read buffer goes to its file as it arrives: however
    // fast the server sends, the client never finds more than the read buffer's worth waiting.
    void aHugeInstallerIsWrittenAsItArrives() {
        CheckFixture fixture;
        fixture.ChosenName = QStringLiteral("Setup");
        constexpr qint64 size = 64 * 1024 * 1024;
        fixture.Server.Replies["/version.txt"] = {200, VersionText(3, 1, size)};
        LocalReply installer;
        installer.Generated = size;
        fixture.Server.Replies["/install.exe"] = installer;
        QCOMPARE(fixture.Check(), (QStringList{Connected, NewerRelease, BeginDownload}));
        fixture.VerifyEnded();
        QVERIFY2(fixture.LargestPacket <= HeldAtMost,
                 qPrintable(QString::number(fixture.LargestPacket)));
        QFile written(fixture.Folder.filePath(QStringLiteral("Setup.Exe")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.size(), size);
        for (qint64 offset = 0; offset < size; offset += 1024 * 1024) {
            QVERIFY2(written.read(1024 * 1024) == LocalHttpServer::Pattern(offset, 1024 * 1024),
                     qPrintable(QString::number(offset)));
        }
    }

    void aConnectionClosedWithoutAReplyEndsTheCheck() {
        CheckFixture fixture;
        SilentServer server(true);
        SetUpdateHost(server.Host());
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QVERIFY(!fixture.Module.CheckHttp->ErrorText().isEmpty());
        QCOMPARE(fixture.Status(), fixture.Module.CheckHttp->ErrorText());
    }

    // A server that is slow to answer keeps the check waiting until the user aborts it, or
    // until the time-out passes.
    void aSlowServerWaitsUntilTheUserAborts_data() {
        QTest::addColumn<bool>("partOfTheText");
        QTest::newRow("no answer at all") << false;
        QTest::newRow("a part of the text, then nothing") << true;
    }

    void aSlowServerWaitsUntilTheUserAborts() {
        QFETCH(bool, partOfTheText);
        CheckFixture fixture;
        SilentServer silent(false);
        fixture.Server.Replies["/version.txt"] = {200, "3\r\n1\r\n5000\r\n", -1, 3};
        if (!partOfTheText) {
            SetUpdateHost(silent.Host());
        }
        AbortAfter(fixture, partOfTheText);
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QCOMPARE(fixture.Status(), QStringLiteral("Transfer aborted"));
    }

    // A server that says nothing, or next to nothing, is given up once the time-out has
    // passed without a kilobyte arriving.
    void aServerThatSendsTooLittleTimesOut_data() {
        QTest::addColumn<bool>("trickle");
        QTest::addColumn<bool>("download");
        QTest::newRow("no answer at all") << false << false;
        QTest::newRow("a version text a byte at a time") << true << false;
        QTest::newRow("an installer a byte at a time") << true << true;
    }

    void aServerThatSendsTooLittleTimesOut() {
        QFETCH(bool, trickle);
        QFETCH(bool, download);
        CheckFixture fixture;
        fixture.ChosenName = QStringLiteral("Setup");
        SetUpdateSetting(QStringLiteral("UpdateTimeOut"), QStringLiteral("0.3"));
        SilentServer silent(false);
        LocalReply slow{200, VersionText(3, 1, 200) + QByteArray(100, '\n')};
        slow.TrickleMs = 20;
        if (download) {
            fixture.Server.Replies["/version.txt"] = {200, VersionText(3, 1, 200)};
            slow.Body = LocalHttpServer::Pattern(0, 200);
            fixture.Server.Replies["/install.exe"] = slow;
        } else if (trickle) {
            fixture.Server.Replies["/version.txt"] = slow;
        } else {
            SetUpdateHost(silent.Host());
        }
        GiveUpAfterAWhile(fixture);
        fixture.Check();
        fixture.VerifyEnded();
        QCOMPARE(fixture.Status(),
                 QStringLiteral("Timed out: the update server sent less than 1 KB in 0.3 seconds"));
        QCOMPARE(fixture.FilesInFolder(), QStringList{});
    }
};

QTEST_MAIN(VersionCheckFaultsTest)
#include "VersionCheckFaultsTest.moc"
