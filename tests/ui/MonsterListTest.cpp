#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"

namespace {

TPokemonRecord WithEvolutions(TPokemonRecord record) {
    record.Evolutions[0] = {"Bulbasaur", "NA"};
    record.Evolutions[1] = {"Ivysaur", "16"};
    record.Evolutions[2] = {"Venusaur", "32"};
    return record;
}

// Bulbasaur and Ivysaur are in the file, Venusaur is not.
void WriteCreatures(const TestDataFolder& folder) {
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

class MonsterListTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    void typingANamePrefixFiltersTheList() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        QTest::keyClicks(window->Name, "p");
        QCOMPARE(window->Name->text(), QString("P"));
        QTest::keyClicks(window->Name, "i");
        QCOMPARE(window->Name->text(), QString("Pi"));
        QCOMPARE(ListTexts(window->PokemonList), QStringList({"016 - Pidgey", "025 - Pikachu"}));
        window->Name->clear();
        QCOMPARE(window->PokemonList->count(), 7);
    }

    void theNameFilterWithoutDataFileEmptiesTheListAndSaysSo() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        std::filesystem::remove(folder.DataFile());
        ModalBoxWatcher boxes;
        QTest::keyClicks(window->Name, "b");
        QCOMPARE(window->PokemonList->count(), 0);
        QCOMPARE(boxes.Texts, QStringList{"The Program could not Find the Data File !!"});
    }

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
        QTest::newRow("hexadecimal") << "0x19"
                                     << "Pikachu"
                                     << "";
        QTest::newRow("dollar hexadecimal") << "$19"
                                            << "Pikachu"
                                            << "";
        QTest::newRow("not a number") << "25abc"
                                      << ""
                                      << "Not a Valid Number, Please Retry !";
        QTest::newRow("empty") << ""
                               << ""
                               << "Not a Valid Number, Please Retry !";
        QTest::newRow("not in the data")
            << "300"
            << "" << QString::fromUtf8("No Pokémon with that Number could be Found !");
        QTest::newRow("25 + 256 is not 25")
            << "281"
            << "" << QString::fromUtf8("No Pokémon with that Number could be Found !");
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
        QTest::keyClicks(window->Name, "s");  // a filtered list first
        window->Number->setText(typed);
        ModalBoxWatcher boxes;
        QTest::mouseClick(window->FindByNum, Qt::LeftButton);
        QCOMPARE(window->PokemonList->count(), 7);  // the filter is gone
        // Without a creature to show, the name box keeps the filter typed into it.
        QCOMPARE(window->Name->text(), shownName.isEmpty() ? QString("S") : shownName);
        QCOMPARE(boxes.Texts, message.isEmpty() ? QStringList() : QStringList{message});
        if (!shownName.isEmpty()) {
            QVERIFY(window->PokemonList->SelectedText().contains(shownName));
        }
    }

    void enterInTheNumberBoxFindsAndTypesABlank() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        window->Number->setFocus();
        QTest::keyClicks(window->Number, "7");
        QTest::keyClick(window->Number, Qt::Key_Return);
        QCOMPARE(window->Name->text(), QString("Squirtle"));
        QCOMPARE(window->Number->text(), QString(" 007"));  // the blank lands at the caret
    }

    void findByType_data() {
        QTest::addColumn<int>("type1");  // index in the box, -1 for none
        QTest::addColumn<QString>("type2");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("None stands for any second type")
            << 16 << "None" << QStringList{"007 - Squirtle", "087 - Dewgong"};
        QTest::newRow("an exact pair") << 16 << "Ice" << QStringList{"087 - Dewgong"};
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
        window->Type1->setCurrentIndex(type1);
        window->Type2->setCurrentIndex(window->Type2->findText(type2));
        ModalBoxWatcher boxes;
        QTest::mouseClick(window->TypeFind, Qt::LeftButton);
        QCOMPARE(ListTexts(window->PokemonList), listed);
        QVERIFY(boxes.Texts.isEmpty());
    }

    void findByTypeWithoutFirstTypeDoesNothing() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        QTest::keyClicks(window->Name, "pi");
        QTest::mouseClick(window->TypeFind, Qt::LeftButton);
        QCOMPARE(window->PokemonList->count(), 2);
    }

    void clickingAnEvolutionShowsThatCreature() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        QTest::keyClicks(window->Name, "b");
        ClickEntry(*window, "001");
        window->PageControl->setCurrentWidget(window->Page4);
        ClickEvolution(*window, "L 16, Ivysaur");
        QCOMPARE(window->Name->text(), QString("Ivysaur"));
        QCOMPARE(window->PokemonList->count(), 7);
        QVERIFY(window->PokemonList->SelectedText().startsWith("002"));
        QCOMPARE(window->PageControl->currentWidget(), window->Page1);
        QVERIFY(!window->Updating);
    }

    void anEvolutionMissingFromTheFileSaysSoAndShowsThePreviousCreature() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "002");
        ModalBoxWatcher boxes;
        ClickEvolution(*window, "L 32, Venusaur");
        QCOMPARE(boxes.Texts, QStringList{QString::fromUtf8(
                                  "Sorry that Pokémon has not beed added yet. Please check for "
                                  "updates to see if it has been added")});
        QCOMPARE(boxes.Captions, QStringList{"Information"});
        QCOMPARE(window->Name->text(), QString("Ivysaur"));
        QVERIFY(!window->Updating);
    }

  private:
    static void ClickEvolution(TFaunalog& window, const QString& line) {
        TListBox* list = window.EvolutionList;
        const QList<QListWidgetItem*> items = list->findItems(line, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable("no evolution line " + line));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.first()).center());
    }
};

QTEST_MAIN(MonsterListTest)
#include "MonsterListTest.moc"
