/*
 * Runs the version window against a small HTTP server in the same process and checks the
 * questions, the status, the progress and the files of a check. A test fills the server's table
 * for "/version.txt" and "/install.exe", then calls Check, which clicks the button, has the boxes
 * answered and returns their texts. The tests rely on the check being over by then. They compare
 * the requested paths and the files in the temporary folder as well, so an unwanted fetch or a
 * leftover file shows up.
 */
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

#include "TestSettings.h"
#include "tests/update/VersionCheckFixture.h"

namespace {

// The pattern from offset 0, the same bytes on each call. Because neighbouring bytes differ, a
// lost, doubled or shifted block makes the comparison fail.
QByteArray Installer(qsizetype size) {
    return LocalHttpServer::Pattern(0, size);
}

// The file is closed when the function returns, so its bytes are written out before a check
// starts.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Lets a data column hold a whole reply of the server.
Q_DECLARE_METATYPE(LocalReply)

class VersionCheckTest : public QObject {
    Q_OBJECT
  public:
    // Runs before the application object is made. The fixture writes the update host to the user's
    // settings, so the redirection has to come first.
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    // Uses the window without the fixture, so no server or setting of a test takes part.
    void windowStartsIdleWithItsControlsCentred() {
        TMyDataModule module;
        TVersionCheckForm form(module);
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Checking current Version"));
        QCOMPARE(form.size(), QSize(408, 237));
        // Centred in a width of 408, a control at x 139 is 130 wide and one at 115 is 178 wide.
        QCOMPARE(Find<QPushButton>(form, "BeginCheckBut")->x(), 139);
        QCOMPARE(Find<QFrame>(form, "InfoPanel")->x(), 115);
        QCOMPARE(Find<QPushButton>(form, "BeginCheckBut")->text(), BeginCaption);
        QCOMPARE(Find<QProgressBar>(form, "FileProBar")->maximum(), 100);
        QVERIFY(!module.Downloading);
        QVERIFY(Find<QPlainTextEdit>(form, "VersionMemo")->isHidden());
    }

    // 3.0 is the version that counts as current. The rows use both kinds of line break, CR LF and
    // a bare LF.
    void versionTextDecidesWhetherToOffer_data() {
        QTest::addColumn<QByteArray>("versionText");
        QTest::addColumn<QStringList>("questions");
        const QStringList offered{Connected, NewerRelease, BeginDownload};
        QTest::newRow("3.0 is up to date")
            << VersionText(3, 0, 5000) << QStringList{Connected, UpToDate};
        // The third line is not read when the version is up to date, so a word there does no harm.
        QTest::newRow("3.0 with any size")
            << QByteArray("3\n0\nsoon\n") << QStringList{Connected, UpToDate};
        QTest::newRow("3.1") << VersionText(3, 1, 5000) << offered;
        QTest::newRow("4.0") << VersionText(4, 0, 5000) << offered;
        // Any other version is offered, even a lower one: the test is for a difference, not for a
        // greater number.
        QTest::newRow("2.9, an older one") << VersionText(2, 9, 5000) << offered;
    }

    void versionTextDecidesWhetherToOffer() {
        QFETCH(QByteArray, versionText);
        QFETCH(QStringList, questions);
        CheckFixture fixture;  // the save dialog is cancelled
        fixture.Server.Replies["/version.txt"] = {200, versionText};
        QCOMPARE(fixture.Check(), questions);
        fixture.VerifyEnded();
        // The download was agreed to, but without a chosen file name the installer is not asked
        // for.
        QCOMPARE(fixture.Server.Requests, QStringList{"/version.txt"});
        // The count is that of the raw text with its line breaks: "3\r\n0\r\n5000\r\n" makes 12.
        QCOMPARE(fixture.ByteRLabel()->text(),
                 QStringLiteral("Bytes Received : %1").arg(versionText.size()));
        // The memo shows the text line by line, and trimmed() takes off the CR that splitting at
        // LF leaves on the expected line.
        QCOMPARE(fixture.VersionMemo()->toPlainText().split('\n').value(1),
                 QString::fromLatin1(versionText.split('\n').value(1).trimmed()));
    }

