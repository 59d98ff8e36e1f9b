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
#include <filesystem>
#include <functional>
#include <utility>

#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"
#include "common/RecordTextQt.h"
#include "tests/faults/FailingFileCalls.h"
#include "widgets/StringGrid.h"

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
            QTest::mouseClick(Find<QCheckBox>(window, "SeenCheck"), Qt::LeftButton);
            break;
        case Action::Caught:
            Find<QCheckBox>(window, "CaughtCheck")->setEnabled(true);
            QTest::mouseClick(Find<QCheckBox>(window, "CaughtCheck"), Qt::LeftButton);
            break;
        case Action::Notes:
            Find<QPlainTextEdit>(window, "Notes")->setPlainText(QStringLiteral("seen at dawn"));
            QTest::mouseClick(Find<QPushButton>(window, "SaveButton"), Qt::LeftButton);
            break;
    }
}

// The data file's system calls, with a step of another instance of the program run right
// after the first read, while this instance's scan holds the record it read.
class InterleavedFileCalls : public TFileCalls {
  public:
    // Runs once the change has opened the file, before it locks the record.
    std::function<void()> BeforeFirstLock;

    int Lock(int descriptor, struct flock& range) override {
        if (BeforeFirstLock) {
            std::exchange(BeforeFirstLock, {})();
        }
        return TFileCalls::Lock(descriptor, range);
    }
};

