#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Faunalog_Module.h"
#include "Faunalog_VerCheck.h"
#include "HttpClient.h"
#include "LocalHttpServer.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"

namespace {

const QString Connected = QStringLiteral("Are you connected to the Net ??");
const QString UpToDate = QStringLiteral("Your current Version is still up to date.");
const QString NewerRelease = QStringLiteral(
    "A newer verison of The Pc Faunalog Has been Released, Do you want to get it ??");
const QString BeginDownload = QStringLiteral("Begin File Download ??");
const QString BeginCaption = QStringLiteral("Begin Version Check");

void SetUpdateHost(const QString& host) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pc_Faunalog"));
    store.setValue(QStringLiteral("UpdateHost"), host);
    store.sync();
}

QByteArray Installer(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = char(i * 7 + i / 251);
    }
    return bytes;
}

QByteArray VersionText(int major, int minor, qsizetype size) {
    return QByteArray::number(major) + "\r\n" + QByteArray::number(minor) + "\r\n" +
           QByteArray::number(size) + "\r\n";
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The version window with its data module, a save dialog that answers with a chosen name in
// a temporary folder, and a local update server.
struct CheckFixture {
    CheckFixture() : Form(Module) {
        SetUpdateHost(Server.Host());
        Module.NewVerSave = [this](QWidget*) {
            return ChosenName.isEmpty() ? QString() : Folder.filePath(ChosenName);
        };
        Form.show();
    }

    // Clicks "Begin Version Check" with every message box answered; gives the boxes' texts.
    QStringList Check(QMessageBox::StandardButton answer = QMessageBox::Yes) {
        ModalBoxWatcher watcher(answer);
        QTest::mouseClick(Form.BeginCheckBut, Qt::LeftButton);
        return watcher.Texts;
    }

    // The check has ended as a whole: nothing downloading, the button offers a new check
    // and the pointer over the status line is the normal one again.
    void VerifyEnded() const {
        QCOMPARE(Form.BeginCheckBut->text(), BeginCaption);
        QVERIFY(!Module.Downloading);
        QVERIFY(!Form.ProPanel->testAttribute(Qt::WA_SetCursor));
    }

    QStringList FilesInFolder() const { return QDir(Folder.path()).entryList(QDir::Files); }

    LocalHttpServer Server;
    QTemporaryDir Folder;
    QString ChosenName;  // empty: the save dialog is cancelled
    TMyDataModule Module;
    TVersionCheckForm Form;
};

}  // namespace

Q_DECLARE_METATYPE(LocalReply)

class VersionCheckTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() {
        static TestDataFolder configHome;
        qputenv("XDG_CONFIG_HOME", configHome.Path().string().c_str());
    }

  private slots:
    void windowStartsIdleWithItsControlsCentred() {
        TMyDataModule module;
        TVersionCheckForm form(module);
        QCOMPARE(form.windowTitle(), QStringLiteral("Checking current Version"));
        QCOMPARE(form.size(), QSize(408, 237));
        QCOMPARE(form.BeginCheckBut->x(), 139);
        QCOMPARE(form.InfoPanel->x(), 115);
        QCOMPARE(form.BeginCheckBut->text(), BeginCaption);
        QCOMPARE(form.FileProBar->maximum(), 100);
        QVERIFY(!module.Downloading);
        QVERIFY(form.VersionMemo->isHidden());
    }

    void versionTextDecidesWhetherToOffer_data() {
        QTest::addColumn<QByteArray>("versionText");
        QTest::addColumn<QStringList>("questions");
        const QStringList offered{Connected, NewerRelease, BeginDownload};
        QTest::newRow("3.0 is up to date")
            << VersionText(3, 0, 5000) << QStringList{Connected, UpToDate};
        QTest::newRow("3.0 with any size")
            << QByteArray("3\n0\nsoon\n") << QStringList{Connected, UpToDate};
        QTest::newRow("3.1") << VersionText(3, 1, 5000) << offered;
        QTest::newRow("4.0") << VersionText(4, 0, 5000) << offered;
        QTest::newRow("2.9, an older one") << VersionText(2, 9, 5000) << offered;
    }

    void versionTextDecidesWhetherToOffer() {
        QFETCH(QByteArray, versionText);
        QFETCH(QStringList, questions);
        CheckFixture fixture;  // the save dialog is cancelled
        fixture.Server.Replies["/version.txt"] = {200, versionText};
        QCOMPARE(fixture.Check(), questions);
        fixture.VerifyEnded();
        QCOMPARE(fixture.Server.Requests, QStringList{"/version.txt"});
        QCOMPARE(fixture.Form.ByteRLabel->text(),
                 QStringLiteral("Bytes Received : %1").arg(versionText.size()));
        QCOMPARE(fixture.Form.VersionMemo->toPlainText().split('\n').value(1),
                 QString::fromLatin1(versionText.split('\n').value(1).trimmed()));
    }

    void unreadableVersionTextIsAFailedCheck_data() {
        QTest::addColumn<QByteArray>("versionText");
        QTest::addColumn<QString>("status");
        QTest::newRow("two lines")
            << QByteArray("3\r\n0\r\n") << "The version text has fewer than three lines";
        QTest::newRow("empty") << QByteArray() << "The version text has fewer than three lines";
        QTest::newRow("major") << QByteArray("three\n0\n100")
                               << "Line 1 of the version text is not a number";
        QTest::newRow("minor") << QByteArray("3\nnil\n100")
                               << "Line 2 of the version text is not a number";
        QTest::newRow("size") << QByteArray("4\n0\n1.5 MB")
                              << "Line 3 of the version text is not a number";
    }

    void unreadableVersionTextIsAFailedCheck() {
        QFETCH(QByteArray, versionText);
        QFETCH(QString, status);
        CheckFixture fixture;
        fixture.Server.Replies["/version.txt"] = {200, versionText};
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QCOMPARE(fixture.Form.ProPanel->text(), status);
    }

    void downloadWritesTheChosenNameWithExeAndCountsKilobytes_data() {
        QTest::addColumn<int>("sizeLine");
        QTest::addColumn<int>("bytesSent");
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<QString>("writtenName");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("position");
        QTest::newRow("1500 KB") << 1500 * 1024 << 1500 * 1024 << "Setup"
                                 << "Setup.Exe" << 1500 << 1500;
        QTest::newRow("2047 bytes") << 4096 << 2047 << "Setup"
                                    << "Setup.Exe" << 4 << 1;
        QTest::newRow("2048 bytes") << 4096 << 2048 << "Setup.Exe"
                                    << "Setup.Exe.Exe" << 4 << 2;
        QTest::newRow("more than announced") << 2048 << 5000 << "New"
                                             << "New.Exe" << 2 << 2;
    }

    void downloadWritesTheChosenNameWithExeAndCountsKilobytes() {
        QFETCH(int, sizeLine);
        QFETCH(int, bytesSent);
        QFETCH(QString, chosenName);
        QFETCH(QString, writtenName);
        QFETCH(int, maximum);
        QFETCH(int, position);
        CheckFixture fixture;
        fixture.ChosenName = chosenName;
        const QByteArray installer = Installer(bytesSent);
        fixture.Server.Replies["/version.txt"] = {200, VersionText(3, 1, sizeLine)};
        fixture.Server.Replies["/install.exe"] = {200, installer};
        QCOMPARE(fixture.Check(), (QStringList{Connected, NewerRelease, BeginDownload}));
        fixture.VerifyEnded();
        QCOMPARE(fixture.Server.Requests, (QStringList{"/version.txt", "/install.exe"}));
        QCOMPARE(fixture.FilesInFolder(), QStringList{writtenName});
        QCOMPARE(ReadAll(fixture.Folder.filePath(writtenName)), installer);
        QCOMPARE(fixture.Form.FileProBar->maximum(), maximum);
        QCOMPARE(fixture.Form.FileProBar->value(), position);
        QCOMPARE(fixture.Form.ByteRLabel->text(),
                 QStringLiteral("Bytes Received : %1").arg(bytesSent));
    }

    void abortDuringTheDownloadLeavesNoFile() {
        CheckFixture fixture;
        fixture.ChosenName = QStringLiteral("Setup");
        fixture.Server.Replies["/version.txt"] = {200, VersionText(4, 0, 100 * 1024)};
        fixture.Server.Replies["/install.exe"] = {200, Installer(100 * 1024), -1, 3 * 1024};
        // Once the first part of the installer has arrived, the user clicks "Abort".
        connect(fixture.Module.CheckHttp, &THttpClient::PacketReceived, &fixture.Form, [&] {
            if (fixture.Module.Downloading && fixture.Form.FileProBar->value() > 0) {
                QTimer::singleShot(0, &fixture.Form, [&] {
                    QCOMPARE(fixture.Form.BeginCheckBut->text(), QStringLiteral("Abort"));
                    QTest::mouseClick(fixture.Form.BeginCheckBut, Qt::LeftButton);
                });
            }
        });
        fixture.Check();
        fixture.VerifyEnded();
        QCOMPARE(fixture.Form.ProPanel->text(), QStringLiteral("Transfer aborted"));
        QVERIFY(fixture.Form.FileProBar->value() > 0);
        QCOMPARE(fixture.FilesInFolder(), QStringList{});
    }

    void failedTransfersEndTheCheckCleanly_data() {
        QTest::addColumn<LocalReply>("versionReply");
        QTest::addColumn<LocalReply>("installReply");
        QTest::addColumn<bool>("serverDown");
        const LocalReply newer{200, VersionText(3, 1, 8192)};
        const LocalReply installer{200, Installer(8192)};
        const LocalReply missing{404, "Not Found"};
        QTest::newRow("version text missing") << missing << installer << false;
        QTest::newRow("connection refused") << newer << installer << true;
        QTest::newRow("version text cut off")
            << LocalReply{200, VersionText(3, 1, 8192) + "more text", 4} << installer << false;
        QTest::newRow("installer missing") << newer << missing << false;
        QTest::newRow("installer cut off")
            << newer << LocalReply{200, Installer(8192), 5000} << false;
    }

    void failedTransfersEndTheCheckCleanly() {
        QFETCH(LocalReply, versionReply);
        QFETCH(LocalReply, installReply);
        QFETCH(bool, serverDown);
        CheckFixture fixture;
        fixture.ChosenName = QStringLiteral("Setup");
        const QString written = fixture.Folder.filePath(QStringLiteral("Setup.Exe"));
        WriteAll(written, "an older installer");
        fixture.Server.Replies["/version.txt"] = versionReply;
        fixture.Server.Replies["/install.exe"] = installReply;
        if (serverDown) {
            QTcpServer closed;
            closed.listen(QHostAddress::LocalHost);
            SetUpdateHost(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
        }
        fixture.Check();
        fixture.VerifyEnded();
        QVERIFY(!fixture.Module.CheckHttp->ErrorText().isEmpty());
        QCOMPARE(fixture.Form.ProPanel->text(), fixture.Module.CheckHttp->ErrorText());
        QCOMPARE(fixture.FilesInFolder(), QStringList{"Setup.Exe"});
        QCOMPARE(ReadAll(written), QByteArray("an older installer"));
    }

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
        QCOMPARE(fixture.Form.ByteRLabel->text(),
                 QStringLiteral("Bytes Received : %1").arg(upToDate.size()));
        QCOMPARE(fixture.FilesInFolder(), QStringList{"Setup.Exe"});
        QCOMPARE(ReadAll(fixture.Folder.filePath(QStringLiteral("Setup.Exe"))), installer);
    }

    void noToTheConnectionQuestionFetchesNothing() {
        CheckFixture fixture;
        fixture.Server.Replies["/version.txt"] = {200, VersionText(3, 0, 1)};
        QCOMPARE(fixture.Check(QMessageBox::No), QStringList{Connected});
        QCOMPARE(fixture.Form.BeginCheckBut->text(), QStringLiteral("Abort"));
        QVERIFY(fixture.Server.Requests.isEmpty());
        QCOMPARE(fixture.Check(), QStringList{});
        fixture.VerifyEnded();
        QVERIFY(fixture.Server.Requests.isEmpty());
    }

    void plainHttpToAnotherHostIsRefused() {
        CheckFixture fixture;
        SetUpdateHost(QStringLiteral("http://updates.example.org"));
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QCOMPARE(fixture.Form.ProPanel->text(),
                 QStringLiteral("Plain HTTP is only allowed to this computer; use HTTPS"));
    }

    void untrustedCertificateFailsCleanly() {
        if (!QSslSocket::supportsSsl()) {
            QSKIP("this Qt has no TLS back end");
        }
        QTemporaryDir keys;
        const QString key = keys.filePath(QStringLiteral("key.pem"));
        const QString certificate = keys.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=127.0.0.1", "-keyout", key, "-out", certificate});
        if (!openssl.waitForFinished() || openssl.exitCode() != 0) {
            QSKIP("openssl could not make a self-signed certificate for the test server");
        }
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(ReadAll(certificate)));
        tls.setPrivateKey(QSslKey(ReadAll(key), QSsl::Rsa));
        QSslServer server;
        server.setSslConfiguration(tls);
        QVERIFY(server.listen(QHostAddress::LocalHost));

        CheckFixture fixture;
        SetUpdateHost(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QVERIFY2(fixture.Form.ProPanel->text().contains(QStringLiteral("SSL")),
                 qPrintable(fixture.Form.ProPanel->text()));
    }
};

QTEST_MAIN(VersionCheckTest)
#include "VersionCheckTest.moc"