    void unreadableVersionTextIsAFailedCheck_data() {
        QTest::addColumn<QByteArray>("versionText");
        QTest::addColumn<QString>("status");
        // A line break at the end does not begin a third line.
        QTest::newRow("two lines")
            << QByteArray("3\r\n0\r\n") << "The version text has fewer than three lines";
        QTest::newRow("empty") << QByteArray() << "The version text has fewer than three lines";
        // The last line has no line break here and still counts as the third.
        QTest::newRow("major") << QByteArray("three\n0\n100")
                               << "Line 1 of the version text is not a number";
        QTest::newRow("minor") << QByteArray("3\nnil\n100")
                               << "Line 2 of the version text is not a number";
    }

    void unreadableVersionTextIsAFailedCheck() {
        QFETCH(QByteArray, versionText);
        QFETCH(QString, status);
        CheckFixture fixture;
        fixture.Server.Replies["/version.txt"] = {200, versionText};
        // The transfer itself succeeded, yet no version question may follow: the text has to be
        // understood before anything is offered.
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QCOMPARE(fixture.Status(), status);
    }

    // The bar counts whole kilobytes of the installer: where the server pauses, and at the end.
    void downloadWritesTheChosenNameWithExeAndCountsKilobytes_data() {
        // The size line gives the maximum of the bar in kilobytes, so 4096 gives 4. The rows pause
        // one byte before and exactly at the second kilobyte, to show that a part of one is not
        // counted.
        QTest::addColumn<int>("sizeLine");
        QTest::addColumn<int>("pausedAfter");  // bytes sent before the server pauses (-1: none)
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<QString>("writtenName");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("position");  // at the pause, or at the end without one
        QTest::newRow("1500 KB") << 1500 * 1024 << -1 << "Setup"
                                 << "Setup.Exe" << 1500 << 1500;
        // 2047 / 1024 is 1 in whole numbers, one byte short of the second kilobyte.
        QTest::newRow("2047 bytes") << 4096 << 2047 << "Setup"
                                    << "Setup.Exe" << 4 << 1;
        // The extension is added even to a name that already has it.
        QTest::newRow("2048 bytes") << 4096 << 2048 << "Setup.Exe"
                                    << "Setup.Exe.Exe" << 4 << 2;
    }

    void downloadWritesTheChosenNameWithExeAndCountsKilobytes() {
        QFETCH(int, sizeLine);
        QFETCH(int, pausedAfter);
        QFETCH(QString, chosenName);
        QFETCH(QString, writtenName);
        QFETCH(int, maximum);
        QFETCH(int, position);
        CheckFixture fixture;
        fixture.ChosenName = chosenName;
        const QByteArray installer = Installer(sizeLine);
        fixture.Server.Replies["/version.txt"] = {200, VersionText(3, 1, sizeLine)};
        // The -1 leaves the cut-off unused; the fourth value holds the reply back after that many
        // bytes. When it is -1 as well, the whole body is sent at once.
        fixture.Server.Replies["/install.exe"] = {200, installer, -1, pausedAfter};
        int positionAtPause = -1;
        connect(fixture.Module.CheckHttp, &THttpClient::PacketReceived, &fixture.Form, [&] {
            // The flag keeps the packets of the version text out. Without a pause, pausedAfter is
            // -1, which no count of bytes equals, so the slot does nothing.
            if (fixture.Module.Downloading &&
                fixture.Module.CheckHttp->BytesReceived() == pausedAfter) {
                // Reads the bar while the server is holding back, which is the one moment at which
                // the count is known exactly.
                positionAtPause = fixture.FileProBar()->value();
                // The rest is sent from the event loop, after the client has finished with this
                // signal. Without it the reply would stay open and the download could not
                // complete.
                QTimer::singleShot(0, &fixture.Form, [&] { fixture.Server.SendHeld(); });
            }
        });
        QCOMPARE(fixture.Check(), (QStringList{Connected, NewerRelease, BeginDownload}));
        fixture.VerifyEnded();
        QCOMPARE(fixture.Server.Requests, (QStringList{"/version.txt", "/install.exe"}));
        QCOMPARE(fixture.FilesInFolder(), QStringList{writtenName});
        QCOMPARE(ReadAll(fixture.Folder.filePath(writtenName)), installer);
        QCOMPARE(fixture.FileProBar()->maximum(), maximum);
        // A row with a pause is judged by the value noted there, a row without one by the value at
        // the end.
        QCOMPARE(pausedAfter < 0 ? fixture.FileProBar()->value() : positionAtPause, position);
        // With or without a pause, the bar has to end full.
        QCOMPARE(fixture.FileProBar()->value(), maximum);
        QCOMPARE(fixture.ByteRLabel()->text(), QStringLiteral("Bytes Received : %1").arg(sizeLine));
    }

