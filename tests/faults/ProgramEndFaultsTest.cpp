// Closing the main window ends the program, whatever other window is open and whatever
// transfer is running, after the settings are written.

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"
#include "common/Faunalog_Module.h"
#include "common/HttpClient.h"
#include "print/Faunalog_Print.h"
#include "reference/Faunalog_AttInfo.h"
#include "reference/Faunalog_Map.h"
#include "tests/update/LocalHttpServer.h"
#include "update/Faunalog_VerCheck.h"

namespace {

// The program's windows over a small data folder, the other windows attached to the main
// one as at start-up.
struct Program {
    explicit Program(const TestDataFolder& folder)
        : Folder(Located(folder)),
          Map(Faunalog),
          VersionCheck(Module),
          PrintForm(Faunalog, Module),
          AttackInfo(Faunalog.DataFolder()) {
        Faunalog.AttachWindows({.MapForm = &Map,
                                .VersionCheckForm = &VersionCheck,
                                .PrintForm = &PrintForm,
                                .AttInfoForm = &AttackInfo});
        Faunalog.show();
    }

    // Runs the program's event loop until the program ends; false when it did not end
    // within half a minute (it is ended then, so that the test goes on).
    static bool RunsToItsEnd() {
        bool ended = true;
        QTimer failSafe;
        failSafe.setSingleShot(true);
        QObject::connect(&failSafe, &QTimer::timeout, [&ended] {
            ended = false;
            QApplication::exit(1);
        });
        failSafe.start(30'000);
        return QApplication::exec() == 0 && ended;
    }

    // The data folder, named in the settings before the main window reads them.
    static const TestDataFolder& Located(const TestDataFolder& folder) {
        SetDataLocation(folder.Path());
        return folder;
    }

    const TestDataFolder& Folder;
    TMyDataModule Module;
    TFaunalog Faunalog;
    TMapForm Map;
    TVersionCheckForm VersionCheck;
    TPrintForm PrintForm;
    TAttInfoForm AttackInfo;
};

void WriteCreatures(const TestDataFolder& folder) {
    folder.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
}

}  // namespace

class ProgramEndFaultsTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    void closingTheMainWindowEndsTheProgramWithEveryWindowOpen() {
        TestDataFolder folder;
        WriteCreatures(folder);
        Program program(folder);
        QTimer::singleShot(0, &program.Faunalog, [&program] {
            TFaunalog& faunalog = program.Faunalog;
            // The buttons of the map and the attack table are on pages of their own.
            Find<TPageControl>(faunalog, "PageControl")
                ->setCurrentWidget(Find<TPageMadeWhenShown>(faunalog, "Page2"));
            Find<QPushButton>(faunalog, "MapButton")->click();
            Find<TPageControl>(faunalog, "PageControl")
                ->setCurrentWidget(Find<TPageMadeWhenShown>(faunalog, "Page4"));
            Find<QPushButton>(faunalog, "AttackInfo")->click();
            Find<QPushButton>(faunalog, "PrintButton")->click();
            Find<QPushButton>(faunalog, "BersionCheckButton")->click();
            faunalog.close();
        });
        QVERIFY(Program::RunsToItsEnd());
        QCOMPARE(folder.ReadFile("Config.JLC").size(), size_t(24));
        for (const QWidget* window : std::initializer_list<const QWidget*>{
                 &program.Map, &program.VersionCheck, &program.PrintForm, &program.AttackInfo}) {
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
    }

    // The installer is on its way when the main window closes: the download ends, and the
    // older installer stays.
    void closingTheMainWindowEndsARunningDownload() {
        TestDataFolder folder;
        WriteCreatures(folder);
        folder.WriteFile("Setup.Exe", "an older installer");
        LocalHttpServer server;
        server.Replies["/version.txt"] = {200, "3\r\n1\r\n100000\r\n"};
        server.Replies["/install.exe"] = {200, QByteArray(100'000, 'x'), -1, 3000};
        QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                        QStringLiteral("Pc_Faunalog"));
        store.setValue(QStringLiteral("UpdateHost"), server.Host());
        store.sync();
        Program program(folder);
        program.Module.NewVerSave = [&folder](QWidget*) {
            return QString::fromStdString((folder.Path() / "Setup").string());
        };
        connect(program.Module.CheckHttp, &THttpClient::PacketReceived, &program.Faunalog,
                [&program] {
                    if (program.Module.Downloading) {
                        program.Faunalog.close();
                    }
                });
        ModalBoxWatcher boxes(QMessageBox::Yes);
        QTimer::singleShot(0, &program.Faunalog, [&program] {
            Find<QPushButton>(program.Faunalog, "BersionCheckButton")->click();
            Find<QPushButton>(program.VersionCheck, "BeginCheckBut")->click();
        });
        QVERIFY(Program::RunsToItsEnd());
        QCOMPARE(server.Requests, (QStringList{"/version.txt", "/install.exe"}));
        QVERIFY(!program.Module.Downloading);
        QCOMPARE(folder.ReadFile("Setup.Exe"), std::string("an older installer"));
        QCOMPARE(folder.ReadFile("Config.JLC").size(), size_t(24));
    }
};

QTEST_MAIN(ProgramEndFaultsTest)
#include "ProgramEndFaultsTest.moc"