void AddActionRows() {
    QTest::addColumn<Action>("action");
    QTest::newRow("seen") << Action::Seen;
    QTest::newRow("caught") << Action::Caught;
    QTest::newRow("notes") << Action::Notes;
}

}  // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(std::vector<size_t>)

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
        window->UseFileCalls(calls);
        const std::string before = folder.ReadFile("Data.JLD");

        ModalBoxWatcher boxes;
        Perform(*window, action);
        QCOMPARE(boxes.Texts.value(0), DataFileMissing);
        QCOMPARE(folder.ReadFile("Data.JLD"), before);
        QVERIFY(!window->IsUpdating());
    }

    void aReadOnlyDataFileLeavesTheListAndTheDisplay() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "150");
        FailingFileCalls calls;
        calls.ReadOnly = true;
        window->UseFileCalls(calls);
        const std::string before = folder.ReadFile("Data.JLD");
        const QStringList entries = ListTexts(Find<TListBox>(*window, "PokemonList"));

        ModalBoxWatcher boxes;
        QTest::mouseClick(Find<QPushButton>(*window, "FullListButton"), Qt::LeftButton);
        QCOMPARE(boxes.Texts, QStringList{DataFileMissing});
        QCOMPARE(ListTexts(Find<TListBox>(*window, "PokemonList")), entries);
        ClickEntry(*window, "001");  // cannot read it: nothing shown, the same box again
        QCOMPARE(boxes.Texts, QStringList({DataFileMissing, DataFileMissing}));
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Mewtwo"));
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
        window->UseFileCalls(calls);
        const std::string before = folder.ReadFile("Data.JLD");

        {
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
            QVERIFY(!window->IsUpdating());
            QVERIFY(!window->DataFile().IsOpen());
        }

        // The program goes on: the next write reaches the file. Notes that were not written
        // are still unsaved, and are discarded here.
        calls.WriteError = 0;
        ModalBoxWatcher leaving(QMessageBox::Discard);
        ClickEntry(*window, "001");
        QCOMPARE(leaving.Texts, action == Action::Notes ? QStringList{"Save the notes of Pikachu?"}
                                                        : QStringList());
        QTest::mouseClick(Find<QCheckBox>(*window, "SeenCheck"), Qt::LeftButton);
        QCOMPARE(ChangedBytes(before, folder.ReadFile("Data.JLD")), std::vector<size_t>{4372});
    }

    void aFailedReadIsReportedAndTheWindowGoesOn() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        FailingFileCalls calls;
        calls.ReadError = EIO;
        window->UseFileCalls(calls);

        ModalBoxWatcher boxes;
        ClickEntry(*window, "025");
        QCOMPARE(boxes.Texts.size(), 1);
        QVERIFY2(boxes.Texts.value(0).contains("Input/output error"),
                 qPrintable(boxes.Texts.value(0)));
        QVERIFY(!window->IsUpdating());
        calls.ReadError = 0;
        ClickEntry(*window, "025");
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Pikachu"));
    }

    // The whole records of a file cut short are listed and written; the tail is kept.
    void aTruncatedFileShowsItsWholeRecordsAndKeepsItsTail() {
        TestDataFolder folder;
        WriteCreatures(folder);
        const std::string whole = folder.ReadFile("Data.JLD");
        const std::string cut = whole.substr(0, 2 * TPokemonRecord::Size + 1234);
        folder.WriteFile("Data.JLD", cut);
        auto window = StartFaunalog(folder);
        QCOMPARE(ListTexts(Find<TListBox>(*window, "PokemonList")),
                 QStringList({"001 - Bulbasaur", "025 - Pikachu"}));
        ClickEntry(*window, "025");
        QTest::mouseClick(Find<QCheckBox>(*window, "SeenCheck"), Qt::LeftButton);
        QCOMPARE(ChangedBytes(cut, folder.ReadFile("Data.JLD")),
                 std::vector<size_t>{TPokemonRecord::Size + 4372});
        QCOMPARE(folder.ReadFile("Data.JLD").size(), cut.size());
    }

    // Two instances of the program show the same creature, and the other one writes its
    // change while this one's write is under way: both changes reach the record.
    void aChangeByAnotherInstanceMeanwhileIsKept_data() {
        QTest::addColumn<Action>("mine");
        QTest::addColumn<Action>("theirs");
        QTest::addColumn<std::vector<size_t>>("changedBytes");  // in the record
        std::vector<size_t> seenAndNotes{4372};
        const std::string notes = "seen at dawn";
        for (size_t i = 0; i <= notes.size(); ++i) {
            seenAndNotes.push_back(4374 + i);  // the length byte and the characters
        }
        std::vector<size_t> allThree = seenAndNotes;
        allThree.insert(allThree.begin() + 1, 4373);
        QTest::newRow("seen here, notes there") << Action::Seen << Action::Notes << seenAndNotes;
        QTest::newRow("notes here, seen there") << Action::Notes << Action::Seen << seenAndNotes;
        QTest::newRow("caught here, notes there") << Action::Caught << Action::Notes << allThree;
    }

    void aChangeByAnotherInstanceMeanwhileIsKept() {
        QFETCH(Action, mine);
        QFETCH(Action, theirs);
        QFETCH(std::vector<size_t>, changedBytes);
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
        const std::string before = folder.ReadFile("Data.JLD");
        auto window = StartFaunalog(folder);
        auto other = StartFaunalog(folder);
        ClickEntry(*window, "025");
        ClickEntry(*other, "025");
        InterleavedFileCalls calls;
        calls.BeforeFirstLock = [&] { Perform(*other, theirs); };
        window->UseFileCalls(calls);

        ModalBoxWatcher boxes;
        Perform(*window, mine);
        for (size_t& offset : changedBytes) {
            offset += TPokemonRecord::Size;
        }
        QCOMPARE(ChangedBytes(before, folder.ReadFile("Data.JLD")), changedBytes);
    }

    // A link in place of the data file: the records it leads to are listed and shown, but
    // a change is never written through it; an error box names the file.
    void aLinkedDataFileIsReadButNeverWritten_data() { AddActionRows(); }
    void aLinkedDataFileIsReadButNeverWritten() {
        QFETCH(Action, action);
        TestDataFolder folder;
        TestDataFolder elsewhere;
        WriteCreatures(elsewhere);
        std::filesystem::create_symlink(elsewhere.DataFile(), folder.DataFile());
        const std::string before = elsewhere.ReadFile("Data.JLD");
        auto window = StartFaunalog(folder);
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->count(), 3);
        ClickEntry(*window, "025");
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Pikachu"));

        ModalBoxWatcher boxes;
        Perform(*window, action);
        const QString refused =
            "The data file \"" + QString::fromStdString(folder.DataFile()) +
            "\" is a symbolic link, so it is not written: " + "Operation not permitted";
        // Ticking caught ticks seen first: two writes, each refused.
        QCOMPARE(boxes.Texts, QStringList(action == Action::Caught ? 2 : 1, refused));
        QCOMPARE(elsewhere.ReadFile("Data.JLD"), before);
        QVERIFY(std::filesystem::is_symlink(folder.DataFile()));
        QVERIFY(!window->IsUpdating());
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
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->count(), 2);
        ModalBoxWatcher boxes;
        ClickEntry(*window, "200");
        QCOMPARE(Find<QLineEdit>(*window, "Number")->text(), QString("200"));
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString(15, QChar(0xFF)));
        QCOMPARE(Find<QPlainTextEdit>(*window, "Notes")->toPlainText(), QString(70, QChar(0xFF)));
        QCOMPARE(Find<TStringGrid>(*window, "AttackGrid")->Cell(2, 15), QString(20, QChar(0xFF)));
        QVERIFY(!Find<QCheckBox>(*window, "SeenCheck")->isChecked());
        QTest::mouseClick(Find<QCheckBox>(*window, "SeenCheck"), Qt::LeftButton);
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
        QCOMPARE(ListTexts(Find<TListBox>(*window, "PokemonList")),
                 QStringList{"007 - " + FromRecordText(odd)});
        ModalBoxWatcher boxes;
        ClickEntry(*window, "007");
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), FromRecordText(odd));
        QCOMPARE(Find<TStringGrid>(*window, "AttackGrid")->Cell(2, 1),
                 FromRecordText(record.Attacks[0].Name));
        QTest::mouseClick(Find<QCheckBox>(*window, "SeenCheck"), Qt::LeftButton);
        QCOMPARE(ChangedBytes(before, folder.ReadFile("Data.JLD")), std::vector<size_t>{4372});
        QVERIFY(boxes.Texts.isEmpty());
    }
};

QTEST_MAIN(DataFileWindowFaultsTest)
#include "DataFileWindowFaultsTest.moc"