    // Line 3 is read only when a download starts: a size that cannot be read, or one below
    // one byte or above the largest accepted, ends the download, after the user has been told
    // of the newer release and before a file is chosen or anything more is fetched.
    void unreadableSizeEndsTheDownloadNotTheCheck_data() {
        // The first two lines of each row name a version other than 3.0, so the check gets as far
        // as the download.
        QTest::addColumn<QByteArray>("versionText");
        QTest::addColumn<QString>("status");
        const QString notANumber = QStringLiteral("Line 3 of the version text is not a number");
        const QString outOfBounds = QStringLiteral(
            "Line 3 of the version text is not an installer size from 1 byte to 1 GiB");
        QTest::newRow("a word") << QByteArray("4\r\n0\r\nunknown\r\n") << notANumber;
        QTest::newRow("a decimal size") << QByteArray("4\n0\n1.5 MB") << notANumber;
        // The empty line counts as a third line, so the complaint is about the number and not
        // about too few lines.
        QTest::newRow("empty") << QByteArray("3\n1\n\n") << notANumber;
        QTest::newRow("negative") << QByteArray("3\r\n1\r\n-5\r\n") << outOfBounds;
        QTest::newRow("nothing") << QByteArray("3\r\n1\r\n0\r\n") << outOfBounds;
        // 1 GiB is 1073741824 bytes, so this is the first size beyond it.
        QTest::newRow("past 1 GiB") << QByteArray("3\r\n1\r\n1073741825\r\n") << outOfBounds;
    }

    void unreadableSizeEndsTheDownloadNotTheCheck() {
        QFETCH(QByteArray, versionText);
        QFETCH(QString, status);
        CheckFixture fixture;
        // A name and an installer are ready, so a download that wrongly went on would leave a
        // request and a file behind.
        fixture.ChosenName = QStringLiteral("Setup");
        fixture.Server.Replies["/version.txt"] = {200, versionText};
        fixture.Server.Replies["/install.exe"] = {200, Installer(2048)};
        int fileChoices = 0;
        // A copy taken before the function is replaced; the wrapper would otherwise call itself.
        const auto choose = fixture.Module.NewVerSave;
        fixture.Module.NewVerSave = [&](QWidget* parent) {
            ++fileChoices;
            return choose(parent);
        };
        // All three questions are still asked, which shows that the size is looked at only after
        // the last one.
        QCOMPARE(fixture.Check(), (QStringList{Connected, NewerRelease, BeginDownload}));
        fixture.VerifyEnded();
        QCOMPARE(fixture.Status(), status);
        QCOMPARE(fixture.Server.Requests, QStringList{"/version.txt"});
        QCOMPARE(fixture.FilesInFolder(), QStringList{});
        QCOMPARE(fileChoices, 0);
    }

    // An installer of less than a kilobyte gives the bar a maximum of 0 kilobytes, which must
    // not turn it into a busy bar, neither during the download nor after it.
    void aTinyInstallerNeverMakesABusyBar() {
        CheckFixture fixture;
        fixture.ChosenName = QStringLiteral("Setup");
        const QByteArray installer = Installer(500);
        // 500 / 1024 is 0 in whole numbers. A QProgressBar whose minimum and maximum are both 0
        // shows a busy indicator.
        fixture.Server.Replies["/version.txt"] = {200, VersionText(3, 1, installer.size())};
        fixture.Server.Replies["/install.exe"] = {200, installer};
        bool busyDuringTheDownload = false;
        // Looks at each packet and keeps a hit, as the range could be right again by the time the
        // check ends.
        connect(fixture.Module.CheckHttp, &THttpClient::PacketReceived, &fixture.Form,
                [&] { busyDuringTheDownload |= fixture.FileProBar()->maximum() == 0; });
        fixture.Check();
        QCOMPARE(ReadAll(fixture.Folder.filePath(QStringLiteral("Setup.Exe"))), installer);
        QVERIFY(!busyDuringTheDownload);
        QVERIFY(fixture.FileProBar()->maximum() > fixture.FileProBar()->minimum());
        // No whole kilobyte arrived, so the bar stays at its start although the installer is
        // complete.
        QCOMPARE(fixture.FileProBar()->value(), 0);
        // A check without a download must not bring the busy bar back either.
        fixture.Server.Replies["/version.txt"] = {200, VersionText(3, 0, installer.size())};
        QCOMPARE(fixture.Check(), (QStringList{Connected, UpToDate}));
        QVERIFY(fixture.FileProBar()->maximum() > fixture.FileProBar()->minimum());
    }

