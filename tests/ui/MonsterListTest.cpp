/*
 * Checks the ways a user gets from the creature list to a single creature: typing a name prefix,
 * finding by number or by type, clicking an entry and following an evolution line. Each test
 * writes a small data file, starts the window on it, acts through the controls and then compares
 * the list, the name and number boxes and any message shown. Table-driven tests cover the number
 * formats, type pairs and level texts. A repeated concern is that an entry leads to its own
 * record, even when numbers share leading digits or low bytes.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <utility>
#include <vector>

#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"

namespace {

// Takes the record by value and returns the changed copy, so the calls can be nested inside the
// list of records. The window shows the slots as lines such as "L 16, Ivysaur", and both creatures
// of the family carry the same three.
TPokemonRecord WithEvolutions(TPokemonRecord record) {
    record.Evolutions[0] = {"Bulbasaur", "NA"};
    record.Evolutions[1] = {"Ivysaur", "16"};
    record.Evolutions[2] = {"Venusaur", "32"};
    return record;
}

// Bulbasaur and Ivysaur are in the file, Venusaur is not.
void WriteCreatures(const TestDataFolder& folder) {
    // The records are deliberately not in number order: Pikachu is written before Pidgey, so a
    // list that shows 016 ahead of 025 must have been sorted. Seven entries is the unfiltered
    // count the tests compare with.
    folder.WriteRecords({
        MakeCreature(150, "Mewtwo", "Psychic", "None"),
        WithEvolutions(MakeCreature(1, "Bulbasaur", "Grass", "Poison")),
        WithEvolutions(MakeCreature(2, "Ivysaur", "Grass", "Poison")),
        MakeCreature(7, "Squirtle", "Water", "None"),
        MakeCreature(25, "Pikachu", "Electric", "None"),
        MakeCreature(16, "Pidgey", "Normal", "Flying"),
        MakeCreature(87, "Dewgong", "Water", "Ice"),
    });
}

}  // namespace

// Every test builds its own folder and window, so a filter or selection left by one cannot reach
// the next. The helpers under the last private: are not slots and so are not run as tests.
class MonsterListTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    void typingANamePrefixFiltersTheList() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        // The name box turns the first letter into a capital, and the next letter must land after
        // it, giving "Pi" and not a reordered or recapitalised text.
        QTest::keyClicks(Find<QLineEdit>(*window, "Name"), "p");
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("P"));
        QTest::keyClicks(Find<QLineEdit>(*window, "Name"), "i");
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Pi"));
        QCOMPARE(ListTexts(Find<TListBox>(*window, "PokemonList")),
                 QStringList({"016 - Pidgey", "025 - Pikachu"}));
        // An empty prefix matches every creature, so clearing the box brings the full list back.
        Find<QLineEdit>(*window, "Name")->clear();
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->count(), 7);
    }

    // Enter in the name box shows the one creature it leaves in the list; Down goes into the
    // list.
    void enterAndDownFromTheNameBox() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu"),
                             MakeCreature(16, "Pidgey")});
        auto window = StartFaunalog(folder);
        auto* name = Find<QLineEdit>(*window, "Name");
        name->setFocus();
        // "pi" leaves Pikachu and Pidgey, and with two candidates Enter must show neither. The "k"
        // further down leaves Pikachu alone, and the same key then shows it.
        QTest::keyClicks(name, "pi");
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(Find<QLineEdit>(*window, "Number")->text(), QString());  // two are left
        QTest::keyClicks(name, "k");
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(Find<QLineEdit>(*window, "Number")->text(), QString("025"));
        // Focus is put back in the name box first, so that finding it in the list afterwards is
        // the work of the Down key.
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Find<TListBox>(*window, "PokemonList"));
    }

    void theNameFilterWithoutDataFileEmptiesTheListAndSaysSo() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        // The window has already read the file at this point. The filter must notice that it is
        // gone and not go on showing the entries from before.
        std::filesystem::remove(folder.DataFile());
        ModalBoxWatcher boxes;
        QTest::keyClicks(Find<QLineEdit>(*window, "Name"), "b");
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->count(), 0);
        QCOMPARE(boxes.Texts, QStringList{"The Program could not Find the Data File !!"});
    }

    // An empty message column means that no box may appear; an empty shownName means that no
    // creature may be shown.
    void findByNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("message");
        QTest::newRow("decimal") << "25"
                                 << "Pikachu"
                                 << "";
        QTest::newRow("leading zeros") << "007"
                                       << "Squirtle"
                                       << "";
        // Hexadecimal 19 is 1 * 16 + 9 = 25, so this row and the next must lead to Pikachu.
        QTest::newRow("hexadecimal") << "0x19"
                                     << "Pikachu"
                                     << "";
        QTest::newRow("dollar hexadecimal") << "$19"
                                            << "Pikachu"
                                            << "";
        // The whole text has to be a number; the leading 25 must not be picked out of it.
        QTest::newRow("not a number") << "25abc"
                                      << ""
                                      << "Not a Valid Number, Please Retry !";
        QTest::newRow("empty") << ""
                               << ""
                               << "Not a Valid Number, Please Retry !";
        QTest::newRow("not in the data")
            << "300"
            << "" << QString::fromUtf8("No Pokémon with that Number could be Found !");
        // 281 is 256 + 25, so a number cut to its low byte would wrongly find Pikachu.
        QTest::newRow("25 + 256 is not 25")
            << "281"
            << "" << QString::fromUtf8("No Pokémon with that Number could be Found !");
        // 65561 is 65536 + 25, one turn beyond the 16 bits of a record's number. The range has to
        // be checked before the value is narrowed, or this would find Pikachu as well.
        QTest::newRow("25 + 65536 is not 25")
            << "65561"
            << "" << QString::fromUtf8("No Pokémon with that Number could be Found !");
    }

    void findByNumber() {
        QFETCH(QString, typed);
        QFETCH(QString, shownName);
        QFETCH(QString, message);
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        // The box capitalises the letter to "S" and the list shrinks to Squirtle, so the later
        // count of 7 proves that the search dropped the filter. That holds for the rows with a
        // refused number too.
        QTest::keyClicks(Find<QLineEdit>(*window, "Name"), "s");  // a filtered list first
        Find<QLineEdit>(*window, "Number")->setText(typed);
        ModalBoxWatcher boxes;
        QTest::mouseClick(Find<QPushButton>(*window, "FindByNum"), Qt::LeftButton);
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->count(), 7);  // the filter is gone
        // Without a creature to show, the name box keeps the filter typed into it.
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(),
                 shownName.isEmpty() ? QString("S") : shownName);
        QCOMPARE(boxes.Texts, message.isEmpty() ? QStringList() : QStringList{message});
        if (!shownName.isEmpty()) {
            QVERIFY(Find<TListBox>(*window, "PokemonList")->SelectedText().contains(shownName));
        }
    }

    // Enter does the work of the find button: "7" becomes "007" once Squirtle is shown. The blank
    // is added after that, which is why it stands in front of the three digits and not after the
    // typed 7.
    void enterInTheNumberBoxFindsAndTypesABlank() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        Find<QLineEdit>(*window, "Number")->setFocus();
        QTest::keyClicks(Find<QLineEdit>(*window, "Number"), "7");
        QTest::keyClick(Find<QLineEdit>(*window, "Number"), Qt::Key_Return);
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Squirtle"));
        QCOMPARE(Find<QLineEdit>(*window, "Number")->text(),
                 QString(" 007"));  // the blank lands at the caret
    }

    void findByType_data() {
        QTest::addColumn<int>("type1");  // index in the box, -1 for none
        QTest::addColumn<QString>("type2");
        QTest::addColumn<QStringList>("listed");
        // Dewgong is Water and Ice, yet it is listed: None as the second type does not limit the
        // search to creatures without one.
        QTest::newRow("None stands for any second type")
            << 16 << "None" << QStringList{"007 - Squirtle", "087 - Dewgong"};
        QTest::newRow("an exact pair") << 16 << "Ice" << QStringList{"087 - Dewgong"};
        // Squirtle and Dewgong have Water as their first type and no creature has it as its
        // second, so a search that ignored the order of the pair could list them by mistake.
        QTest::newRow("the order counts") << 10 << "Water" << QStringList{};
        QTest::newRow("no second type reads as None")
            << 8 << "" << QStringList{"001 - Bulbasaur", "002 - Ivysaur"};
    }

    void findByType() {
        QFETCH(int, type1);
        QFETCH(QString, type2);
        QFETCH(QStringList, listed);
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        Find<QComboBox>(*window, "Type1")->setCurrentIndex(type1);
        // findText() gives -1 when the box has no such text, and setCurrentIndex(-1) leaves
        // nothing chosen. That is how the row with an empty second type can stand for a box the
        // user never touched.
        Find<QComboBox>(*window, "Type2")
            ->setCurrentIndex(Find<QComboBox>(*window, "Type2")->findText(type2));
        ModalBoxWatcher boxes;
        QTest::mouseClick(Find<QPushButton>(*window, "TypeFind"), Qt::LeftButton);
        QCOMPARE(ListTexts(Find<TListBox>(*window, "PokemonList")), listed);
        // A type search without a match just empties the list; unlike the search by number it
        // shows no message.
        QVERIFY(boxes.Texts.isEmpty());
    }

    void findByTypeWithoutFirstTypeDoesNothing() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        // The filter leaves Pidgey and Pikachu. A search without a first type must keep these two,
        // neither emptying the list nor filling it again.
        QTest::keyClicks(Find<QLineEdit>(*window, "Name"), "pi");
        QTest::mouseClick(Find<QPushButton>(*window, "TypeFind"), Qt::LeftButton);
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->count(), 2);
    }

    void clickingAnEvolutionShowsThatCreature() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        // The filter leaves only Bulbasaur, so Ivysaur has no entry when its line is clicked. The
        // jump has to refill the list before it can select 002.
        QTest::keyClicks(Find<QLineEdit>(*window, "Name"), "b");
        ClickEntry(*window, "001");
        // The evolution page is brought to the front so that the check for Page1 below can see the
        // jump switch back.
        Find<TPageControl>(*window, "PageControl")
            ->setCurrentWidget(Find<TPageMadeWhenShown>(*window, "Page4"));
        ClickEvolution(*window, "L 16, Ivysaur");
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Ivysaur"));
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->count(), 7);
        QVERIFY(Find<TListBox>(*window, "PokemonList")->SelectedText().startsWith("002"));
        QCOMPARE(Find<TPageControl>(*window, "PageControl")->currentWidget(),
                 Find<QWidget>(*window, "Page1"));
        // The jump must not leave the window marked as updating once it is over, on success here
        // or after a failure in the tests below.
        QVERIFY(!window->IsUpdating());
    }

    void anEvolutionMissingFromTheFileSaysSoAndShowsThePreviousCreature() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "002");
        ModalBoxWatcher boxes;
        // WriteCreatures leaves Venusaur out, so the line exists but its creature does not. After
        // the message the window must be back on Ivysaur, with its name in the box and not
        // Venusaur's.
        ClickEvolution(*window, "L 32, Venusaur");
        QCOMPARE(boxes.Texts, QStringList{QString::fromUtf8(
                                  "Sorry that Pokémon has not beed added yet. Please check for "
                                  "updates to see if it has been added")});
        QCOMPARE(boxes.Captions, QStringList{"Information"});
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Ivysaur"));
        QVERIFY(!window->IsUpdating());
    }

    // Numbers of four and five digits are numbers like any other: an entry stands for its
    // record, whatever its first three characters read.
    void eachEntryStandsForItsOwnRecord_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        for (const auto& [number, name] : NumberedCreatures()) {
            // Decoys go into the file but get no row of their own; they are there to be hit by
            // mistake.
            if (!name.startsWith("Decoy")) {
                QTest::newRow(qPrintable(QString::number(number))) << number << name;
            }
        }
    }
    void eachEntryStandsForItsOwnRecord() {
        QFETCH(int, number);
        QFETCH(QString, name);
        TestDataFolder folder;
        std::vector<TPokemonRecord> records;
        for (const auto& [n, creature] : NumberedCreatures()) {
            records.push_back(MakeCreature(uint16_t(n), creature.toStdString()));
        }
        folder.WriteRecords(records);
        auto window = StartFaunalog(folder);
        auto* nameBox = Find<QLineEdit>(*window, "Name");

        ClickEntry(*window, QString::number(number));
        QCOMPARE(nameBox->text(), name);

        // Moves the display to Bulbasaur, so that the search below has to bring the wanted name
        // back. Only in the row for number 1 is it the same creature.
        ClickEntry(*window, "1");
        ModalBoxWatcher boxes;
        Find<QLineEdit>(*window, "Number")->setText(QString::number(number));
        QTest::mouseClick(Find<QPushButton>(*window, "FindByNum"), Qt::LeftButton);
        QCOMPARE(boxes.Texts, QStringList());
        QCOMPARE(nameBox->text(), name);

        QTest::mouseClick(Find<QCheckBox>(*window, "SeenCheck"), Qt::LeftButton);
        // All records are read, not just the wanted one, so a mark that went to a decoy is caught.
        // Marking 1234, for example, must leave 123 at 0.
        for (const TPokemonRecord& record : folder.ReadRecords()) {
            QCOMPARE(record.Seen, uint8_t(record.Number == number ? 1 : 0));
        }
        // The mark is read from the data stored with the entry and not from its text.
        QCOMPARE(EntryOf(*window, number)->data(ItemDataRole::MarkRole).toChar(), QChar('S'));
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->SelectedItem(), EntryOf(*window, number));
    }

    // An evolution line leads to the creature it names, whatever the length of its level.
    void evolutionLinesOfEveryLevelLength_data() {
        QTest::addColumn<QString>("level");
        QTest::newRow("one character") << "7";
        QTest::newRow("two characters") << "16";
        QTest::newRow("not available") << "NA";
    }
    void evolutionLinesOfEveryLevelLength() {
        QFETCH(QString, level);
        TestDataFolder folder;
        TPokemonRecord caterpie = MakeCreature(10, "Caterpie");
        // The level stands before the name in the line, as in "L 7, Metapod" or "L NA, Metapod",
        // so the name starts at a different column in each row and cannot be cut out at a fixed
        // position.
        caterpie.Evolutions[0] = {"Metapod", level.toStdString()};
        folder.WriteRecords({caterpie, MakeCreature(11, "Metapod")});
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "10");
        ModalBoxWatcher boxes;
        ClickEvolution(*window, "L " + level + ", Metapod");
        QCOMPARE(boxes.Texts, QStringList());
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Metapod"));
    }

    // The arrow keys move through the evolution lines, so that every line can be reached;
    // Enter or Space jump to the line's creature.
    void evolutionLinesAreReachedWithArrowsAndJumpedToWithAKey_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void evolutionLinesAreReachedWithArrowsAndJumpedToWithAKey() {
        QFETCH(int, key);
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "001");
        // A widget on a hidden page does not get the keyboard focus, so the page is shown before
        // the list is used.
        Find<TPageControl>(*window, "PageControl")
            ->setCurrentWidget(Find<TPageMadeWhenShown>(*window, "Page4"));
        auto* lines = Find<TListBox>(*window, "EvolutionList");
        lines->setFocus();
        lines->setCurrentRow(0);
        QTest::keyClick(lines, Qt::Key_Down);
        QTest::keyClick(lines, Qt::Key_Down);
        QCOMPARE(lines->currentRow(), 2);
        // Moving the selection alone must not jump: two steps down the list, Bulbasaur is still on
        // display.
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Bulbasaur"));
        // Goes back from row 2, Venusaur, to row 1, Ivysaur. Venusaur is not in the file, and a
        // jump to it would bring up a message instead of a creature.
        QTest::keyClick(lines, Qt::Key_Up);
        ModalBoxWatcher boxes;
        QTest::keyClick(lines, Qt::Key(key));
        QCOMPARE(boxes.Texts, QStringList());
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Ivysaur"));
    }

    // The data file gone while the program runs: the jump says so, makes no empty file in its
    // place and leaves the creature on display.
    void anEvolutionJumpWithTheDataFileGoneSaysSo() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "001");
        // The file goes away only after Bulbasaur is on display, so the jump is the step that
        // meets the missing file.
        std::filesystem::remove(folder.DataFile());
        ModalBoxWatcher boxes;
        ClickEvolution(*window, "L 16, Ivysaur");
        QCOMPARE(boxes.Texts, QStringList("The Program could not Find the Data File !!"));
        QVERIFY(!std::filesystem::exists(folder.DataFile()));
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Bulbasaur"));
        QVERIFY(!window->IsUpdating());
    }

  private:
    // Creatures whose numbers have more than three digits, each with a decoy numbered by its
    // first three digits, written before it.
    static std::vector<std::pair<int, QString>> NumberedCreatures() {
        // Each decoy comes before its partner: 100 before 1000, 123 before 1234 and 655 before
        // 65535. A lookup by the first three digits would therefore meet the wrong record first.
        // 65535 is the largest number 16 bits can hold. The rows and the file are both built from
        // this table, so they cannot drift apart.
        return {{1, "Bulbasaur"},  {25, "Pikachu"},    {999, "Ninehundred"},
                {100, "Decoy100"}, {1000, "Thousand"}, {123, "Decoy123"},
                {1234, "Wanted"},  {655, "Decoy655"},  {65535, "Largest"}};
    }

    // Clicks the first line whose text matches exactly. The click goes to the viewport because
    // that is the widget which receives an item view's mouse events, and visualItemRect() is in
    // its coordinates. When no line matches, QVERIFY2 records the failure and returns from this
    // helper only; the calling test carries on with its next statement.
    static void ClickEvolution(TFaunalog& window, const QString& line) {
        TListBox* list = Find<TListBox>(window, "EvolutionList");
        const QList<QListWidgetItem*> items = list->findItems(line, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable("no evolution line " + line));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.first()).center());
    }
};

QTEST_MAIN(MonsterListTest)
#include "MonsterListTest.moc"
