// The first start without a data folder setting, when the user's data folder cannot be
// made or filled: the error box says why, nothing is left half-copied and no setting is
// written. And a link in the place of the user's data folder, which is used as the folder.

#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <vector>

#include "FindControl.h"
#include "ModalBoxWatcher.h"
#include "SmallDisk.h"
#include "TestDataFolder.h"
#include "data/ConfigRecord.h"
#include "main/DataLocation.h"
#include "main/Faunalog_Main.h"
#include "widgets/ListBox.h"

namespace fs = std::filesystem;

namespace {

TestDataFolder& Home() {
    static TestDataFolder home;
    return home;
}

QString Text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// The user's data home, for the data folder the first start makes there.
void UseDataHome(const fs::path& dataHome) {
    qputenv("XDG_DATA_HOME", dataHome.c_str());
}

}  // namespace

class FirstStartFaultsTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() {
        qputenv("XDG_CONFIG_HOME", (Home().Path() / "config").c_str());
        TakeMountsOfOurOwn();
    }

  private slots:
    // A data home that even the administrator cannot make: its parent is a file.
    void anUnwritableDataHomeIsReportedAndLeavesNothing() {
        Home().WriteFile("blocker", "a file");
        UseDataHome(Home().Path() / "blocker" / "share");
        TestDataFolder installed;
        installed.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
        const QString dataHome = Text(Home().Path() / "blocker/share");

        ModalBoxWatcher watcher;
        const QString location = ReadDataLocation(nullptr, Text(installed.Path()));

        QCOMPARE(location, dataHome + "/Pc_Faunalog");
        QCOMPARE(watcher.Captions, QStringList{"Error"});
        QCOMPARE(watcher.Texts,
                 QStringList{"The sample data could not be copied to the data folder \"" +
                             dataHome + "/Pc_Faunalog\": cannot make the folder \"" + dataHome +
                             "\": Not a directory."});
        // Nothing made, no setting written.
        QCOMPARE(EntryNames(Home().Path()), std::vector<std::string>{"blocker"});
        fs::remove(Home().Path() / "blocker");
    }

    // The disk runs out of room during the copy: the error box gives the system's reason.
    void aCopyThatRunsOutOfRoomSaysWhy_data() {
        QTest::addColumn<bool>("smallDisk");  // or a bound on the size of the files written
        QTest::addColumn<QString>("why");
        QTest::newRow("full disk") << true << "No space left on device";
        QTest::newRow("size bound") << false << "File too large";
    }

    void aCopyThatRunsOutOfRoomSaysWhy() {
        QFETCH(bool, smallDisk);
        QFETCH(QString, why);
        TestDataFolder installed;
        installed.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
        installed.WriteFile("Images/025.JPG", std::string(512 * 1024, 'p'));  // more than fits
        TestDataFolder dataHome;
        const SmallDisk disk(dataHome.Path());
        if (smallDisk && !disk.IsMounted()) {
            QSKIP("This system does not let the test mount a file system of its own");
        }
        UseDataHome(dataHome.Path());

        ModalBoxWatcher watcher;
        if (smallDisk) {
            ReadDataLocation(nullptr, Text(installed.Path()));
        } else {
            const FileSizeLimit limit(1024);
            ReadDataLocation(nullptr, Text(installed.Path()));
        }

        QCOMPARE(watcher.Texts.size(), 1);
        const QString text = watcher.Texts.value(0);
        QVERIFY2(text.startsWith("The sample data could not be copied to the data folder \"" +
                                 Text(dataHome.Path()) + "/Pc_Faunalog\": cannot copy \""),
                 qPrintable(text));
        QVERIFY2(text.endsWith("\": " + why + "."), qPrintable(text));
        QCOMPARE(EntryNames(dataHome.Path()), std::vector<std::string>{});
    }

    // A user who moved the data folder and left a link in its place: the first start fills
    // the folder the link leads to, and the window keeps its settings file there.
    void aLinkInPlaceOfTheUserFolderIsTheFolder() {
        TestDataFolder installed;
        installed.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
        TestDataFolder moved;
        TestDataFolder dataHome;
        const fs::path link = dataHome.Path() / "Pc_Faunalog";
        fs::create_directory_symlink(moved.Path(), link);
        UseDataHome(dataHome.Path());

        ModalBoxWatcher watcher;
        QCOMPARE(ReadDataLocation(nullptr, Text(installed.Path())), Text(link));
        QCOMPARE(EntryNames(moved.Path()), std::vector<std::string>{"Data.JLD"});
        {
            TFaunalog window;
            QCOMPARE(window.DataFolder(), Text(link));
            QCOMPARE(Find<TListBox>(window, "PokemonList")->count(), 2);
            QCOMPARE(moved.ReadFile("Config.JLC"), std::string());
            window.MakeEveryPage();
            Find<QLineEdit>(window, "BeginPokenum")->setText(QStringLiteral("25"));
            window.close();
        }
        QCOMPARE(moved.ReadFile("Config.JLC").size(), TConfigRecord::Size);

        TFaunalog window;
        window.MakeEveryPage();
        QCOMPARE(Find<QLineEdit>(window, "BeginPokenum")->text(), QString("25"));
        QCOMPARE(Find<QLineEdit>(window, "Name")->text(), QString("Pikachu"));
        QCOMPARE(watcher.Texts, QStringList());
        QVERIFY(fs::is_symlink(link));
        QCOMPARE(EntryNames(dataHome.Path()), std::vector<std::string>{"Pc_Faunalog"});
    }
};

QTEST_MAIN(FirstStartFaultsTest)
#include "FirstStartFaultsTest.moc"