    // Without an update server in the settings, the check says how to name one.
    void withoutAnUpdateHostTheCheckSaysHowToSetOne() {
        CheckFixture fixture;
        // Has to follow the fixture, whose constructor names its own server.
        SetUpdateHost({});
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        // Built with the same format, scope and name as the store that SetUpdateSetting writes, so
        // the path is right on each platform.
        const QString settingsFile =
            QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pc_Faunalog"))
                .fileName();
        QCOMPARE(
            fixture.Status(),
            QStringLiteral("No update server is configured: set UpdateHost in ") + settingsFile);
        QVERIFY(fixture.Server.Requests.isEmpty());
    }

    // A status too long for one line is shown on two, the second shortened in the middle
    // when it is still too long; the tooltip keeps the whole text.
    void longStatusesAreReadableWhole_data() {
        // Both rows redirect to plain HTTP on another host. The refusal quotes the address, which
        // makes the status as long as a row needs.
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("two lines")
            << QByteArray("http://updates.example.org/a/b/version.txt") << false;
        QTest::newRow("two lines, the second shortened")
            << "http://updates.example.org/" + QByteArray(300, 'a') + "/version.txt" << true;
    }

    void longStatusesAreReadableWhole() {
        QFETCH(QByteArray, location);
        QFETCH(bool, shortened);
        CheckFixture fixture;
        LocalReply redirect{301};
        redirect.Location = location;
        fixture.Server.Replies["/version.txt"] = redirect;
        fixture.Check();
        fixture.VerifyEnded();
        const QString status =
            "Redirected to an address that is not secure: " + QString::fromLatin1(location);
        QCOMPARE(fixture.Status(), status);

        const QFontMetrics metrics(fixture.ProPanel()->font());
        // The frame around the status gives the width that a line may take.
        const int room = fixture.ProcBevel()->width();
        // Makes sure that the font in use does not fit the text on one line, as the rest of the
        // test would then prove nothing.
        QVERIFY(metrics.horizontalAdvance(status) > room);
        const QStringList lines = fixture.ProPanel()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY(metrics.horizontalAdvance(lines[0]) <= room);
        QVERIFY(metrics.horizontalAdvance(lines[1]) <= room);
        // The break replaces a space, so the first line with that space is the start of the
        // status.
        QVERIFY(status.startsWith(lines[0] + QLatin1Char(' ')));
        // Looks for the single ellipsis character; the result is -1 when the line is not
        // shortened.
        const qsizetype ellipsis = lines[1].indexOf(QChar(0x2026));
        QCOMPARE(ellipsis >= 0, shortened);
        if (shortened) {
            // What stands before the ellipsis has to begin at a word of the status, and what
            // stands after it has to be its very end. For "abc…xyz", " abc" occurs in the status
            // and the status ends with "xyz".
            QVERIFY(status.contains(QLatin1Char(' ') + lines[1].left(ellipsis)));
            QVERIFY(status.endsWith(lines[1].mid(ellipsis + 1)));
        } else {
            QCOMPARE(lines[0] + QLatin1Char(' ') + lines[1], status);
        }
        // The frame around the status would cross the second line: it is left out, until
        // a status fits one line again.
        QVERIFY(fixture.ProcBevel()->isHidden());
        // An up-to-date answer gives a short status, which must bring the single line and the
        // frame back.
        fixture.Server.Replies["/version.txt"] = {200, VersionText(3, 0, 1)};
        fixture.Check();
        QVERIFY(!fixture.ProPanel()->text().contains(QLatin1Char('\n')));
        QVERIFY(!fixture.ProcBevel()->isHidden());
    }

