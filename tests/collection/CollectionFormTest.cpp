#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CollectionRecords.h"
#include "FaunalogTestKit.h"
#include "HeldRecordLock.h"
#include "ModalBoxWatcher.h"
#include "PrintDialogAnswer.h"
#include "TestSave.h"
#include "collection/Faunalog_Collection.h"
#include "collection/StillToCatchModel.h"
#include "common/Faunalog_Module.h"
#include "data/Collection.h"
#include "data/MarksCsv.h"
#include "tests/print/PdfPages.h"

namespace fs = std::filesystem;

namespace {

QString PathText(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Answers the file dialog whenever the code under test opens it, while it lives: picks the
// file, or cancels when none is given.
class FileDialogAnswer : public QObject {
  public:
    explicit FileDialogAnswer(QString file) : File(std::move(file)) {
        connect(&Poll, &QTimer::timeout, this, [this] { AnswerOpenDialog(); });
        Poll.start(5);
    }

    int Shown = 0;

  private:
    void AnswerOpenDialog() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            return;
        }
        ++Shown;
        if (File.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(File);
        static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
    }

    QString File;
    QTimer Poll;
};

// The numbers of the creatures the still-to-catch list shows, in its order.
QList<int> ListedNumbers(const QTreeView* list) {
    QList<int> numbers;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        numbers
            << list->model()->index(row, 0).data(TStillToCatchModel::CreatureNumberRole).toInt();
    }
    return numbers;
}

// The text of a cell of the still-to-catch list.
QString Cell(const QTreeView* list, int row, int column) {
    return list->model()->index(row, column).data().toString();
}

// The marks file that the records make.
std::string MarksFileOf(const std::vector<TPokemonRecord>& records) {
    std::vector<TCollectionEntry> entries;
    for (const TPokemonRecord& record : records) {
        entries.push_back(CollectionEntryOf(record));
    }
    return MarksCsv(entries);
}

std::vector<std::string> BackupsIn(const fs::path& folder) {
    std::vector<std::string> backups;
    for (const std::string& name : EntryNames(folder)) {
        if (name.starts_with("Marks before import ")) {
            backups.push_back(name);
        }
    }
    return backups;
}

}  // namespace

