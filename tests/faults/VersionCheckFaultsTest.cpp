// HTTP replies to the version check that are empty, cut off, enormous or slow. Covered
// elsewhere (VersionCheckTest): an empty version text, a version text or installer cut off,
// a missing file, a refused connection, an installer download aborted while it is slow.

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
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
const QString BeginCaption = QStringLiteral("Begin Version Check");

void SetUpdateHost(const QString& host) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pc_Faunalog"));
    store.setValue(QStringLiteral("UpdateHost"), host);
    store.sync();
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

// The version window with its data module; the save dialog is always cancelled.
struct CheckFixture {
    CheckFixture() : Form(Module) {
        Module.NewVerSave = [](QWidget*) { return QString(); };
        Form.show();
    }

    QStringList Check() {
        ModalBoxWatcher watcher(QMessageBox::Yes);
        QTest::mouseClick(Form.BeginCheckBut, Qt::LeftButton);
        return watcher.Texts;
    }

    // The user clicks "Abort" once the client has sent its request, or once a part of the
    // reply has arrived.
    void AbortAfter(bool partArrived) {
        auto abort = [this] {
            QTimer::singleShot(0, &Form, [this] {
                QCOMPARE(Form.BeginCheckBut->text(), QStringLiteral("Abort"));
                QTest::mouseClick(Form.BeginCheckBut, Qt::LeftButton);
            });
        };
        if (partArrived) {
            QObject::connect(Module.CheckHttp, &THttpClient::PacketReceived, &Form, abort);
        } else {
            QObject::connect(Module.CheckHttp, &THttpClient::Connected, &Form, abort);
        }
    }

    void VerifyEnded() const {
        QCOMPARE(Form.BeginCheckBut->text(), BeginCaption);
        QVERIFY(!Module.Downloading);
        QVERIFY(!Form.ProPanel->testAttribute(Qt::WA_SetCursor));
    }

    TMyDataModule Module;
    TVersionCheckForm Form;
};

}  // namespace

class VersionCheckFaultsTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() {
        static TestDataFolder configHome;
        qputenv("XDG_CONFIG_HOME", configHome.Path().string().c_str());
    }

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
        LocalHttpServer server;
        server.Replies["/version.txt"] = {200, body};
        SetUpdateHost(server.Host());
        CheckFixture fixture;
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QCOMPARE(fixture.Form.ProPanel->text(), status);
        QCOMPARE(server.Requests, QStringList{"/version.txt"});
    }

    void aConnectionClosedWithoutAReplyEndsTheCheck() {
        SilentServer server(true);
        SetUpdateHost(server.Host());
        CheckFixture fixture;
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QVERIFY(!fixture.Module.CheckHttp->ErrorText().isEmpty());
        QCOMPARE(fixture.Form.ProPanel->text(), fixture.Module.CheckHttp->ErrorText());
    }

    // A server that is slow to answer keeps the check waiting, with no time limit, until the
    // user aborts it.
    void aSlowServerWaitsUntilTheUserAborts_data() {
        QTest::addColumn<bool>("partOfTheText");
        QTest::newRow("no answer at all") << false;
        QTest::newRow("a part of the text, then nothing") << true;
    }

    void aSlowServerWaitsUntilTheUserAborts() {
        QFETCH(bool, partOfTheText);
        SilentServer silent(false);
        LocalHttpServer holding;
        holding.Replies["/version.txt"] = {200, "3\r\n1\r\n5000\r\n", -1, 3};
        SetUpdateHost(partOfTheText ? holding.Host() : silent.Host());
        CheckFixture fixture;
        fixture.AbortAfter(partOfTheText);
        QCOMPARE(fixture.Check(), QStringList{Connected});
        fixture.VerifyEnded();
        QCOMPARE(fixture.Form.ProPanel->text(), QStringLiteral("Transfer aborted"));
    }
};

QTEST_MAIN(VersionCheckFaultsTest)
#include "VersionCheckFaultsTest.moc"
