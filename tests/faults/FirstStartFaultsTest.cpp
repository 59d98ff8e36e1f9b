// The first start without a data folder setting, when the user's data folder cannot be
// made: the error box says why, nothing is left half-copied and no setting is written.

#include <QTest>
#include <filesystem>

#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"
#include "main/DataLocation.h"

namespace {

TestDataFolder& Home() {
    static TestDataFolder home;
    return home;
}

}  // namespace

class FirstStartFaultsTest : public QObject {
    Q_OBJECT
  public:
    // A data home that even the administrator cannot make: its parent is a file.
    static void initMain() {
        Home().WriteFile("blocker", "a file");
        qputenv("XDG_CONFIG_HOME", (Home().Path() / "config").c_str());
        qputenv("XDG_DATA_HOME", (Home().Path() / "blocker" / "share").c_str());
    }

  private slots:
    void anUnwritableDataHomeIsReportedAndLeavesNothing() {
        TestDataFolder installed;
        installed.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
        const QString dataHome = QString::fromStdString((Home().Path() / "blocker/share").string());

        ModalBoxWatcher watcher;
        const QString location =
            ReadDataLocation(nullptr, QString::fromStdString(installed.Path().string()));

        QCOMPARE(location, dataHome + "/Pc_Faunalog");
        QCOMPARE(watcher.Captions, QStringList{"Error"});
        QCOMPARE(watcher.Texts,
                 QStringList{"The sample data could not be copied to the data folder \"" +
                             dataHome + "/Pc_Faunalog\": cannot make the folder \"" + dataHome +
                             "\": Not a directory."});
        // Nothing made, no setting written.
        QCOMPARE(EntryNames(Home().Path()), std::vector<std::string>{"blocker"});
    }
};

QTEST_MAIN(FirstStartFaultsTest)
#include "FirstStartFaultsTest.moc"