    void abortDuringTheDownloadLeavesNoFile() {
        CheckFixture fixture;
        fixture.ChosenName = QStringLiteral("Setup");
        fixture.Server.Replies["/version.txt"] = {200, VersionText(4, 0, 100 * 1024)};
        // Three of 100 kilobytes are sent and the rest is never released, so only the abort can
        // end this transfer early.
        fixture.Server.Replies["/install.exe"] = {200, Installer(100 * 1024), -1, 3 * 1024};
        // Once the first part of the installer has arrived, the user clicks "Abort".
        connect(fixture.Module.CheckHttp, &THttpClient::PacketReceived, &fixture.Form, [&] {
            // A value above 0 means that at least one whole kilobyte has been received.
            if (fixture.Module.Downloading && fixture.FileProBar()->value() > 0) {
                // The click comes from the event loop, as a user's would, and not from inside the
                // client's signal.
                QTimer::singleShot(0, &fixture.Form, [&] {
                    QCOMPARE(fixture.BeginCheckBut()->text(), QStringLiteral("Abort"));
                    QTest::mouseClick(fixture.BeginCheckBut(), Qt::LeftButton);
                });
            }
        });
        fixture.Check();
        fixture.VerifyEnded();
        QCOMPARE(fixture.Status(), QStringLiteral("Transfer aborted"));
        // The bar keeps the progress reached, while the part received must not be left as a file.
        QVERIFY(fixture.FileProBar()->value() > 0);
        QCOMPARE(fixture.FilesInFolder(), QStringList{});
    }

    // A failed transfer ends the check, keeps the older installer, and "Bytes Received" shows
    // what that transfer received, not what an earlier one did.
    void failedTransfersEndTheCheckCleanly_data() {
        // The last column is the count of the transfer that failed, whichever of the two it was.
        QTest::addColumn<LocalReply>("versionReply");
        QTest::addColumn<LocalReply>("installReply");
        QTest::addColumn<bool>("serverDown");
        QTest::addColumn<int>("received");
        const LocalReply newer{200, VersionText(3, 1, 8192)};
        const LocalReply installer{200, Installer(8192)};
        const LocalReply missing{404, "Not Found"};
        QTest::newRow("version text missing") << missing << installer << false << 0;
        // The replies do not matter in this row, as the check is sent to a port where nothing
        // listens.
        QTest::newRow("connection refused") << newer << installer << true << 0;
        // The server announces 21 bytes, the 12 of the version text and 9 more, and closes after
        // 4. The count shows those 4 and the text is not evaluated.
        QTest::newRow("version text cut off")
            << LocalReply{200, VersionText(3, 1, 8192) + "more text", 4} << installer << false << 4;
        // The version text did arrive, so the count has to go back to 0 for the installer. The
        // body of the 404 is not counted.
        QTest::newRow("installer missing") << newer << missing << false << 0;
        QTest::newRow("installer not sent: an empty reply that is no success")
            << newer << LocalReply{304, ""} << false << 0;
        QTest::newRow("installer cut off")
            << newer << LocalReply{200, Installer(8192), 5000} << false << 5000;
        // The version text says 8192 but the reply announces 10000. A count of 0 means that it is
        // refused before any of its body is taken.
        QTest::newRow("installer longer than announced")
            << newer << LocalReply{200, Installer(10000)} << false << 0;
    }