// The collection window beside the main window, on a data folder of five creatures.
class CollectionFormTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    void init() {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pc_Faunalog"))
            .remove(QStringLiteral("CollectionForm"));
        Folder = std::make_unique<TestDataFolder>();
        Folder->WriteRecords(CollectionRecords());
        StartWindows();
    }
    void cleanup() {
        Form.reset();
        Window.reset();
        Folder.reset();
    }

    // Seen, caught and in the game, for every record and each game, as numbers, as bars and
    // as a screen reader reads the bars; the same figures as the progress command prints.
    void showsTheProgressOfEveryRecordAndEachGame_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("seen");
        QTest::addColumn<int>("caught");
        QTest::addColumn<int>("inGame");
        QTest::addColumn<QString>("spokenSeen");
        QTest::addColumn<QString>("withoutTrade");  // none for all records
        QTest::newRow("All") << "All" << 2 << 1 << 5 << "All: 2 seen of 5 creatures"
                             << "";
        QTest::newRow("Red") << "Red" << 2 << 1 << 3 << "Red: 2 seen of 3 in the game"
                             << "3";
        QTest::newRow("Blue") << "Blue" << 2 << 1 << 4 << "Blue: 2 seen of 4 in the game"
                              << "4";
        QTest::newRow("Yellow") << "Yellow" << 0 << 0 << 0 << "Yellow: 0 seen of 0 in the game"
                                << "0";
        QTest::newRow("Gold") << "Gold" << 0 << 0 << 1 << "Gold: 0 seen of 1 in the game"
                              << "0";
    }
    void showsTheProgressOfEveryRecordAndEachGame() {
        QFETCH(QString, row);
        QFETCH(int, seen);
        QFETCH(int, caught);
        QFETCH(int, inGame);
        QFETCH(QString, spokenSeen);
        QFETCH(QString, withoutTrade);
        ShowForm();
        const auto* seenBar = Bar(row + "SeenBar");
        const auto* caughtBar = Bar(row + "CaughtBar");
        QCOMPARE(seenBar->value(), seen);
        QCOMPARE(caughtBar->value(), caught);
        QCOMPARE(Form->findChild<QLabel*>(row + "InGame")->text(), QString::number(inGame));
        // A game without creatures shows empty bars, not busy ones.
        QCOMPARE(seenBar->maximum(), std::max(inGame, 1));
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QProgressBar*>(seenBar))
                     ->text(QAccessible::Name),
                 spokenSeen);
        QVERIFY(caughtBar->accessibleName().contains(QStringLiteral("%1 caught").arg(caught)));
        // How many of the game's creatures are to be had without a trade.
        const auto* trade = Form->findChild<QLabel*>(row + "WithoutTrade");
        QCOMPARE(trade ? trade->text() : QString(), withoutTrade);
        if (trade) {
            QCOMPARE(trade->accessibleName(),
                     row + ": " + withoutTrade + " to be had without a trade");
        }
    }

    // Every creature of the game not caught yet, as chosen, in the chosen order.
    void listsWhatIsStillToCatchAsChosen_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("Red") << "Red"
                             << "Not caught"
                             << "Number" << QList<int>{4, 25};
        QTest::newRow("Red, not seen") << "Red"
                                       << "Not seen"
                                       << "Number" << QList<int>{25};
        QTest::newRow("Red, seen") << "Red"
                                   << "Seen, not caught"
                                   << "Number" << QList<int>{4};
        QTest::newRow("Blue") << "Blue"
                              << "Not caught"
                              << "Number" << QList<int>{4, 7, 25};
        QTest::newRow("Blue by name") << "Blue"
                                      << "Not caught"
                                      << "Name" << QList<int>{4, 25, 7};
        QTest::newRow("Blue by place") << "Blue"
                                       << "Not caught"
                                       << "Place" << QList<int>{7, 4, 25};
        QTest::newRow("Gold") << "Gold"
                              << "Not caught"
                              << "Number" << QList<int>{133};
        QTest::newRow("Yellow") << "Yellow"
                                << "Not caught"
                                << "Number" << QList<int>{};
    }
    void listsWhatIsStillToCatchAsChosen() {
        QFETCH(QString, game);
        QFETCH(QString, shown);
        QFETCH(QString, order);
        QFETCH(QList<int>, numbers);
        ShowForm();
        Choose("GameCombo", game);
        Choose("ShowCombo", shown);
        Choose("OrderCombo", order);
        QCOMPARE(ListedNumbers(List()), numbers);
        QVERIFY2(Count()->text().startsWith(numbers.isEmpty()
                                                ? "Nothing is left to catch in " + game
                                                : QString::number(numbers.size()) + " of the "),
                 qPrintable(Count()->text()));
    }

    void aRowSaysWhereAndHowRarelyTheCreatureIsFound() {
        ShowForm();
        QCOMPARE(Cell(List(), 0, 0), QString("004"));
        QCOMPARE(Cell(List(), 0, 1), QString("Charmander"));
        QCOMPARE(Cell(List(), 0, 2), QString("Route 1"));
        QCOMPARE(Cell(List(), 0, 3), QString("Common"));
        QCOMPARE(Cell(List(), 0, 4), QString("Wild"));
        Choose("GameCombo", "Gold");
        QCOMPARE(Cell(List(), 0, 2), QString("Trade from Bill"));
        QCOMPARE(Cell(List(), 0, 3), QString());
        QCOMPARE(Cell(List(), 0, 4), QString("Trade: no game has it in the wild (an event)"));
    }

    // A heading sorts the list by its column, as the Sort by choice of the same name does, and
    // shows that it does; a second click keeps the order.
    void theHeadingsSortTheList_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("Where") << 2 << "Place" << QList<int>{4, 7, 25, 1};
        QTest::newRow("Rarity") << 3 << "Rarity" << QList<int>{4, 7, 25, 1};
        QTest::newRow("How got") << 4 << "How got" << QList<int>{4, 7, 25, 1};
        QTest::newRow("Name") << 1 << "Name" << QList<int>{1, 4, 25, 7};
        QTest::newRow("Number") << 0 << "Number" << QList<int>{1, 4, 7, 25};
    }
    void theHeadingsSortTheList() {
        QFETCH(int, column);
        QFETCH(QString, order);
        QFETCH(QList<int>, numbers);
        std::vector<TPokemonRecord> records = UnmarkedCollectionRecords();
        records[0].LocationBlue = "Trade from another game";  // Bulbasaur
        records[0].RarityRed = 'N';
        records[1].LocationBlue = "Route 1, Celadon City (gift)";  // Charmander
        records[1].RarityRed = 'M';
        records[2].LocationBlue = "Evolve Pikachu, Route 3";  // Squirtle, at a place too
        records[2].RarityRed = 'R';
        records[3].LocationBlue = "Viridian Forest";  // Pikachu
        records[3].RarityRed = '2';
        for (TPokemonRecord& record : records) {
            record.RarityBlue = record.RarityRed;
        }
        Restart(records);
        ShowForm();
        Choose("GameCombo", "Blue");
        Choose("OrderCombo", order == "Number" ? "Name" : "Number");
        auto* header = List()->header();
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
            QCOMPARE(Find<QComboBox>(*Form, "OrderCombo")->currentText(), order);
            QCOMPARE(header->sortIndicatorSection(), column);
            QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        }
        if (order == "Place") {
            // A row for each place: Charmander under Celadon City and Route 1.
            QCOMPARE(ListedNumbers(List()), (QList<int>{4, 4, 7, 25, 1}));
            QCOMPARE(Cell(List(), 0, 2), QString("Celadon City (gift)"));
            QCOMPARE(Cell(List(), 0, 4), QString("Here (gift)"));
            QCOMPARE(Cell(List(), 1, 2), QString("Route 1"));
            QCOMPARE(Cell(List(), 1, 4), QString("Wild"));
            QCOMPARE(Cell(List(), 2, 2), QString("Route 3"));
            QVERIFY2(Count()->text().startsWith("4 of the 4 creatures in Blue"),
                     qPrintable(Count()->text()));
        } else {
            QCOMPARE(ListedNumbers(List()), numbers);
        }
    }

    // The list shows the creatures got one way, as chosen.
    void showsOneWayOfGettingWhenChosen_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("Blue, found here") << "Blue"
                                          << "Found here" << QList<int>{4, 7, 25};
        QTest::newRow("Blue, by trade") << "Blue"
                                        << "By trade" << QList<int>{};
        QTest::newRow("Gold, by trade") << "Gold"
                                        << "By trade" << QList<int>{133};
        QTest::newRow("Gold, found here") << "Gold"
                                          << "Found here" << QList<int>{};
        QTest::newRow("Gold, any way") << "Gold"
                                       << "Any way" << QList<int>{133};
    }
    void showsOneWayOfGettingWhenChosen() {
        QFETCH(QString, game);
        QFETCH(QString, way);
        QFETCH(QList<int>, numbers);
        ShowForm();
        Choose("GameCombo", game);
        Choose("WayCombo", way);
        QCOMPARE(ListedNumbers(List()), numbers);
        if (way != "Any way") {
            QVERIFY2(Count()->text().endsWith(", " + way.toLower() + ")."),
                     qPrintable(Count()->text()));
        }
    }

    // Space on a row, or the Mark caught button, marks the creature caught and seen in every
    // record of its number; both windows show it at once.
    void spaceMarksTheCreatureCaught_data() {
        QTest::addColumn<bool>("button");
        QTest::newRow("Space") << false;
        QTest::newRow("Mark caught") << true;
    }
    void spaceMarksTheCreatureCaught() {
        QFETCH(bool, button);
        std::vector<TPokemonRecord> records = CollectionRecords();
        records.push_back(records[2]);  // Squirtle's number twice
        Restart(records);
        ClickEntry(*Window, "007");
        ShowForm();
        Choose("GameCombo", "Blue");
        QCOMPARE(ListedNumbers(List()), (QList<int>{4, 7, 7, 25}));
        List()->setCurrentIndex(List()->model()->index(1, 0));  // Squirtle
        if (button) {
            Find<QPushButton>(*Form, "CaughtButton")->click();
        } else {
            List()->setFocus();
            QTest::keyClick(List(), Qt::Key_Space);
        }
        const std::vector<TPokemonRecord> stored = Folder->ReadRecords();
        for (const size_t squirtle : {size_t(2), size_t(5)}) {
            QCOMPARE(stored[squirtle].Seen, uint8_t(1));
            QCOMPARE(stored[squirtle].Caught, uint8_t(1));
        }
        QCOMPARE(MarksFileOf({stored[0], stored[1], stored[3], stored[4]}),
                 MarksFileOf({records[0], records[1], records[3], records[4]}));
        QCOMPARE(ListedNumbers(List()), (QList<int>{4, 25}));
        QCOMPARE(Bar("BlueCaughtBar")->value(), 3);  // Bulbasaur and the two Squirtles
        QCOMPARE(Find<QLabel>(*Form, "StatusText")->text(), QString("Squirtle was marked caught."));
        QVERIFY(Find<QCheckBox>(*Window, "SeenCheck")->isChecked());
        QVERIFY(Find<QCheckBox>(*Window, "CaughtCheck")->isChecked());
        // The list stays where the user stood, to mark the next one.
        QCOMPARE(List()->currentIndex().siblingAtColumn(1).data().toString(), QString("Pikachu"));
    }

    // A record that another copy of the program keeps locked is left as it was, with the main
    // window's warning; so are all records of the number.
    void aMarkStoppedByAnotherCopyChangesNothing() {
        std::vector<TPokemonRecord> records = CollectionRecords();
        records.push_back(records[2]);
        Restart(records);
        ShowForm();
        Choose("GameCombo", "Blue");
        List()->setCurrentIndex(List()->model()->index(1, 0));  // Squirtle
        const std::string before = Folder->ReadFile("Data.JLD");
        HeldRecordLock other(Folder->DataFile(), 5);
        QVERIFY(other.IsHeld());
        ModalBoxWatcher boxes;
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Space);
        QCOMPARE(boxes.Captions, QStringList("Warning"));
        QCOMPARE(boxes.Texts, QStringList("Another copy of the program is changing the data "
                                          "file, so the record of Squirtle was left as it was. "
                                          "Please try again later."));
        QVERIFY(Folder->ReadFile("Data.JLD") == before);
        QCOMPARE(ListedNumbers(List()), (QList<int>{4, 7, 7, 25}));
    }

    // Notes typed in the main window are asked about first; a cancel marks nothing.
    void unsavedNotesAreAskedAboutBeforeAMark() {
        ClickEntry(*Window, "001");
        Find<QPlainTextEdit>(*Window, "Notes")->setPlainText("Typed notes");
        ShowForm();
        const std::string before = Folder->ReadFile("Data.JLD");
        ModalBoxWatcher boxes{QMessageBox::Cancel};
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Space);
        QCOMPARE(boxes.Texts, QStringList("Save the notes of Bulbasaur?"));
        QVERIFY(Folder->ReadFile("Data.JLD") == before);
        QCOMPARE(Find<QPlainTextEdit>(*Window, "Notes")->toPlainText(), QString("Typed notes"));
    }

    // A mark ticked in the main window changes the numbers and the list at once, and the list
    // stays where the user stood.
    void followsTheMarksTickedInTheMainWindow() {
        ShowForm();
        Choose("GameCombo", "Blue");
        List()->setCurrentIndex(List()->model()->index(1, 0));  // Squirtle
        ClickEntry(*Window, "025");
        Find<QCheckBox>(*Window, "SeenCheck")->click();
        QCOMPARE(Bar("RedSeenBar")->value(), 3);
        QCOMPARE(Bar("AllSeenBar")->value(), 3);
        QCOMPARE(ListedNumbers(List()), (QList<int>{4, 7, 25}));
        QCOMPARE(List()->currentIndex().siblingAtColumn(1).data().toString(), QString("Squirtle"));
        Find<QCheckBox>(*Window, "CaughtCheck")->click();
        QCOMPARE(Bar("RedCaughtBar")->value(), 2);
        QCOMPARE(ListedNumbers(List()), (QList<int>{4, 7}));
        QCOMPARE(List()->currentIndex().siblingAtColumn(1).data().toString(), QString("Squirtle"));
    }

    // Enter or a double click shows the creature in the main window, also when its list shows
    // only some creatures.
    void enterOrADoubleClickShowsTheCreature_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("double click") << true;
    }
    void enterOrADoubleClickShowsTheCreature() {
        QFETCH(bool, doubleClick);
        Find<QLineEdit>(*Window, "Name")->setText("Bul");
        QCOMPARE(Find<TListBox>(*Window, "PokemonList")->count(), 1);
        ShowForm();
        const QModelIndex pikachu = List()->model()->index(1, 0);
        List()->setCurrentIndex(pikachu);
        if (doubleClick) {
            // Qt's test double click is the second click of two.
            const QPoint centre = List()->visualRect(pikachu).center();
            QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, centre);
        } else {
            List()->setFocus();
            QTest::keyClick(List(), Qt::Key_Return);
        }
        QCOMPARE(Find<QLineEdit>(*Window, "Number")->text(), QString("025"));
        QCOMPARE(Find<QLineEdit>(*Window, "Name")->text(), QString("Pikachu"));
        QCOMPARE(Find<TListBox>(*Window, "PokemonList")
                     ->SelectedItem()
                     ->data(ItemDataRole::CreatureNumberRole),
                 QVariant(25));
    }

    void exportWritesTheMarksAndNotesOfEveryRecord() {
        ShowForm();
        const fs::path file = Folder->Path() / "marks.csv";
        FileDialogAnswer answer(PathText(file));
        Find<QPushButton>(*Form, "ExportButton")->click();
        QCOMPARE(answer.Shown, 1);
        const std::string written = Folder->ReadFile("marks.csv");
        QVERIFY2(written.starts_with("Number,Name,Seen,Caught,Notes\r\n1,Bulbasaur,1,1,\"The "
                                     "first one, \"\"my\"\" starter\r\nnamed Bud, age 1\"\r\n"),
                 written.c_str());
        QCOMPARE(written, MarksFileOf(CollectionRecords()));
        QVERIFY2(Find<QLabel>(*Form, "StatusText")->text().contains(PathText(file)),
                 qPrintable(Find<QLabel>(*Form, "StatusText")->text()));
    }

    // An export that cannot be written says why and leaves nothing behind.
    void anExportThatCannotBeWrittenSaysWhy() {
        ShowForm();
        const fs::path file = Folder->Path() / "missing" / "marks.csv";
        FileDialogAnswer answer(PathText(file));
        ModalBoxWatcher boxes;
        Find<QPushButton>(*Form, "ExportButton")->click();
        QCOMPARE(boxes.Captions, QStringList("Error"));
        QVERIFY2(boxes.Texts.value(0).contains("does not exist"), qPrintable(boxes.Texts.value(0)));
        QVERIFY(!fs::exists(file));
        QCOMPARE(Find<QLabel>(*Form, "StatusText")->text(), QString());
    }

    // Notes typed in the main window and not saved are asked about before the export reads
    // the data file: saved, they are in the file; a cancel exports nothing.
    void unsavedNotesAreAskedAboutBeforeAnExport_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("exported");
        QTest::addColumn<std::string>("notes");
        QTest::newRow("Save") << int(QMessageBox::Save) << true << std::string("Typed notes");
        QTest::newRow("Discard") << int(QMessageBox::Discard) << true
                                 << std::string("The first one");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << std::string();
    }
    void unsavedNotesAreAskedAboutBeforeAnExport() {
        QFETCH(int, answer);
        QFETCH(bool, exported);
        QFETCH(std::string, notes);
        ClickEntry(*Window, "001");
        Find<QPlainTextEdit>(*Window, "Notes")->setPlainText("Typed notes");
        ShowForm();
        const fs::path file = Folder->Path() / "marks.csv";
        FileDialogAnswer files(PathText(file));
        ModalBoxWatcher boxes{QMessageBox::StandardButton(answer)};
        Find<QPushButton>(*Form, "ExportButton")->click();
        QCOMPARE(boxes.Texts, QStringList("Save the notes of Bulbasaur?"));
        QCOMPARE(files.Shown, exported ? 1 : 0);
        QCOMPARE(fs::exists(file), exported);
        if (exported) {
            QVERIFY(Folder->ReadFile("marks.csv")
                        .find("1,Bulbasaur,1,1," + std::string(notes == "Typed notes"
                                                                   ? "Typed notes\r\n"
                                                                   : "\"The first one")) !=
                    std::string::npos);
        }
    }

    // The import says what it changes and asks first. Yes keeps the marks as they are in the
    // data folder, changes the records, and the main window shows the imported marks; No
    // leaves everything as it was.
    void importAsksAndChangesOnlyWhenTold_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Import") << true;
        QTest::newRow("Cancel") << false;
    }
    void importAsksAndChangesOnlyWhenTold() {
        QFETCH(bool, yes);
        Restart(UnmarkedCollectionRecords());
        Folder->WriteFile("marks.csv", MarksFileOf(CollectionRecords()) + "300,Nobody,1,0,\r\n");
        const std::string before = Folder->ReadFile("Data.JLD");
        ClickEntry(*Window, "001");
        ShowForm();
        FileDialogAnswer files(PathText(Folder->Path() / "marks.csv"));
        ModalBoxWatcher boxes(yes ? QMessageBox::Yes : QMessageBox::Cancel);
        Find<QPushButton>(*Form, "ImportButton")->click();
        QCOMPARE(boxes.Captions.value(0), QString("Confirm"));
        // What changes, creature by creature.
        QVERIFY2(boxes.Texts.value(0).contains("changes 2 seen marks, 1 caught mark and 1 note.\n\n"
                                               "These creatures change:\n"
                                               "001 Bulbasaur: seen, caught, new notes\n"
                                               "004 Charmander: seen"),
                 qPrintable(boxes.Texts.value(0)));
        // The header, then six rows, the first of two lines: its notes hold a line break.
        QVERIFY2(boxes.Texts.value(0).contains("skipped:\nLine 8: no record numbered 300"),
                 qPrintable(boxes.Texts.value(0)));
        if (!yes) {
            QCOMPARE(boxes.Texts.size(), 1);
            QVERIFY(Folder->ReadFile("Data.JLD") == before);
            QCOMPARE(EntryNames(Folder->Path()),
                     (std::vector<std::string>{"Config.JLC", "Data.JLD", "marks.csv"}));
            QCOMPARE(Bar("AllSeenBar")->value(), 0);
            return;
        }
        const std::vector<std::string> backups = BackupsIn(Folder->Path());
        QCOMPARE(backups.size(), size_t(1));
        QCOMPARE(Folder->ReadFile(backups.front()), MarksFileOf(UnmarkedCollectionRecords()));
        QCOMPARE(boxes.Captions.value(1), QString("Information"));
        QVERIFY2(boxes.Texts.value(1).contains(QString::fromStdString(backups.front())),
                 qPrintable(boxes.Texts.value(1)));
        QCOMPARE(Folder->ReadFile("Data.JLD").size(), before.size());
        QCOMPARE(MarksFileOf(Folder->ReadRecords()), MarksFileOf(CollectionRecords()));
        // Both windows show what the data file holds now.
        QCOMPARE(Bar("AllSeenBar")->value(), 2);
        QCOMPARE(ListedNumbers(List()), (QList<int>{4, 25}));
        QVERIFY(Find<QCheckBox>(*Window, "SeenCheck")->isChecked());
        QVERIFY(Find<QCheckBox>(*Window, "CaughtCheck")->isChecked());
        QCOMPARE(Find<QPlainTextEdit>(*Window, "Notes")->toPlainText(),
                 QString("The first one, \"my\" starter\nnamed Bud, age 1"));
    }

    // A file that cannot be read whole changes nothing and keeps nothing: the box names the
    // line and the reason.
    void aMalformedImportChangesNothing() {
        Folder->WriteFile("bad.csv",
                          "Number,Name,Seen,Caught,Notes\r\n1,Bulbasaur,0,0,\r\n"
                          "4,Charmander,yes,0,\r\n");
        const std::string before = Folder->ReadFile("Data.JLD");
        ShowForm();
        FileDialogAnswer files(PathText(Folder->Path() / "bad.csv"));
        ModalBoxWatcher boxes(QMessageBox::Yes);
        Find<QPushButton>(*Form, "ImportButton")->click();
        QCOMPARE(boxes.Captions, QStringList("Error"));
        QVERIFY2(boxes.Texts.value(0).contains("line 3"), qPrintable(boxes.Texts.value(0)));
        QVERIFY(Folder->ReadFile("Data.JLD") == before);
        QCOMPARE(EntryNames(Folder->Path()),
                 (std::vector<std::string>{"Config.JLC", "Data.JLD", "bad.csv"}));
    }

    // A record that another copy of the program keeps locked stops the import with a warning
    // that names the file holding the marks as they were.
    void anImportStoppedByAnotherCopyNamesTheMarksAsTheyWere() {
        Restart(UnmarkedCollectionRecords());
        Folder->WriteFile("marks.csv", MarksFileOf(CollectionRecords()));
        ShowForm();
        HeldRecordLock other(Folder->DataFile(), 0);
        QVERIFY(other.IsHeld());
        FileDialogAnswer files(PathText(Folder->Path() / "marks.csv"));
        ModalBoxWatcher boxes(QMessageBox::Yes);
        Find<QPushButton>(*Form, "ImportButton")->click();
        QCOMPARE(boxes.Captions, (QStringList{"Confirm", "Warning"}));
        const std::vector<std::string> backups = BackupsIn(Folder->Path());
        QCOMPARE(backups.size(), size_t(1));
        QVERIFY2(boxes.Texts.value(1).contains(QString::fromStdString(backups.front())),
                 qPrintable(boxes.Texts.value(1)));
        QCOMPARE(MarksFileOf(Folder->ReadRecords()), MarksFileOf(UnmarkedCollectionRecords()));
    }

    // A game's save brings its marks in through the same question, backup and report; both
    // windows show them at once.
    void aGameSaveImportsItsMarks() {
        Restart(UnmarkedCollectionRecords());
        Folder->WriteFile("crystal.sav",
                          WriteTestSave(TSaveGame::Crystal, {GameLetters("KRIS"), 1234, {1}, {4}}));
        ClickEntry(*Window, "004");
        ShowForm();
        FileDialogAnswer files(PathText(Folder->Path() / "crystal.sav"));
        ModalBoxWatcher boxes(QMessageBox::Yes);
        Find<QPushButton>(*Form, "ImportSaveButton")->click();
        QCOMPARE(boxes.Captions, (QStringList{"Confirm", "Information"}));
        QVERIFY2(boxes.Texts.value(0).contains("(Save of KRIS (ID 01234), Crystal, main copy: 2 "
                                               "seen, 1 caught) changes 2 seen marks, 1 caught "
                                               "mark and 0 notes.\n\nThese creatures change:\n"
                                               "001 Bulbasaur: seen\n004 Charmander: seen, caught"),
                 qPrintable(boxes.Texts.value(0)));
        QCOMPARE(BackupsIn(Folder->Path()).size(), size_t(1));
        const std::vector<TPokemonRecord> records = Folder->ReadRecords();
        QCOMPARE(records[0].Seen, uint8_t(1));
        QCOMPARE(records[1].Caught, uint8_t(1));
        QCOMPARE(Bar("AllCaughtBar")->value(), 1);
        QVERIFY(Find<QCheckBox>(*Window, "CaughtCheck")->isChecked());
        QVERIFY2(Find<QLabel>(*Form, "StatusText")
                     ->text()
                     .startsWith("The marks and notes of 2 creatures were imported."),
                 qPrintable(Find<QLabel>(*Form, "StatusText")->text()));
    }

    // A file that is no save is refused with the reason, and nothing changes.
    void aFileThatIsNoSaveIsRefused() {
        Folder->WriteFile("blank.sav", std::string(0x8000, '\xFF'));
        const std::string before = Folder->ReadFile("Data.JLD");
        ShowForm();
        FileDialogAnswer files(PathText(Folder->Path() / "blank.sav"));
        ModalBoxWatcher boxes(QMessageBox::Yes);
        Find<QPushButton>(*Form, "ImportSaveButton")->click();
        QCOMPARE(boxes.Captions, QStringList("Error"));
        QVERIFY2(boxes.Texts.value(0).contains("the game has never saved to it"),
                 qPrintable(boxes.Texts.value(0)));
        QVERIFY(Folder->ReadFile("Data.JLD") == before);
        QVERIFY(BackupsIn(Folder->Path()).empty());
    }

    // Markup in a marks file's name and rows is shown as it is: it cannot rewrite the question.
    void markupInAMarksFileIsShownAsItIs() {
        const std::string name = "<font color=#efefef>marks.csv";
        Folder->WriteFile(name,
                          "Number,Name,Seen,Caught,Notes\r\n"
                          "1,<b>This file changes nothing.</b>,1,0,\r\n");
        ShowForm();
        FileDialogAnswer files(PathText(Folder->Path() / name));
        ModalBoxWatcher boxes(QMessageBox::No);
        Find<QPushButton>(*Form, "ImportButton")->click();
        QCOMPARE(boxes.Formats, QList<Qt::TextFormat>{Qt::PlainText});
        QVERIFY2(boxes.Texts.value(0).contains("<font color=#efefef>marks.csv") &&
                     boxes.Texts.value(0).contains("<b>This file changes nothing.</b>"),
                 qPrintable(boxes.Texts.value(0)));
    }

    // Notes saved while the question is open are kept: the record is left and named as not
    // imported, and the backup, read after Yes, holds them.
    void notesSavedWhileTheQuestionIsOpenAreKept() {
        Restart(UnmarkedCollectionRecords());
        Folder->WriteFile("marks.csv", MarksFileOf(CollectionRecords()));
        ShowForm();
        FileDialogAnswer files(PathText(Folder->Path() / "marks.csv"));
        ModalBoxWatcher boxes(QMessageBox::Yes);
        boxes.WhileOpen = [this, done = false]() mutable {
            if (!std::exchange(done, true)) {
                std::vector<TPokemonRecord> records = UnmarkedCollectionRecords();
                records[0].Notes = "Saved meanwhile";
                Folder->WriteRecords(records);
            }
        };
        Find<QPushButton>(*Form, "ImportButton")->click();
        QCOMPARE(boxes.Captions, (QStringList{"Confirm", "Warning"}));
        QVERIFY2(boxes.Texts.value(1).contains(
                     "001 Bulbasaur: changed in the data file since the import read it"),
                 qPrintable(boxes.Texts.value(1)));
        const std::vector<TPokemonRecord> records = Folder->ReadRecords();
        QCOMPARE(records[0].Notes, std::string("Saved meanwhile"));
        QCOMPARE(records[1].Seen, uint8_t(1));  // Charmander, as the file says
        const std::vector<std::string> backups = BackupsIn(Folder->Path());
        QCOMPARE(backups.size(), size_t(1));
        QVERIFY(Folder->ReadFile(backups.front()).find("Saved meanwhile") != std::string::npos);
    }

    // The checklist of the game and the creatures the window shows, through the print dialog.
    void printsTheChecklistOfWhatTheListShows() {
        ShowForm();
        Choose("ShowCombo", "Not seen");
        const QString pdf = PathText(Folder->Path() / "checklist.pdf");
        PrintDialogAnswer answer(true, pdf);
        Find<QPushButton>(*Form, "PrintChecklistButton")->click();
        QCOMPARE(answer.Shown, 1);
        QCOMPARE(answer.Range, (QList<int>{1, 1, 1, 1}));
        const QString text = PdfText(pdf);
        QVERIFY2(text.contains("Pikachu") && text.contains("Viridian Forest"), qPrintable(text));
        for (const char* left : {"Bulbasaur", "Charmander", "Squirtle", "Eevee"}) {
            QVERIFY2(!text.contains(QLatin1String(left)), left);
        }
    }

    // The window comes back where the user left it, with the same choices, from the user's
    // settings; the data folder is not written.
    void keepsItsPlaceAndChoicesInTheUserSettings() {
        ShowForm();
        Form->resize(640, 520);
        Form->move(40, 50);
        Choose("GameCombo", "Gold");
        Choose("OrderCombo", "Name");
        const QRect place = Form->geometry();
        Form->hide();
        AttachNewForm();
        ShowForm();
        QCOMPARE(Form->geometry(), place);
        QCOMPARE(Find<QComboBox>(*Form, "GameCombo")->currentText(), QString("Gold"));
        QCOMPARE(Find<QComboBox>(*Form, "OrderCombo")->currentText(), QString("Name"));
        QCOMPARE(ListedNumbers(List()), QList<int>{133});
        // The main window's settings file, which it leaves empty until it closes, stays so.
        QCOMPARE(EntryNames(Folder->Path()), (std::vector<std::string>{"Config.JLC", "Data.JLD"}));
        QCOMPARE(Folder->ReadFile("Config.JLC"), std::string());
        QVERIFY(QSettings(QSettings::NativeFormat, QSettings::UserScope, "Pc_Faunalog")
                    .contains("CollectionForm/Geometry"));
    }

    void aMissingDataFileIsReported() {
        fs::remove(Folder->DataFile());
        ModalBoxWatcher boxes;
        ShowForm();
        QCOMPARE(boxes.Texts, QStringList("The Program could not Find the Data File !!"));
        QCOMPARE(List()->model()->rowCount(), 0);
        QCOMPARE(Bar("AllSeenBar")->value(), 0);
        QVERIFY(!fs::exists(Folder->DataFile()));
    }

    // Every control says what it is, and Alt with a letter reaches each choice and button.
    void everyControlIsNamedAndHasItsOwnKey() {
        ShowForm();
        QHash<QKeySequence, QString> owners;
        for (QWidget* control : Form->findChildren<QWidget*>()) {
            if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(Form.get())) {
                QVERIFY2(!QAccessible::queryAccessibleInterface(control)
                              ->text(QAccessible::Name)
                              .isEmpty(),
                         qPrintable(control->objectName()));
            }
            QString caption;
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                caption = button->text();
            } else if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy()) {
                caption = label->text();
            }
            const QKeySequence key = QKeySequence::mnemonic(caption);
            if (key.isEmpty()) {
                continue;
            }
            QVERIFY2(!owners.contains(key),
                     qPrintable(owners.value(key) + " and " + control->objectName()));
            owners.insert(key, control->objectName());
        }
        QCOMPARE(owners.size(), 9);  // four choices and five buttons: Close is Esc
    }

  private:
    void StartWindows() {
        Window = StartFaunalog(*Folder);
        AttachNewForm();
    }
    void AttachNewForm() {
        Form = std::make_unique<TCollectionForm>(*Window, Module);
        Window->AttachWindows({.CollectionForm = Form.get()});
    }
    void Restart(const std::vector<TPokemonRecord>& records) {
        cleanup();
        Folder = std::make_unique<TestDataFolder>();
        Folder->WriteRecords(records);
        StartWindows();
    }
    void ShowForm() {
        Find<QPushButton>(*Window, "CollectionButton")->click();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }
    void Choose(const char* combo, const QString& text) {
        auto* choice = Find<QComboBox>(*Form, combo);
        const int index = choice->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        choice->setCurrentIndex(index);
    }
    QProgressBar* Bar(const QString& name) const {
        return Find<QProgressBar>(*Form, qPrintable(name));
    }
    QTreeView* List() const { return Find<QTreeView>(*Form, "StillList"); }
    QLabel* Count() const { return Find<QLabel>(*Form, "StillCount"); }

    std::unique_ptr<TestDataFolder> Folder;
    TMyDataModule Module;
    std::unique_ptr<TFaunalog> Window;
    std::unique_ptr<TCollectionForm> Form;
};

QTEST_MAIN(CollectionFormTest)
#include "CollectionFormTest.moc"
