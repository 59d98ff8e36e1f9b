/*
 * Drives the program's window with mouse clicks, key presses and direct changes to its controls,
 * then checks both what the window shows and what lands on disk. The first tests mark creatures as
 * seen or caught, or edit their notes, and look at Data.JLD, often byte by byte, so that a write
 * which touches too much is caught as well as a wrong one. The later ones do the same for
 * Config.JLC, which is read at the start and written on close. Each test body has its own folder,
 * declared before the window so that the window is destroyed first.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "FaunalogTestKit.h"
#include "HeldRecordLock.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"
#include "data/ConfigRecord.h"
#include "widgets/ColourPanel.h"

namespace {

// The order fixes the record indexes the tests rely on: Bulbasaur is record 0, Pikachu record 1
// and Mewtwo record 2. Only Pikachu starts as seen and caught; the other two are there to be
// ticked.
void WriteCreatures(const TestDataFolder& folder) {
    TPokemonRecord pikachu = MakeCreature(25, "Pikachu");
    pikachu.Seen = pikachu.Caught = 1;
    pikachu.Raw.fill(0x5A);  // filler and padding that every write must keep
    folder.WriteRecords({MakeCreature(1, "Bulbasaur"), pikachu, MakeCreature(150, "Mewtwo")});
}

}  // namespace

// Qt Test runs the private slots as tests, in the order they are declared. A slot whose name ends
// in _data supplies the rows for the slot of the same name without that ending.
class MarksAndSettingsTest : public QObject {
    Q_OBJECT
  public:
    // Qt Test calls a static initMain() before it creates the application object, so the
    // redirection is in place before a window can read or write settings.
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    void untickingSeenOnACaughtCreatureClearsBothFlagsOnly() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "025");
        // Enabled by hand so that the isEnabled() check further down passes only if unticking Seen
        // disables the box again.
        Find<QCheckBox>(*window, "CaughtCheck")->setEnabled(true);
        const std::string before = folder.ReadFile("Data.JLD");
        QTest::mouseClick(Find<QCheckBox>(*window, "SeenCheck"), Qt::LeftButton);
        const std::string after = folder.ReadFile("Data.JLD");
        const size_t record = TPokemonRecord::Size;
        // Pikachu is record 1, so its bytes start one record size into the file. The two flags sit
        // side by side at 4372 and 4373, and a change to any other byte, filler included, makes
        // the lists differ.
        QCOMPARE(ChangedBytes(before, after), (std::vector<size_t>{record + 4372, record + 4373}));
        QCOMPARE(after[record + 4372], '\0');
        QVERIFY(!Find<QCheckBox>(*window, "CaughtCheck")->isChecked());
        QVERIFY(!Find<QCheckBox>(*window, "CaughtCheck")->isEnabled());
        // The entry had ended in "   C" for a caught creature; with both flags gone it is the bare
        // number and name, and it stays selected.
        QCOMPARE(ListTexts(Find<TListBox>(*window, "PokemonList")),
                 QStringList({"001 - Bulbasaur", "025 - Pikachu", "150 - Mewtwo"}));
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->SelectedText(), QString("025 - Pikachu"));
    }

    void tickingCaughtMarksTheCreatureSeenToo() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "150");
        // A disabled check box ignores the click below, and the test would then fail without
        // having tried the marking.
        Find<QCheckBox>(*window, "CaughtCheck")
            ->setEnabled(true);  // left enabled by an earlier creature
        QTest::mouseClick(Find<QCheckBox>(*window, "CaughtCheck"), Qt::LeftButton);
        const TPokemonRecord mewtwo = folder.ReadRecords()[2];
        QCOMPARE(mewtwo.Seen, uint8_t(1));
        QCOMPARE(mewtwo.Caught, uint8_t(1));
        QVERIFY(Find<QCheckBox>(*window, "SeenCheck")->isChecked());
        // The entry of the changed creature is selected, whatever its place in the list.
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->SelectedText(),
                 QString("150 - Mewtwo   C"));
    }

    // Another copy of the program, stopped while it changes a record, holds its lock: the
    // window gives up after a while, says so, and shows the marks as they are in the file.
    void aMarkOfARecordLockedElsewhereIsSetBackAndNothingIsWritten() {
        // Each case names the entry to click, the position of its record in the file, the box to
        // click and the state both boxes must fall back to. The index is not the creature's
        // number: entry 150 is record 2.
        const struct {
            const char* entry;
            uint64_t index;
            const char* box;
            bool seenAfter;
            bool caughtAfter;
        } cases[] = {
            {"001", 0, "SeenCheck", false, false},    // ticking seen
            {"150", 2, "CaughtCheck", false, false},  // ticking caught, which ticks seen first
            {"025", 1, "SeenCheck", true, true},      // unticking seen, which unticks caught
            {"025", 1, "CaughtCheck", true, true},    // unticking caught
        };
        for (const auto& c : cases) {
            TestDataFolder folder;
            WriteCreatures(folder);
            auto window = StartFaunalog(folder);
            ClickEntry(*window, c.entry);
            auto* seen = window->findChild<QCheckBox*>("SeenCheck");
            auto* caught = window->findChild<QCheckBox*>("CaughtCheck");
            caught->setEnabled(true);
            const std::string before = folder.ReadFile("Data.JLD");
            // The lock is taken only once the window is up and the creature is shown, so the
            // marking is the step that runs into it. It lasts until the end of this pass of the
            // loop.
            HeldRecordLock other(folder.DataFile(), c.index);
            QVERIFY(other.IsHeld());
            // A modal box opens inside the click and holds it up until it is closed, so the
            // watcher has to exist before the click.
            ModalBoxWatcher boxes;
            QTest::mouseClick(window->findChild<QCheckBox*>(c.box), Qt::LeftButton);
            // One warning is expected even for 150, where a tick of Caught sets Seen first: the
            // failed first step must not be followed by a second attempt with a warning of its
            // own.
            QCOMPARE(boxes.Captions, QStringList("Warning"));
            QVERIFY2(boxes.Texts.value(0).startsWith("Another copy of the program is changing"),
                     qPrintable(boxes.Texts.value(0)));
            QVERIFY(folder.ReadFile("Data.JLD") == before);
            QCOMPARE(seen->isChecked(), c.seenAfter);
            QCOMPARE(caught->isChecked(), c.caughtAfter);
            // The Caught box is usable only while Seen is ticked. For 001 the test enabled it by
            // hand, so it must also be disabled again when the mark is set back.
            QCOMPARE(caught->isEnabled(), c.seenAfter);
        }
    }

    // A tick changes the creature's list entry where it is and the list stays as it was,
    // scrolled and selected.
    void aTickChangesOnlyTheEntryOfTheCreature() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "150");
        auto* list = Find<TListBox>(*window, "PokemonList");
        // The address is kept only to be compared after the click. It is not dereferenced, so a
        // list that was rebuilt fails the test instead of crashing it.
        QListWidgetItem* bulbasaur = EntryOf(*window, 1);
        QTest::mouseClick(window->findChild<QCheckBox*>("SeenCheck"), Qt::LeftButton);
        QCOMPARE(EntryOf(*window, 1), bulbasaur);  // the same entry, not a new list
        // Entries end in S for a creature that is only seen and in C for one that is caught;
        // Pikachu has both flags and shows just the C.
        QCOMPARE(ListTexts(list),
                 (QStringList{"001 - Bulbasaur", "025 - Pikachu   C", "150 - Mewtwo   S"}));
        QCOMPARE(list->currentItem(), EntryOf(*window, 150));
        QCOMPARE(folder.ReadRecords()[2].Seen, uint8_t(1));
    }

    // Marks another program wrote (an import from a console) show when the window is
    // activated again, without a restart; notes being typed stay.
    void marksWrittenElsewhereShowWhenTheWindowIsActivated() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "001");
        auto* notes = window->findChild<QPlainTextEdit*>("Notes");
        QTest::keyClicks(notes, "typing");
        TPokemonRecord bulbasaur = MakeCreature(1, "Bulbasaur");
        bulbasaur.Seen = bulbasaur.Caught = 1;
        // The notes in the file differ from the typed ones, so a refresh that reloaded the whole
        // creature would replace "typing" and be noticed.
        bulbasaur.Notes = "from elsewhere";
        // Pikachu is written back without its flags, so the refresh has to take a mark away as
        // well as add one.
        folder.WriteRecords({bulbasaur, MakeCreature(25, "Pikachu"), MakeCreature(150, "Mewtwo")});
        QEvent activation(QEvent::ActivationChange);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Sent by hand because a window that is already active gets no activation change from
        // activateWindow(). sendEvent() returns after the event is handled, so the list can be
        // checked at once.
        QApplication::sendEvent(window.get(), &activation);
        auto* list = Find<TListBox>(*window, "PokemonList");
        QCOMPARE(ListTexts(list),
                 (QStringList{"001 - Bulbasaur   C", "025 - Pikachu", "150 - Mewtwo"}));
        QVERIFY(window->findChild<QCheckBox*>("CaughtCheck")->isChecked());
        QCOMPARE(notes->toPlainText(), QString("typing"));
    }

    void marksGoToTheShownCreatureNotToATypedNumber() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "001");
        // The Number box now reads 150 while Bulbasaur is still on display, because setting the
        // text does not start a search. The mark must go to record 0 and leave record 2 alone.
        Find<QLineEdit>(*window, "Number")->setText("150");
        QTest::mouseClick(Find<QCheckBox>(*window, "SeenCheck"), Qt::LeftButton);
        const auto records = folder.ReadRecords();
        QCOMPARE(records[0].Seen, uint8_t(1));
        QCOMPARE(records[2].Seen, uint8_t(0));
    }

    // No entry is clicked after the start, so there is no creature the mark could belong to. The
    // refusal must leave the file and the three list entries as they were.
    void withNothingShownAMarkIsRefusedAsAnInvalidNumber() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        const std::string before = folder.ReadFile("Data.JLD");
        ModalBoxWatcher boxes;
        QTest::mouseClick(Find<QCheckBox>(*window, "SeenCheck"), Qt::LeftButton);
        QCOMPARE(boxes.Texts, QStringList{"Not a Valid Number, Please Retry !"});
        QCOMPARE(folder.ReadFile("Data.JLD"), before);
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->count(), 3);
    }

    // The memo keeps what the field holds, so what it shows is what is saved.
    void notesAreCutTo70CharactersWithTwoForALineBreak() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "025");
        auto* notes = Find<QPlainTextEdit>(*window, "Notes");
        // The text needs 40 + 2 + 30 = 72 characters with the line break counted as two, so two
        // are cut from the end: 40 + 2 + 28 = 70. The cut shows as soon as the text is set, before
        // saving.
        notes->setPlainText(QString(40, 'a') + "\n" + QString(30, QChar(0xE9)));
        QCOMPARE(notes->toPlainText(), QString(40, 'a') + "\n" + QString(28, QChar(0xE9)));
        ModalBoxWatcher boxes;
        QTest::mouseClick(Find<QPushButton>(*window, "SaveButton"), Qt::LeftButton);
        QCOMPARE(boxes.Texts, QStringList{"This Pokemon's Notes have been Amended !"});
        const TPokemonRecord pikachu = folder.ReadRecords()[1];
        // On disk the line break is the pair \r\n and each accented letter is the single byte E9,
        // so the field holds exactly 70 bytes. In UTF-8 the same letter would take two.
        QCOMPARE(pikachu.Notes, std::string(40, 'a') + "\r\n" + std::string(28, '\xe9'));
        // This byte still has the filler value from WriteCreatures, which shows that saving notes
        // keeps bytes that are not its own.
        QCOMPARE(pikachu.Raw[4445], uint8_t(0x5A));
    }

    void firstStartUsesTheDefaultsAndCloseWritesTheFile() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        QVERIFY(std::filesystem::exists(folder.Path() / "Config.JLC"));
        // Starting without a settings file creates an empty one; the 24 bytes of settings are
        // written only on close, as the last check shows.
        QCOMPARE(std::filesystem::file_size(folder.Path() / "Config.JLC"), 0u);
        QCOMPARE(Find<QComboBox>(*window, "FadeDirCombo")->currentIndex(), 0);
        QCOMPARE(Find<QLineEdit>(*window, "BeginPokenum")->text(), QString("1"));
        QVERIFY(Find<QRadioButton>(*window, "OneColour")->isChecked());
        QVERIFY(!Find<TColourPanel>(*window, "ColorTwoSet")->isEnabled());
        QVERIFY(!Find<TColourPanel>(*window, "ColorThreeSet")->isEnabled());
        QCOMPARE(Find<TColourPanel>(*window, "ColorOneSet")->Colour(), QColor(192, 192, 192));
        // The default start number is 1 and Bulbasaur is in the file, yet no creature is shown at
        // a first start.
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString());
        window->close();
        QCOMPARE(std::filesystem::file_size(folder.Path() / "Config.JLC"), 24u);
    }

    void settingsComeBackAtTheNextStart() {
        TestDataFolder folder;
        WriteCreatures(folder);
        {
            auto window = StartFaunalog(folder);
            Find<QLineEdit>(*window, "BeginPokenum")->setText("25");
            Find<QComboBox>(*window, "FadeDirCombo")->setCurrentIndex(1);
            Find<QRadioButton>(*window, "ThreeColour")->setChecked(true);
            Find<TColourPanel>(*window, "ColorOneSet")->SetColour(QColor(255, 0, 0));
            Find<TColourPanel>(*window, "ColorTwoSet")->SetColour(QColor(0, 128, 0));
            Find<TColourPanel>(*window, "ColorThreeSet")->SetColour(QColor(0, 0, 255));
            window->move(123, 45);
            window->close();
        }
        const std::string bytes = folder.ReadFile("Config.JLC");
        // Bytes 12 to 20 hold the three colours, three bytes each as red, green and blue, in the
        // order one, three, two: FF0000, then 0000FF, then 008000. The length 9 is given because
        // the literal contains zero bytes, at which the string would otherwise end.
        QCOMPARE(bytes.substr(12, 9), std::string("\xff\x00\x00\x00\x00\xff\x00\x80\x00", 9));
        auto window = StartFaunalog(folder);
        // The saved start number 25 makes the new window open with that creature on display.
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Pikachu"));
        QCOMPARE(Find<QComboBox>(*window, "FadeDirCombo")->currentIndex(), 1);
        QVERIFY(Find<QRadioButton>(*window, "ThreeColour")->isChecked());
        QVERIFY(Find<TColourPanel>(*window, "ColorThreeSet")->isEnabled());
        QCOMPARE(Find<TColourPanel>(*window, "ColorTwoSet")->Colour(), QColor(0, 128, 0));
        QCOMPARE(Find<TColourPanel>(*window, "ColorThreeSet")->Colour(), QColor(0, 0, 255));
    }

    // A place saved on a larger screen is brought inside this one; the settings file keeps
    // the saved place as long as the user leaves the window where it was brought.
    void aSavedPlaceOutsideTheScreenIsBroughtInside_data() {
        QTest::addColumn<QPoint>("saved");
        QTest::newRow("inside") << QPoint(100, 50);
        QTest::newRow("past the right and bottom") << QPoint(1900, 1150);
        QTest::newRow("before the left and top") << QPoint(-500, -400);
    }
    void aSavedPlaceOutsideTheScreenIsBroughtInside() {
        QFETCH(QPoint, saved);
        TestDataFolder folder;
        WriteCreatures(folder);
        TConfigRecord settings;
        settings.StartNumber = 25;
        settings.WindowLeft = saved.x();
        settings.WindowTop = saved.y();
        const auto bytes = EncodeConfig(settings);
        folder.WriteFile("Config.JLC", std::string(bytes.begin(), bytes.end()));
        auto window = StartFaunalog(folder);
        const QRect area = window->screen()->availableGeometry();
        // The frame is checked, not just the inner area, so the title bar has to be on the screen
        // too. The message prints both rectangles in case of failure.
        QVERIFY2(area.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8")
                                .arg(window->x())
                                .arg(window->y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())));
        // Whether a place is inside depends on the screen the test runs on. Where the whole frame
        // fits at the saved place, the window must open exactly there; otherwise only the check
        // above applies.
        if (area.contains(QRect(saved, window->frameGeometry().size()))) {
            QCOMPARE(window->pos(), saved);
        }
        window->close();
        // Comparing the whole file shows that close wrote back the saved place, not the corrected
        // one, and changed no other setting.
        QCOMPARE(folder.ReadFile("Config.JLC"), std::string(bytes.begin(), bytes.end()));
    }

    void aShortSettingsFileGivesTheDefaultsAndIsNotTruncated() {
        TestDataFolder folder;
        WriteCreatures(folder);
        // Ten bytes are fewer than the 24 of a full file. They are all 7, so a start number taken
        // from them could not come out as the default 1.
        folder.WriteFile("Config.JLC", std::string(10, '\x07'));
        auto window = StartFaunalog(folder);
        QCOMPARE(Find<QLineEdit>(*window, "BeginPokenum")->text(), QString("1"));
        QCOMPARE(folder.ReadFile("Config.JLC"), std::string(10, '\x07'));
    }

    void aSettingsFileThatCannotBeWrittenIsReportedOnceAndTheWindowCloses() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        std::filesystem::remove(folder.Path() / "Config.JLC");
        // A folder of the same name cannot be opened as a file for writing, so saving fails. The
        // file made at the start has to be removed first to free the name.
        std::filesystem::create_directory(folder.Path() / "Config.JLC");
        ModalBoxWatcher boxes;
        window->close();
        QCOMPARE(boxes.Texts.size(), 1);
        // The failed save must not keep the window open: the user sees one message and the close
        // goes through.
        QVERIFY(!window->isVisible());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MarksAndSettingsTest)
#include "MarksAndSettingsTest.moc"