    void failedTransfersEndTheCheckCleanly() {
        QFETCH(LocalReply, versionReply);
        QFETCH(LocalReply, installReply);
        QFETCH(bool, serverDown);
        QFETCH(int, received);
        CheckFixture fixture;
        fixture.ChosenName = QStringLiteral("Setup");
        const QString written = fixture.Folder.filePath(QStringLiteral("Setup.Exe"));
        // Stands under the very name the download would write, so a target emptied or replaced too
        // early would be noticed.
        WriteAll(written, "an older installer");
        // A first check receives a whole version text.
        const QByteArray upToDate = VersionText(3, 0, 8192);
        // Puts a count of 12 on the label, which the failing check then has to replace.
        fixture.Server.Replies["/version.txt"] = {200, upToDate};
        fixture.Check();
        QCOMPARE(fixture.ByteRLabel()->text(),
                 QStringLiteral("Bytes Received : %1").arg(upToDate.size()));
        fixture.Server.Replies["/version.txt"] = versionReply;
        fixture.Server.Replies["/install.exe"] = installReply;
        if (serverDown) {
            // Listening finds a free port, and the end of the block closes it again. The address
            // then refuses connections.
            QTcpServer closed;
            closed.listen(QHostAddress::LocalHost);
            SetUpdateHost(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
        }
        fixture.Check();
        fixture.VerifyEnded();
        // The status has to be the client's own reason, so it must not be empty, or the comparison
        // below would say little.
        QVERIFY(!fixture.Module.CheckHttp->ErrorText().isEmpty());
        QCOMPARE(fixture.Status(), fixture.Module.CheckHttp->ErrorText());
        // Exactly one file: a part of the new installer under another name would fail this too.
        QCOMPARE(fixture.FilesInFolder(), QStringList{"Setup.Exe"});
        QCOMPARE(ReadAll(written), QByteArray("an older installer"));
        QCOMPARE(fixture.ByteRLabel()->text(), QStringLiteral("Bytes Received : %1").arg(received));
    }

    // The client is used for both transfers and both checks. Neither the first version text nor
    // the installer's bytes may be taken for the new text.
    void secondCheckAfterADownloadEvaluatesTheNewText() {
        CheckFixture fixture;
        fixture.ChosenName = QStringLiteral("Setup");
        const QByteArray installer = Installer(3000);
        fixture.Server.Replies["/version.txt"] = {200, VersionText(3, 1, 3000)};
        fixture.Server.Replies["/install.exe"] = {200, installer};
        fixture.Check();
        const QByteArray upToDate = VersionText(3, 0, 3000);
        fixture.Server.Replies["/version.txt"] = {200, upToDate};
        QCOMPARE(fixture.Check(), (QStringList{Connected, UpToDate}));
        fixture.VerifyEnded();
        // The count is that of the second version text, 12, and not the 3000 of the installer or a
        // sum.
        QCOMPARE(fixture.ByteRLabel()->text(),
                 QStringLiteral("Bytes Received : %1").arg(upToDate.size()));
        QCOMPARE(fixture.FilesInFolder(), QStringList{"Setup.Exe"});
        QCOMPARE(ReadAll(fixture.Folder.filePath(QStringLiteral("Setup.Exe"))), installer);
    }

    // No to the connection question fetches nothing, and the check is idle again: the next
    // click starts a check.
    void noToTheConnectionQuestionFetchesNothing() {
        CheckFixture fixture;
        fixture.Server.Replies["/version.txt"] = {200, VersionText(3, 0, 1)};
        // The connection question comes before the first request, so the server must not have been
        // asked for anything.
        QCOMPARE(fixture.Check(QMessageBox::No), QStringList{Connected});
        fixture.VerifyEnded();
        QVERIFY(fixture.Server.Requests.isEmpty());
        QCOMPARE(fixture.Check(), (QStringList{Connected, UpToDate}));
        fixture.VerifyEnded();
        QCOMPARE(fixture.Server.Requests, QStringList{"/version.txt"});
    }

    void plainHttpToAnotherHostIsRefused() {
        CheckFixture fixture;
        SetUpdateHost(QStringLiteral("http://updates.example.org"));
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QCOMPARE(fixture.Status(),
                 QStringLiteral("Plain HTTP is only allowed to this computer; use HTTPS"));
    }

    void untrustedCertificateFailsCleanly() {
        // Has to come first, as the keys and the server below need TLS.
        if (!QSslSocket::supportsSsl()) {
            QSKIP("this Qt has no TLS back end");
        }
        QTemporaryDir keys;
        const QString key = keys.filePath(QStringLiteral("key.pem"));
        const QString certificate = keys.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        // The certificate is made anew for each run, is valid for a day and lies in a folder that
        // is deleted with the test. It is self-signed, so no authority vouches for it.
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=127.0.0.1", "-keyout", key, "-out", certificate});
        // The exit code means something only once the process has finished, so the wait is tested
        // first.
        if (!openssl.waitForFinished() || openssl.exitCode() != 0) {
            QSKIP("openssl could not make a self-signed certificate for the test server");
        }
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(ReadAll(certificate)));
        tls.setPrivateKey(QSslKey(ReadAll(key), QSsl::Rsa));
        // Made before the fixture and so still listening during the whole check.
        QSslServer server;
        server.setSslConfiguration(tls);
        QVERIFY(server.listen(QHostAddress::LocalHost));

        CheckFixture fixture;
        // The address has no scheme, and the SSL error expected below shows that such a host is
        // reached by HTTPS.
        SetUpdateHost(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        // The wording comes from the TLS back end and may differ, so only the common part is
        // looked for. The whole status is printed on a failure.
        QVERIFY2(fixture.Status().contains(QStringLiteral("SSL")), qPrintable(fixture.Status()));
    }
};

// Gives the tests an application object with an event loop, on which the window, the client and
// the local servers take turns in one thread.
QTEST_MAIN(VersionCheckTest)
#include "VersionCheckTest.moc"
