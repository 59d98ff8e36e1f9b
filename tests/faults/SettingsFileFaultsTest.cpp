// The settings file "Config.JLC" when it is short, odd or cannot be written. Covered
// elsewhere: a file of 10 bytes left as it is (MarksAndSettingsTest::aShortSettingsFile...),
// a directory in place of the file at close
// (MarksAndSettingsTest::aSettingsFileThatCannotBeWrittenIsReportedOnceAndTheWindowCloses).

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <fstream>

#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"
#include "data/ConfigRecord.h"

namespace {

void WriteCreatures(const TestDataFolder& folder) {
    folder.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
}

// The settings of a window that showed Pikachu with a horizontal fade of two colours.
std::string StoredSettings() {
    TConfigRecord record;
    record.StartNumber = 25;
    record.FadeDirection = 1;
    record.ColorCount = 2;
    record.WindowLeft = 40;
    record.WindowTop = 30;
    record.FirstColor = {255, 0, 0};
    record.LastColor = {0, 0, 255};
    const auto bytes = EncodeConfig(record);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

class SettingsFileFaultsTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    // A file of every length up to a whole record: anything short gives the defaults and
    // stays as it is until the close writes a whole record.
    void settingsFilesOfEveryLength_data() {
        QTest::addColumn<int>("length");
        for (int length = 0; length <= int(TConfigRecord::Size); ++length) {
            QTest::addRow("%d bytes", length) << length;
        }
    }

    void settingsFilesOfEveryLength() {
        QFETCH(int, length);
        TestDataFolder folder;
        WriteCreatures(folder);
        const std::string stored = StoredSettings().substr(0, size_t(length));
        folder.WriteFile("Config.JLC", stored);
        ModalBoxWatcher boxes;
        auto window = StartFaunalog(folder);
        QVERIFY(boxes.Texts.isEmpty());
        QCOMPARE(folder.ReadFile("Config.JLC"), stored);
        const bool whole = length == int(TConfigRecord::Size);
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), whole ? QString("Pikachu") : QString());
        QCOMPARE(Find<QLineEdit>(*window, "BeginPokenum")->text(),
                 whole ? QString("25") : QString("1"));
        QCOMPARE(Find<QComboBox>(*window, "FadeDirCombo")->currentIndex(), whole ? 1 : 0);
        QCOMPARE(Find<QRadioButton>(*window, "TwoColour")->isChecked(), whole);
        window->close();
        QCOMPARE(folder.ReadFile("Config.JLC").size(), TConfigRecord::Size);
        QVERIFY(boxes.Texts.isEmpty());
    }

    // A whole record of bytes at 255: a start number no creature has, an unknown direction
    // and colour count, a window far off the screen.
    void aRecordOfBytes255StartsTheWindowAfterOneMessage() {
        TestDataFolder folder;
        WriteCreatures(folder);
        folder.WriteFile("Config.JLC", std::string(TConfigRecord::Size, '\xff'));
        ModalBoxWatcher boxes;
        auto window = StartFaunalog(folder);
        QCOMPARE(boxes.Texts.size(), 1);  // the start number is not found
        QCOMPARE(Find<QLineEdit>(*window, "BeginPokenum")->text(), QString("65535"));
        QVERIFY(Find<QRadioButton>(*window, "ThreeColour")->isChecked());
        QVERIFY(!window->IsUpdating());
        window->close();
        QCOMPARE(folder.ReadFile("Config.JLC").size(), TConfigRecord::Size);
    }

    // The start-up creature's cry is damaged: its error ends the start-up before the fade,
    // the colours and the position are applied. The close keeps them as the file held them,
    // and stores what the user changed since.
    void aStartUpEndedEarlyNeverLosesTheSettings() {
        TestDataFolder folder;
        WriteCreatures(folder);
        folder.WriteFile("Sounds/025.WAV", "RIFF, but nothing of a wave");
        folder.WriteFile("Config.JLC", StoredSettings());
        ModalBoxWatcher boxes;
        auto window = StartFaunalog(folder);
        QCOMPARE(boxes.Texts.size(), 1);
        QVERIFY2(boxes.Texts.value(0).endsWith("could not be opened."),
                 qPrintable(boxes.Texts.value(0)));
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Pikachu"));
        window->close();
        QCOMPARE(folder.ReadFile("Config.JLC"), StoredSettings());

        window = StartFaunalog(folder);
        Find<QLineEdit>(*window, "BeginPokenum")->setText(QStringLiteral("1"));
        Find<QRadioButton>(*window, "OneColour")->setChecked(true);
        window->close();
        const std::optional<TConfigRecord> stored = DecodeConfig(
            std::span(reinterpret_cast<const uint8_t*>(folder.ReadFile("Config.JLC").data()),
                      TConfigRecord::Size));
        QVERIFY(stored.has_value());
        QCOMPARE(stored->StartNumber, 1);
        QCOMPARE(stored->ColorCount, 1);
        QCOMPARE(stored->FadeDirection, 1);
        QCOMPARE(stored->WindowLeft, 40);
        QCOMPARE(stored->WindowTop, 30);
    }

    void aDirectoryInPlaceOfTheFileGivesTheDefaults() {
        TestDataFolder folder;
        WriteCreatures(folder);
        folder.WriteFile("Config.JLC/keep.txt", "kept");
        ModalBoxWatcher boxes;
        auto window = StartFaunalog(folder);
        QVERIFY(boxes.Texts.isEmpty());
        QCOMPARE(Find<QLineEdit>(*window, "BeginPokenum")->text(), QString("1"));
        QCOMPARE(folder.ReadFile("Config.JLC/keep.txt"), std::string("kept"));
    }

    // A data folder that is gone or has become a file when the window closes: one box
    // tells that the settings were not saved, and the window closes.
    void anUnwritableFolderAtCloseGivesOneBox_data() {
        QTest::addColumn<bool>("fileInPlace");
        QTest::newRow("folder removed") << false;
        QTest::newRow("a file in place of the folder") << true;
    }

    void anUnwritableFolderAtCloseGivesOneBox() {
        QFETCH(bool, fileInPlace);
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        std::filesystem::remove_all(folder.Path());
        if (fileInPlace) {
            std::ofstream(folder.Path()) << "a file";
        }
        ModalBoxWatcher boxes;
        window->close();
        QCOMPARE(boxes.Texts.size(), 1);
        QVERIFY2(boxes.Texts.value(0).startsWith("The settings could not be saved"),
                 qPrintable(boxes.Texts.value(0)));
        QVERIFY(!window->isVisible());
        QCOMPARE(std::filesystem::is_regular_file(folder.Path()), fileInPlace);
    }
};

QTEST_MAIN(SettingsFileFaultsTest)
#include "SettingsFileFaultsTest.moc"
