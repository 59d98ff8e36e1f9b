// HTTP replies to the version check that are empty, cut off, enormous, endless or slow,
// redirects that lead on without end or away from the update server, status texts of the
// server too long to show, and installers of another size than the version text announces.
// Covered elsewhere (VersionCheckTest): an empty version text, a version text or installer
// cut off, a missing file, a refused connection, an installer download aborted while it is
// slow.

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

#include "TestSettings.h"
#include "tests/update/VersionCheckFixture.h"
#include "update/FitStatus.h"

Q_DECLARE_METATYPE(LocalReply)

namespace {

// A redirect in HTTP/1.0, the connection closed after it, as some servers send them.
LocalReply Redirect(int status, const QByteArray& location) {
    LocalReply reply{status};
    reply.Reason = "Moved";
    reply.Location = location;
    reply.Http10 = true;
    return reply;
}

// Makes "/version.txt" lead through the given number of redirects, to "/hop1", "/hop2" and so
// on, each named by its path alone or by its whole address; the last path answers with an
// up-to-date version text in HTTP/1.0. Gives the paths that a check asks for.
QStringList RedirectChain(LocalHttpServer& server, int hops, bool wholeAddress) {
    const int statuses[] = {301, 302, 303, 307, 308};
    QStringList paths{QStringLiteral("/version.txt")};
    for (int hop = 1; hop <= hops; ++hop) {
        paths << QStringLiteral("/hop%1").arg(hop);
        const QByteArray address =
            (wholeAddress ? server.Host().toLatin1() : QByteArray()) + paths.last().toLatin1();
        server.Replies[paths[hop - 1].toLatin1()] = Redirect(statuses[hop % 5], address);
    }
    LocalReply text{200, VersionText(3, 0, 1000)};
    text.Http10 = true;
    server.Replies[paths.last().toLatin1()] = text;
    return paths;
}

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
            QCOMPARE(fixture.BeginCheckBut()->text(), QStringLiteral("Abort"));
            QTest::mouseClick(fixture.BeginCheckBut(), Qt::LeftButton);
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
        if (fixture.BeginCheckBut()->text() == QStringLiteral("Abort")) {
            QTest::mouseClick(fixture.BeginCheckBut(), Qt::LeftButton);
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

    // Redirects on the update server are followed, each once, whatever the server does with
    // the connection, and no signal of a reply that was let go reaches the client: each
    // reply's status is seen once. The check is made many times, since the signals of a
    // redirected request may arrive in any order.
    void redirectsOnTheSameServerAreFollowed_data() {
        QTest::addColumn<int>("hops");
        QTest::addColumn<bool>("wholeAddress");
        QTest::newRow("one, by its path") << 1 << false;
        QTest::newRow("two, by their paths") << 2 << false;
        QTest::newRow("two, by their addresses") << 2 << true;
        QTest::newRow("as many as allowed") << THttpClient::MostRedirects << true;
    }

    void redirectsOnTheSameServerAreFollowed() {
        QFETCH(int, hops);
        QFETCH(bool, wholeAddress);
        CheckFixture fixture;
        const QStringList paths = RedirectChain(fixture.Server, hops, wholeAddress);
        QStringList replies(hops, QStringLiteral("Reply: 30x Moved"));
        replies << QStringLiteral("Reply: 200 OK");
        GiveUpAfterAWhile(fixture);
        for (int run = 0; run < 20; ++run) {
            fixture.Server.Requests.clear();
            fixture.Statuses.clear();
            QCOMPARE(fixture.Check(), (QStringList{Connected, UpToDate}));
            fixture.VerifyEnded();
            QCOMPARE(fixture.Server.Requests, paths);
            QStringList seen = fixture.Statuses.filter(QRegularExpression("^Reply: "));
            seen.replaceInStrings(QRegularExpression("^Reply: 30[0-9]"), "Reply: 30x");
            QCOMPARE(seen, replies);
            QCOMPARE(fixture.Module.CheckHttp->BytesReceived(), VersionText(3, 0, 1000).size());
        }
    }

    // A redirect that leads on without end, or away from the scheme, host and port asked
    // for, ends the check with a status that says so; nothing more is asked of any server.
    // In the location and the status, %1 stands for the update server's port and %2 for
    // another server's on this computer.
    void redirectsWithoutEndOrAwayAreRefused_data() {
        QTest::addColumn<int>("hops");             // redirects on the server, before the last
        QTest::addColumn<QByteArray>("location");  // of the last redirect (empty: no other)
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("requests");
        const QString tooMany = QStringLiteral("Too many redirects: more than 5");
        const QString notSecure = QStringLiteral("Redirected to an address that is not secure: ");
        const QString away = QStringLiteral("Refused a redirect away from the update server: ");
        QTest::newRow("to itself") << 0 << QByteArray("/version.txt") << tooMany << 6;
        QTest::newRow("in a loop of two") << 1 << QByteArray("/version.txt") << tooMany << 6;
        QTest::newRow("past the limit")
            << THttpClient::MostRedirects + 1 << QByteArray() << tooMany << 6;
        QTest::newRow("to a file")
            << 1 << QByteArray("file:///etc/passwd") << notSecure + "file:///etc/passwd" << 2;
        QTest::newRow("to FTP") << 0 << QByteArray("ftp://127.0.0.1:%1/version.txt")
                                << notSecure + "ftp://127.0.0.1:%1/version.txt" << 1;
        QTest::newRow("to plain HTTP on another computer")
            << 0 << QByteArray("http://updates.example.org/version.txt")
            << notSecure + "http://updates.example.org/version.txt" << 1;
        QTest::newRow("to HTTPS on the same host and port")
            << 0 << QByteArray("https://127.0.0.1:%1/version.txt")
            << away + "https://127.0.0.1:%1/version.txt" << 1;
        QTest::newRow("to another name of this computer")
            << 1 << QByteArray("http://localhost:%1/version.txt")
            << away + "http://localhost:%1/version.txt" << 2;
        QTest::newRow("to another port") << 0 << QByteArray("http://127.0.0.1:%2/version.txt")
                                         << away + "http://127.0.0.1:%2/version.txt" << 1;
    }

    void redirectsWithoutEndOrAwayAreRefused() {
        QFETCH(int, hops);
        QFETCH(QByteArray, location);
        QFETCH(QString, status);
        QFETCH(int, requests);
        CheckFixture fixture;
        LocalHttpServer other;
        other.Replies["/version.txt"] = {200, VersionText(3, 0, 1000)};
        const auto ports = [&](QString text) {
            return text.replace("%1", QString::number(fixture.Server.Port()))
                .replace("%2", QString::number(other.Port()));
        };
        const QStringList paths = RedirectChain(fixture.Server, hops, false);
        if (!location.isEmpty()) {
            fixture.Server.Replies[paths.last().toLatin1()] =
                Redirect(302, ports(QString::fromLatin1(location)).toLatin1());
        }
        GiveUpAfterAWhile(fixture);
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QCOMPARE(fixture.Status(), ports(status));
        QCOMPARE(fixture.Server.Requests.size(), requests);
        QCOMPARE(fixture.Server.Requests.mid(0, paths.size()), paths.mid(0, requests));
        QVERIFY(other.Requests.isEmpty());
    }

    // What the server says in its status line or headers is shown shortened, however long
    // it is: the check ends as it would with a short text, and every status stays short.
    void longStatusTextsOfTheServerAreShortened_data() {
        QTest::addColumn<LocalReply>("reply");
        QTest::addColumn<QString>("status");  // how one of the statuses begins
        QTest::addColumn<QStringList>("messages");
        const QByteArray words = QByteArray("a ").repeated(30 * 1024);
        LocalReply missing{404, "Not Found"};
        missing.Reason = words;
        LocalReply found{200, VersionText(3, 0, 1000)};
        found.Reason = words.left(32 * 1024);
        const LocalReply away =
            Redirect(301, "http://updates.example.org/" + QByteArray("a/").repeated(30 * 1024));
        QTest::newRow("a reason of 60 KB")
            << missing << "The update server answered 404 a a a " << QStringList{Connected};
        QTest::newRow("a reason of 32 KB, and the version text")
            << found << "Reply: 200 a a a " << QStringList{Connected, UpToDate};
        QTest::newRow("an address of 60 KB")
            << away
            << "Redirected to an address that is not secure: http://updates.example.org/a/a/"
            << QStringList{Connected};
    }

    void longStatusTextsOfTheServerAreShortened() {
        QFETCH(LocalReply, reply);
        QFETCH(QString, status);
        QFETCH(QStringList, messages);
        CheckFixture fixture;
        fixture.Server.Replies["/version.txt"] = reply;
        GiveUpAfterAWhile(fixture);
        QCOMPARE(fixture.Check(), messages);
        fixture.VerifyEnded();
        QVERIFY2(std::ranges::any_of(fixture.Statuses,
                                     [&](const QString& text) { return text.startsWith(status); }),
                 qPrintable(fixture.Statuses.join('\n').left(2000)));
        const qsizetype longest = THttpClient::MostShownOfReply + 100;
        for (const QString& text : fixture.Statuses) {
            QVERIFY2(text.size() <= longest, qPrintable(text.left(200)));
        }
        QVERIFY(fixture.Status().size() <= longest);
        QVERIFY(fixture.ProPanel()->text().size() <= longest);
    }

    // However long a status is, what is shown of it is its beginning and its end on at most
    // two lines that fit the room: the first up to the last blank that lets it fit, the second
    // shortened in the middle (without such a blank: one line shortened in the middle).
    void fitStatusShowsTheEndsOfAHugeText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a short text") << QStringLiteral("Connected");
        QTest::newRow("a few words too many") << QStringLiteral("The update server answered 404 ") +
                                                     QStringLiteral("many words ").repeated(8) +
                                                     QStringLiteral("end");
        QTest::newRow("60 KB of words") << QStringLiteral("word ").repeated(12 * 1024) + "end";
        QTest::newRow("60 KB without a blank") << QStringLiteral("x").repeated(60 * 1024) + "end";
        QTest::newRow("a few words, then 60 KB without a blank")
            << QStringLiteral("Redirected to ") + QStringLiteral("y").repeated(60 * 1024) + "end";
    }

