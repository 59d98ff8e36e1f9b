#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "FaunalogTestKit.h"
#include "FocusStops.h"
#include "PageTurnKeys.h"
#include "about/Faunalog_About.h"
#include "app/PcFaunalog.h"
#include "collection/Faunalog_Collection.h"
#include "common/Faunalog_Module.h"
#include "main/Faunalog_Main.h"
#include "print/Faunalog_Print.h"
#include "reference/Faunalog_AttInfo.h"
#include "reference/Faunalog_Legend.h"
#include "reference/Faunalog_Map.h"
#include "reference/Faunalog_TypesInfo.h"
#include "reference/HotSpot.h"
#include "update/Faunalog_VerCheck.h"
#include "widgets/ColourPanel.h"
#include "widgets/LinkLabel.h"
#include "widgets/PageControl.h"
#include "widgets/PictureBox.h"
#include "widgets/RatingsChart.h"
#include "widgets/StringGrid.h"

namespace {

// Answers every modal window that the code under test opens, while it lives: a message box
// with its first button, any other window by closing it. It notes where each box stood.
class ModalCloser : public QObject {
  public:
    ModalCloser() {
        connect(&Poll, &QTimer::timeout, this, [this] { CloseOpenWindow(); });
        Poll.start(5);
    }

    QList<QRect> BoxFrames;

  private:
    void CloseOpenWindow() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            BoxFrames << box->frameGeometry();
            box->buttons().value(0)->click();
        } else {
            modal->close();
        }
    }

    QTimer Poll;
};

// The creature with everything the pages show: machines, attacks, evolutions, notes, ratings.
TPokemonRecord Bulbasaur() {
    TPokemonRecord r = MakeCreature(1, "Bulbasaur", "Grass", "Poison");
    r.Attacks[0] = {"Tackle", "Normal", "1", "1"};
    r.Attacks[1] = {"Leech Seed", "Grass", "7", "7"};
    r.TMs[0] = {"TM03", "Swords Dance", "Normal"};
    r.TMs[1] = {"TM06", "Toxic", "Poison"};
    r.HMs[0] = {"HM01", "Cut", "Normal"};
    r.Evolutions[0] = {"Bulbasaur", "NA"};
    r.Evolutions[1] = {"Ivysaur", "16"};
    r.Notes = "Kept";
    r.StatHP = 3;
    r.StatAttack = 3;
    return r;
}

// The page of the main window's page control that holds the control, if any.
QWidget* PageOf(const TFaunalog& window, const QWidget* control) {
    for (int page = 0; page < Find<TPageControl>(window, "PageControl")->count(); ++page) {
        if (Find<TPageControl>(window, "PageControl")->widget(page)->isAncestorOf(control)) {
            return Find<TPageControl>(window, "PageControl")->widget(page);
        }
    }
    return nullptr;
}

// Gives the window the keyboard, shows the control's page and puts the focus on it.
void FocusOn(TFaunalog& window, QWidget* control) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (QWidget* page = PageOf(window, control)) {
        Find<TPageControl>(window, "PageControl")->setCurrentWidget(page);
    }
    control->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);
}

// Presses a key as the user does: at the control that has the focus.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// The windows that the main window's buttons show, attached to it as the program does.
struct OtherWindows {
    explicit OtherWindows(TFaunalog& faunalog)
        : About(faunalog.DataFolder()),
          Map(faunalog),
          VersionCheck(Module),
          Print(faunalog, Module),
          AttackInfo(faunalog.DataFolder()),
          Collection(faunalog, Module) {
        faunalog.AttachWindows(
            {&Legend, &About, &Map, &VersionCheck, &Print, &AttackInfo, &TypeInfo, &Collection});
    }

    TMyDataModule Module;
    TLegendForm Legend;
    TAboutFaunalogBox About;
    TMapForm Map;
    TVersionCheckForm VersionCheck;
    TPrintForm Print;
    TAttInfoForm AttackInfo;
    TTypeInfoForm TypeInfo;
    TCollectionForm Collection;

