// The main window over a data file that cannot be written, fails part-way, is cut short or
// holds bytes no writer of the program produces. Covered elsewhere: a missing data file at
// start-up (FaunalogMainTest::startupWithoutDataFileReportsItAndGoesOn) and at a list click
// (FaunalogMainTest::clickWithTheDataFileGoneLeavesAnEmptyFileAndSaysNothing), a directory
// in place of the data file (FaunalogMainTest::aDataFolderDirectoryInPlaceOfTheFileIsNeverTouched),
// the name filter without data file (MonsterListTest).

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "FailingFileCalls.h"
#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "RecordTextQt.h"
#include "StringGrid.h"
#include "TestDataFolder.h"

namespace {

const QString DataFileMissing = QStringLiteral("The Program could not Find the Data File !!");

void WriteCreatures(const TestDataFolder& folder) {
    TPokemonRecord pikachu = MakeCreature(25, "Pikachu");
    pikachu.Raw.fill(0x5A);  // filler and padding that every write must keep
    folder.WriteRecords({MakeCreature(1, "Bulbasaur"), pikachu, MakeCreature(150, "Mewtwo")});
}

// What the user does to the shown creature's record.
enum class Action { Seen, Caught, Notes };

void Perform(TFaunalog& window, Action action) {
    switch (action) {
        case Action::Seen:
            QTest::mouseClick(window.SeenCheck, Qt::LeftButton);
            break;
        case Action::Caught:
            window.CaughtCheck->setEnabled(true);
            QTest::mouseClick(window.CaughtCheck, Qt::LeftButton);
            break;
        case Action::Notes:
            window.Notes->setPlainText(QStringLiteral("seen at dawn"));
            QTest::mouseClick(window.SaveButton, Qt::LeftButton);
            break;
    }
}

void AddActionRows() {
    QTest::addColumn<Action>("action");
    QTest::newRow("seen") << Action::Seen;
    QTest::newRow("caught") << Action::Caught;
    QTest::newRow("notes") << Action::Notes;
}

}  // namespace

Q_DECLARE_METATYPE(Action)

class DataFileWindowFaultsTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    // A data file the program may not write, as a read-only file or file system gives:
    // the file counts as not found, and nothing is written.
    void aReadOnlyDataFileIsReportedAsNotFound_data() { AddActionRows(); }
    void aReadOnlyDataFileIsReportedAsNotFound() {
        QFETCH(Action, action);
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "025");
        FailingFileCalls calls;
        calls.ReadOnly = true;
        window->MonsterFile.UseFileCalls(calls);
        const std::string before = folder.ReadFile("Data.JLD");

        ModalBoxWatcher boxes;
        Perform(*window, action);
        QCOMPARE(boxes.Texts.value(0), DataFileMissing);
        QCOMPARE(folder.ReadFile("Data.JLD"), before);
        QVERIFY(!window->Updating);
    }

    void aReadOnlyDataFileLeavesTheListAndTheDisplay() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "150");
        FailingFileCalls calls;
        calls.ReadOnly = true;
        window->MonsterFile.UseFileCalls(calls);
        const std::string before = folder.ReadFile("Data.JLD");
        const QStringList entries = ListTexts(window->PokemonList);

        ModalBoxWatcher boxes;
        QTest::mouseClick(window->FullListButton, Qt::LeftButton);
        QCOMPARE(boxes.Texts, QStringList{DataFileMissing});
        QCOMPARE(ListTexts(window->PokemonList), entries);
        ClickEntry(*window, "001");  // cannot read it: nothing shown, nothing said
        QCOMPARE(boxes.Texts.size(), 1);
        QCOMPARE(window->Name->text(), QString("Mewtwo"));
        QCOMPARE(folder.ReadFile("Data.JLD"), before);
    }

    // A write that fails after the file was opened: the general error report with the
    // system's description, and the file keeps every byte it had.
    void aFailedWriteIsReportedAndChangesNothing_data() { AddActionRows(); }
    void aFailedWriteIsReportedAndChangesNothing() {
        QFETCH(Action, action);
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "025");
        FailingFileCalls calls;
        calls.WriteError = ENOSPC;
        calls.BytesBeforeWriteError = 1000;
        window->MonsterFile.UseFileCalls(calls);
        const std::string before = folder.ReadFile("Data.JLD");

        ModalBoxWatcher boxes;
        Perform(*window, action);
        // Ticking caught ticks seen first: two writes, each reported.
        QCOMPARE(boxes.Texts.size(), action == Action::Caught ? 2 : 1);
        for (int box = 0; box < boxes.Texts.size(); ++box) {
            QCOMPARE(boxes.Captions[box], QString("Error"));
            QVERIFY2(boxes.Texts[box].contains("No space left on device"),
                     qPrintable(boxes.Texts[box]));
        }
        QCOMPARE(folder.ReadFile("Data.JLD"), before);
        QVERIFY(!window->Updating);
        QVERIFY(!window->MonsterFile.IsOpen());

        // The program goes on: the next write reaches the file.
        calls.WriteError = 0;
        ClickEntry(*window, "001");
        QTest::mouseClick(window->SeenCheck, Qt::LeftButton);
        QCOMPARE(ChangedBytes(before, folder.ReadFile("Data.JLD")), std::vector<size_t>{4372});
    }

    void aFailedReadIsReportedAndTheWindowGoesOn() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        FailingFileCalls calls;
        calls.ReadError = EIO;
        window->MonsterFile.UseFileCalls(calls);

        ModalBoxWatcher boxes;
        ClickEntry(*window, "025");
        QCOMPARE(boxes.Texts.size(), 1);
        QVERIFY2(boxes.Texts.value(0).contains("Input/output error"),
                 qPrintable(boxes.Texts.value(0)));
        QVERIFY(!window->Updating);
        calls.ReadError = 0;
        ClickEntry(*window, "025");
        QCOMPARE(window->Name->text(), QString("Pikachu"));
    }

    // The whole records of a file cut short are listed and written; the tail is kept.
    void aTruncatedFileShowsItsWholeRecordsAndKeepsItsTail() {
        TestDataFolder folder;
        WriteCreatures(folder);
        const std::string whole = folder.ReadFile("Data.JLD");
        const std::string cut = whole.substr(0, 2 * TPokemonRecord::Size + 1234);
        folder.WriteFile("Data.JLD", cut);
        auto window = StartFaunalog(folder);
        QCOMPARE(ListTexts(window->PokemonList), QStringList({"001 - Bulbasaur", "025 - Pikachu"}));
        ClickEntry(*window, "025");
        QTest::mouseClick(window->SeenCheck, Qt::LeftButton);
        QCOMPARE(ChangedBytes(cut, folder.ReadFile("Data.JLD")),
                 std::vector<size_t>{TPokemonRecord::Size + 4372});
        QCOMPARE(folder.ReadFile("Data.JLD").size(), cut.size());
    }

    // A record of bytes at 255 but its number: every length byte above its capacity, a weight that
    // is not a number, flags that are neither 0 nor 1.
    void aRecordOfBytes255IsShownAndOnlyTheMarkIsWritten() {
        TestDataFolder folder;
        TPokemonRecord odd;
        odd.Raw.fill(0xFF);
        odd.Raw[0] = 200;  // a number the list can show
        odd.Raw[1] = 0;
        odd = DecodeRecord(odd.Raw);
        folder.WriteRecords({MakeCreature(1, "Bulbasaur"), odd});
        const std::string before = folder.ReadFile("Data.JLD");
        auto window = StartFaunalog(folder);
        QCOMPARE(window->PokemonList->count(), 2);
        ModalBoxWatcher boxes;
        ClickEntry(*window, "200");
        QCOMPARE(window->Number->text(), QString("200"));
        QCOMPARE(window->Name->text(), QString(15, QChar(0xFF)));
        QCOMPARE(window->Notes->toPlainText(), QString(70, QChar(0xFF)));
        QCOMPARE(window->AttackGrid->Cell(2, 15), QString(20, QChar(0xFF)));
        QVERIFY(!window->SeenCheck->isChecked());
        QTest::mouseClick(window->SeenCheck, Qt::LeftButton);
        QCOMPARE(ChangedBytes(before, folder.ReadFile("Data.JLD")),
                 std::vector<size_t>{TPokemonRecord::Size + 4372});
        QVERIFY(boxes.Texts.isEmpty());
    }

    // NUL bytes and the bytes Windows-1252 leaves undefined, in every text of a record.
    void nulAndUndefinedBytesInEveryTextAreShownAndKept() {
        TestDataFolder folder;
        const std::string odd("A\0\x81\x8d\x8f\x90\x9d", 7);
        TPokemonRecord record;
        for (size_t i = 0; i < record.Raw.size(); ++i) {
            record.Raw[i] = static_cast<uint8_t>(odd[i % odd.size()]);
        }
        record = DecodeRecord(record.Raw);
        record.Number = 7;
        record.Seen = 0;
        record.Name = odd;
        record.Notes = odd + odd;
        record.Attacks[0].LevelRB = "5";
        folder.WriteRecords({record});
        const std::string before = folder.ReadFile("Data.JLD");
        auto window = StartFaunalog(folder);
        QCOMPARE(ListTexts(window->PokemonList), QStringList{"007 - " + FromRecordText(odd)});
        ModalBoxWatcher boxes;
        ClickEntry(*window, "007");
        QCOMPARE(window->Name->text(), FromRecordText(odd));
        QCOMPARE(window->AttackGrid->Cell(2, 1), FromRecordText(record.Attacks[0].Name));
        QTest::mouseClick(window->SeenCheck, Qt::LeftButton);
        QCOMPARE(ChangedBytes(before, folder.ReadFile("Data.JLD")), std::vector<size_t>{4372});
        QVERIFY(boxes.Texts.isEmpty());
    }
};

QTEST_MAIN(DataFileWindowFaultsTest)
#include "DataFileWindowFaultsTest.moc"