    void fitStatusShowsTheEndsOfAHugeText() {
        QFETCH(QString, text);
        const QFontMetrics metrics(QFont(QStringLiteral("Liberation Sans")));
        const int room = 369;
        const QString shown = FitStatus(text, metrics, room);
        if (metrics.horizontalAdvance(text) <= room) {
            QCOMPARE(shown, text);
            return;
        }
        const QStringList lines = shown.split(QLatin1Char('\n'));
        QVERIFY(lines.size() <= 2);
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
        }
        QString rest = text;
        if (lines.size() == 2) {
            QVERIFY(text.startsWith(lines[0] + QLatin1Char(' ')));
            const qsizetype nextBlank = text.indexOf(QLatin1Char(' '), lines[0].size() + 1);
            QVERIFY(nextBlank < 0 || metrics.horizontalAdvance(text.left(nextBlank)) > room);
            rest = text.mid(lines[0].size() + 1);
        } else {
            QVERIFY(text.indexOf(QLatin1Char(' '), 1) < 0 ||
                    metrics.horizontalAdvance(text.left(text.indexOf(QLatin1Char(' '), 1))) > room);
        }
        const QString last = lines.last();
        const qsizetype ellipsis = last.indexOf(QChar(0x2026));
        if (ellipsis < 0) {
            QCOMPARE(last, rest);
        } else {
            QVERIFY(rest.startsWith(last.left(ellipsis)));
            QVERIFY(rest.endsWith(last.mid(ellipsis + 1)));
            QVERIFY(last.mid(ellipsis + 1).endsWith(QStringLiteral("end")));
        }
    }

    // An installer of another size than the version text announces is no success: the
    // download fails and says why, keeps nothing of what arrived and leaves the older file
    // of that name as it was; reading stops once more than announced has arrived.
    void anInstallerOfAnotherSizeThanAnnouncedFails_data() {
        QTest::addColumn<LocalReply>("installer");
        QTest::addColumn<QString>("status");  // empty: the network layer's own reason
        const QByteArray announced = LocalHttpServer::Pattern(0, 100000);
        const LocalReply cutOff{200, announced, 50000};
        LocalReply cutOffWithoutLength{200, announced.left(50000)};
        cutOffWithoutLength.Http10 = true;
        cutOffWithoutLength.NoLength = true;
        LocalReply endless;
        endless.Generated = 16 * 1024 * 1024;
        endless.Http10 = true;
        endless.NoLength = true;
        QTest::newRow("cut off, by its Content-Length") << cutOff << QString();
        QTest::newRow("cut off, without a Content-Length")
            << cutOffWithoutLength
            << QStringLiteral("The reply ended after 50000 of the 100000 bytes expected");
        QTest::newRow("half as long, by its Content-Length")
            << LocalReply{200, announced.left(50000)}
            << QStringLiteral("The reply is 50000 bytes long, not the 100000 bytes expected");
        QTest::newRow("longer, by its Content-Length")
            << LocalReply{200, LocalHttpServer::Pattern(0, 150000)}
            << QStringLiteral("The reply is 150000 bytes long, not the 100000 bytes expected");
        QTest::newRow("without end, without a Content-Length")
            << endless << QStringLiteral("The reply is longer than the 100000 bytes expected");
    }

    void anInstallerOfAnotherSizeThanAnnouncedFails() {
        QFETCH(LocalReply, installer);
        QFETCH(QString, status);
        CheckFixture fixture;
        fixture.ChosenName = QStringLiteral("Setup");
        const QString written = fixture.Folder.filePath(QStringLiteral("Setup.Exe"));
        {
            QFile older(written);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("an older installer");
        }
        fixture.Server.Replies["/version.txt"] = {200, VersionText(3, 1, 100000)};
        fixture.Server.Replies["/install.exe"] = installer;
        GiveUpAfterAWhile(fixture);
        QCOMPARE(fixture.Check(), (QStringList{Connected, NewerRelease, BeginDownload}));
        fixture.VerifyEnded();
        QCOMPARE(fixture.Status(),
                 status.isEmpty() ? fixture.Module.CheckHttp->ErrorText() : status);
        QVERIFY(!fixture.Status().isEmpty());
        QCOMPARE(fixture.Server.Requests, (QStringList{"/version.txt", "/install.exe"}));
        QCOMPARE(fixture.FilesInFolder(), QStringList{"Setup.Exe"});
        QCOMPARE(ReadAll(written), QByteArray("an older installer"));
        QVERIFY(fixture.Module.CheckHttp->BytesReceived() <= 100000);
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