    QList<QWidget*> All() {
        return {&Legend, &About, &Map, &VersionCheck, &Print, &AttackInfo, &TypeInfo, &Collection};
    }
    QWidget* Named(const QString& name) {
        for (QWidget* window : All()) {
            if (window->objectName() == name) {
                return window;
            }
        }
        qFatal("no window %s", qPrintable(name));
    }
};

// Notes the names of the windows shown while it lives.
class ShownWindows : public QObject {
  public:
    ShownWindows() { qApp->installEventFilter(this); }

    QStringList Names;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            Names << watched->objectName();
        }
        return false;
    }
};

// The captions of the main window's buttons, check boxes and radio buttons as they read, and
// the letter that Alt presses each with.
const struct {
    const char* control;
    const char* caption;
    char letter;
} CaptionKeys[] = {
    {"AboutButton", "About", 'A'},
    {"PrintButton", "Print Data Sheet", 'P'},
    {"BersionCheckButton", "Check Version", 'V'},
    {"FindByNum", "Find by Number", 'N'},
    {"FullListButton", "Full List", 'U'},
    {"TypeFind", "Find by Type", 'T'},
    {"CollectionButton", "Collection", 'L'},
    {"TypInfoButton", "Weak/Strong", 'K'},
    {"SeenCheck", "Seen Pokemon", 'E'},
    {"CaughtCheck", "Caught Pokemon", 'C'},
    {"MapButton", "View Map", 'M'},
    {"AttackInfo", "Info", 'I'},
    {"LegendButton", "Legend", 'L'},
    {"SaveButton", "Save", 'S'},
    {"OneColour", "One Colour", 'O'},
    {"TwoColour", "Two Colours", 'W'},
    {"ThreeColour", "Three Colours", 'H'},
    {"CompareButton", "Compare", 'R'},
};

Qt::Key LetterKey(char letter) {
    return Qt::Key(Qt::Key_A + (letter - 'A'));
}

// The picture of a grid cell, as it is drawn.
QImage CellPicture(TStringGrid* grid, int col, int row) {
    return grid->viewport()->grab(grid->visualRect(grid->model()->index(row - 1, col))).toImage();
}

// The window shown and active; none when it could not be made active.
QWidget* ShownActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

}  // namespace

