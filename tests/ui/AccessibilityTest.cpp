/*
 * Asks Qt's accessibility interfaces what a screen reader would be told about the program's
 * windows. One set of windows is built over a small data folder before the first test and shared
 * by all of them, so a test that changes the page or the chosen creature affects those after it.
 * One test walks the focus stops of every window and demands a name for each; the others compare
 * exact names, descriptions and states of tabs, controls and list entries in the main window.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "FaunalogTestKit.h"
#include "FocusStops.h"
#include "about/Faunalog_About.h"
#include "common/Faunalog_Module.h"
#include "main/Faunalog_Main.h"
#include "print/Faunalog_Print.h"
#include "reference/Faunalog_AttInfo.h"
#include "reference/Faunalog_Legend.h"
#include "reference/Faunalog_Map.h"
#include "reference/Faunalog_TypesInfo.h"
#include "update/Faunalog_VerCheck.h"
#include "widgets/PageControl.h"
#include "widgets/PictureBox.h"
#include "widgets/RatingsChart.h"
#include "widgets/StringGrid.h"

// Lets a widget pointer travel through the test data table, which stores its values as QVariant.
Q_DECLARE_METATYPE(QWidget*)

namespace {

// An object without an accessible interface gives an empty name, so a comparison fails with a
// message instead of crashing.
QString NameOf(QObject* object) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(object);
    return control ? control->text(QAccessible::Name) : QString();
}

// What a screen reader calls the control by: its name, and the label that labels it. On this
// desktop a drop-down list's name is its chosen item, empty while none is chosen, so its
// label names it.
QString SpokenName(QWidget* control) {
    // The control must have an accessible interface, since it is used below without a check; the
    // calling test verifies that first.
    QStringList names = {NameOf(control)};
    const auto labels =
        QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    for (const auto& label : labels) {
        names << label.first->text(QAccessible::Name);
    }
    // Joining empty names leaves only blanks, which trimming removes, so a control that says
    // nothing yields an empty text.
    return names.join(QLatin1Char(' ')).trimmed();
}

}  // namespace

// Every control a keyboard user can reach tells a screen reader what it is: a caption, the
// label beside it, or what it shows.
class AccessibilityTest : public QObject {
    Q_OBJECT
  public:
    // QTEST_MAIN calls this before it creates the application object, so the settings are
    // redirected before any window could read them.
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    // Runs once, before all tests. The three creatures cover the three states of a list entry:
    // Pikachu is seen, Mew is seen and caught, Pidgey is neither. Pikachu's ratings return in the
    // chart description that a later test expects.
    void initTestCase() {
        TPokemonRecord pikachu = MakeCreature(25, "Pikachu", "Electric", "None");
        pikachu.Seen = 1;
        pikachu.StatHP = 3;
        pikachu.StatAttack = 4;
        pikachu.StatDefence = 2;
        pikachu.StatSpeed = 5;
        pikachu.StatSpecial = 3;
        TPokemonRecord mew = MakeCreature(151, "Mew", "Psychic");
        mew.Seen = mew.Caught = 1;
        // Written out of number order, while the list test expects 016, 025, 151.
        Folder.WriteRecords({pikachu, mew, MakeCreature(16, "Pidgey")});
        Faunalog = StartFaunalog(Folder);
        Legend = std::make_unique<TLegendForm>();
        AboutBox = std::make_unique<TAboutFaunalogBox>(Faunalog->DataFolder());
        Map = std::make_unique<TMapForm>(*Faunalog);
        VersionCheck = std::make_unique<TVersionCheckForm>(Module);
        PrintForm = std::make_unique<TPrintForm>(*Faunalog, Module);
        AttInfo = std::make_unique<TAttInfoForm>(Faunalog->DataFolder());
        TypeInfo = std::make_unique<TTypeInfoForm>();
        // The main window receives plain pointers; the unique_ptr members of this class keep the
        // ownership.
        Faunalog->AttachWindows({.LegendForm = Legend.get(),
                                 .AboutBox = AboutBox.get(),
                                 .MapForm = Map.get(),
                                 .VersionCheckForm = VersionCheck.get(),
                                 .PrintForm = PrintForm.get(),
                                 .AttInfoForm = AttInfo.get(),
                                 .TypeInfoForm = TypeInfo.get()});
    }

    // Makes one row for each focus stop, so a nameless control fails under its own window and
    // object name and the others are still checked.
    void everyFocusStopOfEveryWindowHasAName_data() {
        QTest::addColumn<QWidget*>("control");
        const QList<QWidget*> windows = {Faunalog.get(), Legend.get(),       AboutBox.get(),
                                         Map.get(),      VersionCheck.get(), PrintForm.get(),
                                         AttInfo.get(),  TypeInfo.get()};
        // The other windows make their controls when they are first shown.
        for (QWidget* window : windows.mid(1)) {
            window->show();
            window->hide();
        }
        int stops = 0;
        for (QWidget* window : windows) {
            for (QWidget* control : FocusStops(window)) {
                QTest::addRow("%s %s", qPrintable(window->objectName()),
                              qPrintable(control->objectName()))
                    << control;
                ++stops;
            }
        }
        // Guards against an empty success: if the search for focus stops found next to nothing,
        // the few rows left would pass and prove little.
        QVERIFY(stops > 100);  // the main window's controls and the map's places among them
    }
    void everyFocusStopOfEveryWindowHasAName() {
        QFETCH(QWidget*, control);
        // Must come before SpokenName, which uses the interface without a check.
        QVERIFY(QAccessible::queryAccessibleInterface(control));
        QVERIFY2(!SpokenName(control).isEmpty(), qPrintable(control->metaObject()->className()));
    }

    // Checks the tab bar from both sides: each tab must have its caption and be found again at its
    // own index, and the page behind it must carry the same name.
    void everyPageAndItsTabAreNamedByTheirCaption() {
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(
            Find<TPageControl>(*Faunalog, "PageControl")->tabBar());
        QCOMPARE(tabs->role(), QAccessible::PageTabList);
        // Exactly one child for each page, so an index among the children is also a page index.
        QCOMPARE(tabs->childCount(), 6);
        const QStringList captions = {"Faunalog Data on Pokémon",
                                      "Locations & Rarity",
                                      "TM's & HM's List",
                                      "Attacks & Evolutions",
                                      "Information on The Pc Faunalog",
                                      "Pokémon Stats"};
        for (int page = 0; page < 6; ++page) {
            QAccessibleInterface* tab = tabs->child(page);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), captions[page]);
            QCOMPARE(tabs->indexOfChild(tab), page);
            QCOMPARE(NameOf(Find<TPageControl>(*Faunalog, "PageControl")->widget(page)),
                     captions[page]);
        }
        // A screen reader chooses a page through its tab.
        tabs->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Find<TPageControl>(*Faunalog, "PageControl")->currentWidget(),
                 Find<TPageMadeWhenShown>(*Faunalog, "Page4"));
        // The state has to follow the change of page: the pressed tab is selected and the first no
        // longer is.
        QVERIFY(tabs->child(3)->state().selected);
        QVERIFY(!tabs->child(0)->state().selected);
        // The window is shared, so the first page is put back for the tests that follow.
        Find<TPageControl>(*Faunalog, "PageControl")
            ->setCurrentWidget(Find<QWidget>(*Faunalog, "Page1"));
    }

    // What a screen reader says of the controls that show the creature.
    void theShownCreatureIsRead_data() {
        // Qt Test runs this function before the rows it makes, so Pikachu is already shown when
        // their names are read.
        ClickEntry(*Faunalog, "025");
        QTest::addColumn<QObject*>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // The cast is needed because a value must have exactly the type of its column, here
        // QObject*, not that of a derived class.
        QTest::newRow("edit box by its label")
            << (QObject*)Find<QLineEdit>(*Faunalog, "Number") << "Number"
            << "";
        QTest::newRow("check box by its caption")
            << (QObject*)Find<QCheckBox>(*Faunalog, "SeenCheck") << "Seen Pokemon"
            << "";
        QTest::newRow("memo by its label")
            << (QObject*)Find<QPlainTextEdit>(*Faunalog, "Red") << "Red"
            << "";
        // In a label an ampersand can mark a shortcut key and is then not shown; here it belongs
        // to the text and must be spoken.
        QTest::newRow("label with an ampersand")
            << (QObject*)Find<QPlainTextEdit>(*Faunalog, "RBInfoMemo") << "Red & Blue Description"
            << "";
        QTest::newRow("grid by its group")
            << (QObject*)Find<TStringGrid>(*Faunalog, "TMGrid") << "Tm's List"
            << "";
        QTest::newRow("picture") << (QObject*)Find<TPictureBox>(*Faunalog, "PokemonImage")
                                 << "Picture of Pikachu"
                                 << "Click to Hear Pokémon Cry";
        // Name and description both depend on the creature: the numbers are the ratings set in
        // initTestCase, each after the name of its stat.
        QTest::newRow("ratings chart")
            << (QObject*)Find<TRatingsChart>(*Faunalog, "CurrentStatsChart")
            << "Pokémon Stats for Pikachu"
            << "Hit Points 3, Attack 4, Defence 2, Speed 5, Special 3";
        // An empty chart still says something, so it can't be mistaken for a control without a
        // description.
        QTest::newRow("chart with nothing compared yet")
            << (QObject*)Find<TRatingsChart>(*Faunalog, "CompareChart") << "Compared Pokémon Stats"
            << "No ratings";
    }
    void theShownCreatureIsRead() {
        QFETCH(QObject*, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(control);
        QCOMPARE(readable->text(QAccessible::Name), name);
        QCOMPARE(readable->text(QAccessible::Description), description);
    }

    // The list shows the seen and caught marks as pictures; a screen reader says them.
    void listEntriesSayWhetherSeenOrCaught() {
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(Find<TListBox>(*Faunalog, "PokemonList"));
        QStringList entries;
        for (int row = 0; row < list->childCount(); ++row) {
            entries << list->child(row)->text(QAccessible::Name);
        }
        // Mew is both seen and caught, but only "caught" is said; Pidgey, with neither mark, gets
        // no addition after its name.
        QCOMPARE(entries,
                 QStringList({"016 - Pidgey", "025 - Pikachu, seen", "151 - Mew, caught"}));
    }

  private:
    // Members are destroyed in reverse order, so the windows built on the main window or on the
    // module go before them, and the folder goes last. Keep this order when adding a window.
    TestDataFolder Folder;
    TMyDataModule Module;
    std::unique_ptr<TFaunalog> Faunalog;
    std::unique_ptr<TLegendForm> Legend;
    std::unique_ptr<TAboutFaunalogBox> AboutBox;
    std::unique_ptr<TMapForm> Map;
    std::unique_ptr<TVersionCheckForm> VersionCheck;
    std::unique_ptr<TPrintForm> PrintForm;
    std::unique_ptr<TAttInfoForm> AttInfo;
    std::unique_ptr<TTypeInfoForm> TypeInfo;
};

// Supplies main, with the application object. The moc file is included after it because a class
// with Q_OBJECT is declared in this source file.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