// The desktop's keyboard conventions in the program's windows: Tab moves the focus and
// leaves memos and grids, Ctrl+Tab turns the pages, Enter clicks buttons; the focus shows,
// the page tabs all show, grids cut texts off and messages stand where the user looks.
class KeyboardTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    void initTestCase() {
        Folder.WriteRecords({Bulbasaur(), MakeCreature(25, "Pikachu", "Electric")});
        SetDataLocation(Folder.Path());  // also for the windows of the data functions
        SetProgramIcon();                // as the program does at start-up
    }
    // Each test starts with a new main window that shows the first creature.
    void init() {
        Window = StartFaunalog(Folder);
        ClickEntry(*Window, "001");
    }
    void cleanup() {
        Window.reset();
        SetDataLocation(Folder.Path());
    }

    void tabLeavesTheNotesWithoutTypingIntoThem() {
        FocusOn(*Window, Find<QPlainTextEdit>(*Window, "Notes"));
        Find<QPlainTextEdit>(*Window, "Notes")->moveCursor(QTextCursor::End);
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(*Window, "SaveButton"));
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Find<QPlainTextEdit>(*Window, "Notes"));
        Press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Find<TPageControl>(*Window, "PageControl")->currentWidget(),
                 Find<QWidget>(*Window, "Page5"));
        QCOMPARE(Find<QPlainTextEdit>(*Window, "Notes")->toPlainText(), QString("Kept"));
    }

    void tabLeavesEachGridAndArrowsMoveInside_data() {
        QTest::addColumn<QString>("grid");
        QTest::newRow("machines") << "TMGrid";
        QTest::newRow("hidden machines") << "HmGrid";
        QTest::newRow("attacks") << "AttackGrid";
    }
    void tabLeavesEachGridAndArrowsMoveInside() {
        QFETCH(QString, grid);
        auto* control = Window->findChild<TStringGrid*>(grid);
        FocusOn(*Window, control);
        control->setCurrentCell(0, 0);
        Press(Qt::Key_Down);
        QCOMPARE(control->currentRow(), 1);
        Press(Qt::Key_Right);
        QCOMPARE(control->currentColumn(), 1);
        QCOMPARE(QApplication::focusWidget(), control);
        Press(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != control);
        QVERIFY(QApplication::focusWidget()->isVisible());
        FocusOn(*Window, control);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != control);
        QVERIFY(QApplication::focusWidget()->isVisible());
    }

    void ctrlTabTurnsEveryPageFromInsideAGrid_data() { AddPageTurnKeyRows(6); }
    void ctrlTabTurnsEveryPageFromInsideAGrid() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, step);
        FocusOn(*Window, Find<TStringGrid>(*Window, "TMGrid"));
        int page = Find<TPageControl>(*Window, "PageControl")->currentIndex();
        QCOMPARE(page, 2);
        for (int turn = 0; turn < 6; ++turn) {
            Press(key, modifiers);
            page = (page + step) % 6;
            QCOMPARE(Find<TPageControl>(*Window, "PageControl")->currentIndex(), page);
            // The focus follows into the page shown, so the next key turns on from there.
            QCOMPARE(PageOf(*Window, QApplication::focusWidget()),
                     Find<TPageControl>(*Window, "PageControl")->widget(page));
        }
        QCOMPARE(QApplication::focusWidget(), Find<TStringGrid>(*Window, "TMGrid"));
    }

    void theTabsTurnThePagesWithTheArrows() {
        FocusOn(*Window, Find<TPageControl>(*Window, "PageControl")->tabBar());
        Press(Qt::Key_Right);
        QCOMPARE(Find<TPageControl>(*Window, "PageControl")->currentWidget(),
                 Find<TPageMadeWhenShown>(*Window, "Page2"));
        Press(Qt::Key_End);
        QCOMPARE(Find<TPageControl>(*Window, "PageControl")->currentWidget(),
                 Find<TPageMadeWhenShown>(*Window, "Page6"));
        Press(Qt::Key_Left);
        QCOMPARE(Find<TPageControl>(*Window, "PageControl")->currentWidget(),
                 Find<QWidget>(*Window, "Page5"));
        Press(Qt::Key_Home);
        QCOMPARE(Find<TPageControl>(*Window, "PageControl")->currentWidget(),
                 Find<QWidget>(*Window, "Page1"));
        QCOMPARE(QApplication::focusWidget(), Find<TPageControl>(*Window, "PageControl")->tabBar());
    }

    void enterClicksEachButtonOfTheMainWindow_data() {
        QTest::addColumn<QString>("button");
        const TFaunalog window;
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            if (!button->isHidden()) {
                QTest::newRow(qPrintable(button->objectName())) << button->objectName();
            }
        }
    }
    void enterClicksEachButtonOfTheMainWindow() {
        QFETCH(QString, button);
        const OtherWindows windows(*Window);
        auto* pressed = Window->findChild<QPushButton*>(button);
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);
        FocusOn(*Window, pressed);
        ModalCloser closer;
        Press(Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
    }

    // Enter clicks the focused push button in the other windows too.
    void enterClicksEachButtonOfTheOtherWindows_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"AboutFaunalogBox", "MapForm", "PrintForm", "VersionCheckForm",
                                   "TypeInfoForm", "CollectionForm"}) {
            QTest::newRow(window) << window;
        }
    }
    void enterClicksEachButtonOfTheOtherWindows() {
        QFETCH(QString, window);
        OtherWindows windows(*Window);
        QWidget* shown = ShownActive(windows.Named(window));
        QVERIFY(shown);
        int pressed = 0;
        for (QPushButton* button : shown->findChildren<QPushButton*>()) {
            if (!button->isVisible() || !button->isEnabled()) {
                continue;
            }
            QObject::disconnect(button, nullptr, shown, nullptr);  // no dialogs here
            QSignalSpy clicks(button, &QAbstractButton::clicked);
            button->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), button);
            Press(Qt::Key_Return);
            QVERIFY2(clicks.count() == 1, qPrintable(button->objectName()));
            ++pressed;
        }
        QVERIFY(pressed > 0);
    }

    // Our own controls that act on a click do so on Enter and Space too.
    void enterAndSpaceClickOurOwnControls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        for (const char* control : {"PokemonImage", "ColorOneSet", "LabelName"}) {
            QTest::addRow("%s, Enter", control) << control << int(Qt::Key_Return);
            QTest::addRow("%s, Space", control) << control << int(Qt::Key_Space);
        }
    }
    void enterAndSpaceClickOurOwnControls() {
        QFETCH(QString, control);
        QFETCH(int, key);
        QWidget* same = Window->findChild<QWidget*>(control);
        QSignalSpy clicks(same, SIGNAL(Clicked()));
        FocusOn(*Window, same);
        QObject::disconnect(same, SIGNAL(Clicked()), Window.get(), nullptr);  // no dialogs here
        Press(key);
        QCOMPARE(clicks.count(), 1);
    }

    void tabReachesTheMapsPlacesThatNameAndSearch() {
        TMapForm map(*Window);
        map.show();
        map.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&map));
        Find<QPushButton>(map, "ChangeMapButton")->setFocus();
        Press(Qt::Key_Tab);
        auto* place = qobject_cast<THotSpot*>(QApplication::focusWidget());
        QVERIFY(place);
        QCOMPARE(place->PlaceText(), QString("Pallet Town"));
        QCOMPARE(Find<QStatusBar>(map, "MapStatusBar")->currentMessage(), QString("Pallet Town"));
        QSignalSpy searches(place, &THotSpot::MouseDown);
        ModalCloser closer;
        Press(Qt::Key_Return);
        QCOMPARE(searches.count(), 1);
    }

    // Each focus stop gets a ring just outside it, in the highlight colour, that shows on any
    // background; read-only memos, grids, the list, the charts and the picture as well.
    void everyFocusStopShowsThatItHasTheFocus_data() {
        QTest::addColumn<QString>("control");
        const TFaunalog window;
        for (const QWidget* control : FocusStops(&window)) {
            QTest::newRow(qPrintable(control->objectName())) << control->objectName();
        }
    }
    void everyFocusStopShowsThatItHasTheFocus() {
        QFETCH(QString, control);
        const OtherWindows windows(*Window);
        Find<QRadioButton>(*Window, "ThreeColour")
            ->setChecked(true);  // every colour panel takes the focus
        Find<QCheckBox>(*Window, "CaughtCheck")
            ->setEnabled(true);  // as ticking "Seen Pokemon" does
        QWidget* same = Window->findChild<QWidget*>(control);
        QVERIFY(same->isEnabled());
        FocusOn(*Window, same);
        const QImage shot = Window->grab().toImage();
        const QColor ring = Window->palette().color(QPalette::Highlight);
        const QRect line =
            QRect(same->mapTo(Window.get(), QPoint(0, 0)), same->size()).adjusted(-1, -1, 1, 1);
        int inside = 0;
        int ringed = 0;
        auto look = [&](int x, int y) {
            if (shot.rect().contains(x, y)) {
                ++inside;
                ringed += shot.pixelColor(x, y) == ring;
            }
        };
        for (int x = line.left(); x <= line.right(); ++x) {
            look(x, line.top());
            look(x, line.bottom());
        }
        for (int y = line.top(); y <= line.bottom(); ++y) {
            look(line.left(), y);
            look(line.right(), y);
        }
        QVERIFY(inside > 0);
        QCOMPARE(ringed, inside);
    }

    // The ring is drawn around a control; a screen reader does not list it as one.
    void theRingIsNoControlForScreenReaders() {
        FocusOn(*Window, Find<QLineEdit>(*Window, "Number"));
        const QWidget* ring = Window->findChild<QWidget*>(QStringLiteral("FocusRing"));
        QVERIFY(ring && ring->isVisible());
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window.get());
        QVERIFY(window->childCount() > 0);
        for (int child = 0; child < window->childCount(); ++child) {
            QVERIFY(window->child(child)->object() != ring);
        }
    }

    void allSixTabsShowTheirWholeCaptionsAtTheWindowsSize() {
        QCOMPARE(Window->size(), QSize(620, 430));
        QCOMPARE(Find<TPageControl>(*Window, "PageControl")->geometry(), QRect(304, 8, 305, 417));
        TPageTabs* tabs = Find<TPageControl>(*Window, "PageControl")->tabBar();
        for (int current = 0; current < 6; ++current) {
            Find<TPageControl>(*Window, "PageControl")->setCurrentIndex(current);
            int lowest = 0;
            for (int tab = 0; tab < 6; ++tab) {
                const QRect place = tabs->TabRect(tab);
                QVERIFY(tabs->rect().contains(place));
                const QString caption =
                    CaptionShown(Find<TPageControl>(*Window, "PageControl")->tabText(tab));
                QVERIFY2(tabs->fontMetrics().horizontalAdvance(caption) < place.width(),
                         qPrintable(caption));
                for (int other = 0; other < tab; ++other) {
                    QVERIFY(!place.intersects(tabs->TabRect(other)));
                }
                lowest = std::max(lowest, place.bottom());
            }
            // The current tab's row stands next to its page.
            QCOMPARE(tabs->TabRect(current).bottom(), lowest);
            QVERIFY(tabs->isVisible());
        }
        // The pages take what the tabs leave, and every page's controls fit in it.
        for (int page = 0; page < 6; ++page) {
            const QWidget* shown = Find<TPageControl>(*Window, "PageControl")->widget(page);
            QVERIFY2(shown->rect().contains(shown->childrenRect()),
                     qPrintable(shown->objectName()));
        }
    }

    void aGridCutsATooLongTextOffAtTheCellsEdge() {
        TStringGrid* grid = Find<TStringGrid>(*Window, "HmGrid");
        QCOMPARE(grid->Cell(1, 2), QString("Yellow Hm's"));
        QVERIFY(grid->fontMetrics().horizontalAdvance("Yellow Hm's") > grid->ColWidth(1));
        const QImage shown = CellPicture(grid, 1, 2);
        // An elided text would read "Yellow ..." for both: a cut-off one shows the letters
        // up to the edge.
        grid->SetCell(1, 2, "Yellow Hx's");
        QVERIFY(CellPicture(grid, 1, 2) != shown);
        grid->SetCell(1, 2, "Yellow Hm's and more");
        QCOMPARE(CellPicture(grid, 1, 2), shown);
    }

    void theUserDragsARowOfTheAttackGridTaller() {
        TStringGrid* grid = Find<TStringGrid>(*Window, "AttackGrid");
        FocusOn(*Window, grid);
        const int before = grid->rowHeight(0);
        const int line = grid->rowViewportPosition(0) + before;
        const QPoint start(30, line);
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(grid->viewport(), start + QPoint(0, 12));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, start + QPoint(0, 12));
        QCOMPARE(grid->rowHeight(0), before + 12);
        QCOMPARE(grid->rowHeight(1), before);
    }

    // A message of the start-up stands in the middle of the screen, not where the main window
    // will appear; once the window is shown, a message stands over its middle.
    void messagesStandWhereTheUserLooks() {
        Window.reset();
        TestDataFolder empty;
        ModalCloser closer;
        Window = StartFaunalog(empty);
        QCOMPARE(closer.BoxFrames.size(), 1);
        const QPoint screenMiddle = Window->screen()->availableGeometry().center();
        QVERIFY((closer.BoxFrames[0].center() - screenMiddle).manhattanLength() <= 2);

        Window->move(20, 30);
        Find<QPushButton>(*Window, "FindByNum")->click();  // the empty number box is no number
        QVERIFY(closer.BoxFrames.size() > 1);
        for (const QRect& box : closer.BoxFrames.mid(1)) {
            QVERIFY((box.center() - Window->frameGeometry().center()).manhattanLength() <= 2);
        }
    }

    // Esc closes every window but the main window and the about box, as Qt's dialogs close;
    // each has a focus stop that takes the keys. A closed window is only hidden.
    void escClosesEachSecondaryWindow_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"MapForm", "AttInfoForm", "LegendForm", "PrintForm",
                                   "VersionCheckForm", "TypeInfoForm", "CollectionForm"}) {
            QTest::newRow(window) << window;
        }
    }
    void escClosesEachSecondaryWindow() {
        QFETCH(QString, window);
        OtherWindows windows(*Window);
        QWidget* shown = ShownActive(windows.Named(window));
        QVERIFY(shown);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->window(), shown);
        Press(Qt::Key_Escape);
        QVERIFY(!shown->isVisible());
        QVERIFY(!shown->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(Window->isVisible());
    }

    void theMainWindowAndTheAboutBoxStayOpenOnEsc() {
        OtherWindows windows(*Window);
        FocusOn(*Window, Find<QLineEdit>(*Window, "Number"));
        Press(Qt::Key_Escape);
        QVERIFY(Window->isVisible());
        bool openAfterEsc = false;
        QTimer::singleShot(0, &windows.About, [&] {
            QTest::keyClick(&windows.About, Qt::Key_Escape);
            openAfterEsc = windows.About.isVisible();
            QTest::keyClick(&windows.About, Qt::Key_Return);
        });
        QCOMPARE(windows.About.exec(), int(QDialog::Accepted));
        QVERIFY(openAfterEsc);
    }

    // A caption underlines the letter that Alt presses the control with; it reads, and a
    // screen reader says it, without the mark.
    void eachCaptionReadsAsItIsAndNamesItsKey_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QChar>("letter");
        for (const auto& key : CaptionKeys) {
            QTest::newRow(key.control) << key.control << key.caption << QChar(key.letter);
        }
    }
    void eachCaptionReadsAsItIsAndNamesItsKey() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QChar, letter);
        auto* button = Window->findChild<QAbstractButton*>(control);
        QVERIFY(button);
        QCOMPARE(CaptionShown(button->text()), caption);
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), caption);
        QCOMPARE(QKeySequence::mnemonic(button->text()),
                 QKeySequence(Qt::ALT | LetterKey(char(letter.unicode()))));
    }

    void altAndTheLetterPressesTheControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QChar>("letter");
        TFaunalog window;
        window.MakeEveryPage();
        for (const auto& key : CaptionKeys) {
            if (!Find<QWidget>(window, key.control)->isHidden()) {
                QTest::newRow(key.control) << key.control << QChar(key.letter);
            }
        }
    }
    void altAndTheLetterPressesTheControl() {
        QFETCH(QString, control);
        QFETCH(QChar, letter);
        const OtherWindows windows(*Window);
        Find<QCheckBox>(*Window, "CaughtCheck")->setEnabled(true);  // as ticking "Seen" does
        auto* button = Window->findChild<QAbstractButton*>(control);
        FocusOn(*Window, button);  // shows its page
        Find<TListBox>(*Window, "PokemonList")->setFocus();
        QObject::disconnect(button, nullptr, Window.get(), nullptr);  // no dialogs here
        QSignalSpy presses(button, &QAbstractButton::pressed);
        Press(LetterKey(char(letter.unicode())), Qt::AltModifier);
        QCOMPARE(presses.count(), 1);
    }

    // The keys of the controls that show together, those of one page and those beside the
    // pages, differ; every push button shown has one.
    void mnemonicsDoNotClashOnAnyPage_data() {
        QTest::addColumn<int>("page");
        for (int page = 0; page < 6; ++page) {
            QTest::addRow("Page%d", page + 1) << page;
        }
    }
    void mnemonicsDoNotClashOnAnyPage() {
        QFETCH(int, page);
        Find<TPageControl>(*Window, "PageControl")->setCurrentIndex(page);
        QHash<QKeySequence, QString> owners;
        QList<QWidget*> controls;
        for (QAbstractButton* button : Window->findChildren<QAbstractButton*>()) {
            controls << button;
        }
        for (QLabel* label : Window->findChildren<QLabel*>()) {
            if (label->buddy()) {
                controls << label;
            }
        }
        int shown = 0;
        for (QWidget* control : controls) {
            if (!control->isVisibleTo(Window.get())) {
                continue;
            }
            ++shown;
            auto* button = qobject_cast<QAbstractButton*>(control);
            const QKeySequence key = QKeySequence::mnemonic(
                button ? button->text() : qobject_cast<QLabel*>(control)->text());
            if (qobject_cast<QPushButton*>(control)) {
                QVERIFY2(!key.isEmpty(), qPrintable(control->objectName()));
            }
            if (key.isEmpty()) {
                continue;
            }
            QVERIFY2(!owners.contains(key),
                     qPrintable(owners.value(key) + " and " + control->objectName() + " share " +
                                key.toString()));
            owners.insert(key, control->objectName());
        }
        QVERIFY(shown >= 3);  // the buttons beside the pages, and the page's own
    }

    void theUsualKeysShowTheirWindows_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("window");
        QTest::newRow("Ctrl+P prints")
            << int(Qt::Key_P) << Qt::KeyboardModifiers(Qt::ControlModifier) << "PrintForm";
        QTest::newRow("F1 shows the about box")
            << int(Qt::Key_F1) << Qt::KeyboardModifiers() << "AboutFaunalogBox";
        QTest::newRow("Ctrl+L shows the collection")
            << int(Qt::Key_L) << Qt::KeyboardModifiers(Qt::ControlModifier) << "CollectionForm";
    }
    void theUsualKeysShowTheirWindows() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, window);
        OtherWindows windows(*Window);
        FocusOn(*Window, Find<QPlainTextEdit>(*Window, "Notes"));  // a memo types no letters
        const ShownWindows shown;
        const ModalCloser closer;
        Press(key, modifiers);
        QCOMPARE(shown.Names, QStringList{window});
        QCOMPARE(Find<QPlainTextEdit>(*Window, "Notes")->toPlainText(), QString("Kept"));
    }

    void ctrlFPutsTheFocusInTheNameBox() {
        FocusOn(*Window, Find<QPlainTextEdit>(*Window, "Notes"));
        Press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(Find<TPageControl>(*Window, "PageControl")->currentWidget(),
                 Find<QWidget>(*Window, "Page1"));
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(*Window, "Name"));
        QCOMPARE(Find<QPlainTextEdit>(*Window, "Notes")->toPlainText(), QString("Kept"));
    }

    // Every window shows the program's icon.
    void everyWindowHasTheProgramsIcon() {
        OtherWindows windows(*Window);
        QList<QWidget*> every = windows.All();
        every << Window.get();
        for (const QWidget* window : every) {
            QVERIFY2(!window->windowIcon().isNull(), qPrintable(window->objectName()));
            QVERIFY(!window->windowIcon().pixmap(32).isNull());
        }
    }

  private:
    TestDataFolder Folder;
    std::unique_ptr<TFaunalog> Window;
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
