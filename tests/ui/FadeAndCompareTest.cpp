/*
 * Drives the main window through its controls to check the colour fade behind them and the
 * comparison of a creature's ratings. Each test writes its own small data folder and starts a
 * fresh window on it, so no state passes from one test to the next. The fade is checked pixel by
 * pixel against the lines FadeLines computes, and the comparison by the chart's title and bars and
 * the message boxes shown. Modal dialogs stop the test until they close, so whatever answers or
 * records them has to be in place before the click or key that opens them.
 */
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"
#include "main/Fade.h"
#include "widgets/ColourPanel.h"
#include "widgets/RatingsChart.h"

namespace {

constexpr TColorBytes Black{0, 0, 0};
constexpr TColorBytes White{255, 255, 255};
constexpr TColorBytes Red{255, 0, 0};

QColor ColourOf(TColorBytes c) {
    return {c.Red, c.Green, c.Blue};
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    // The filter sits on this one widget, so paint events of its child controls are not counted.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++Count;
        }
        // False passes the event on. True would swallow it, and the widget would no longer paint.
        return false;
    }
};

// Answers the next colour chooser: with a colour to choose, or cancelled without one. Notes
// the colour the chooser started with. The watch ends with the owner.
void AnswerColourChooser(QObject* owner, std::optional<QColor> choice, QColor* startedWith) {
    // A click that opens a modal chooser returns only when the chooser closes, so this must be
    // called before the click. The timer then fires within the chooser's own event loop.
    auto* poll = new QTimer(owner);
    // The lambda copies the pointer startedWith, not the colour, so the variable behind it must
    // outlive the watch.
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        // No chooser is open yet: leave the timer running and look again at the next tick.
        if (!dialog) {
            return;
        }
        *startedWith = dialog->currentColor();
        if (choice) {
            dialog->setCurrentColor(*choice);
            dialog->accept();
        } else {
            dialog->reject();
        }
        // One answer ends the watch, so each further chooser needs a new call. The timer can't be
        // deleted at once because this code runs in its own signal.
        poll->deleteLater();
    });
    poll->start(5);
}

}  // namespace

class FadeAndCompareTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    // Three numbers of colours in two directions make six rows.
    void theFadeFillsTheWindowBehindItsControls_data() {
        QTest::addColumn<int>("colours");
        QTest::addColumn<int>("direction");
        for (int colours = 1; colours <= 3; ++colours) {
            for (int direction = 0; direction <= 1; ++direction) {
                QTest::addRow("%d colours, %s", colours, direction ? "across" : "down")
                    << colours << direction;
            }
        }
    }

    void theFadeFillsTheWindowBehindItsControls() {
        QFETCH(int, colours);
        QFETCH(int, direction);
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(25, "Pikachu")});
        auto window = StartFaunalog(folder);
        QRadioButton* choices[] = {Find<QRadioButton>(*window, "OneColour"),
                                   Find<QRadioButton>(*window, "TwoColour"),
                                   Find<QRadioButton>(*window, "ThreeColour")};
        // The buttons stand in the order of their colour counts, so a count of 1 picks index 0.
        choices[colours - 1]->setChecked(true);
        // All three panels are set whatever the count, so a fade that uses a colour too many shows
        // up in the pixels.
        Find<TColourPanel>(*window, "ColorOneSet")->SetColour(ColourOf(Black));
        Find<TColourPanel>(*window, "ColorTwoSet")->SetColour(ColourOf(White));
        Find<TColourPanel>(*window, "ColorThreeSet")->SetColour(ColourOf(Red));
        Find<QComboBox>(*window, "FadeDirCombo")->setCurrentIndex(direction);
        const QImage shown = window->grab().toImage();

        // The colour the fade ends on: with one colour it runs from black to black, with two from
        // black to white, with three from black through white to red.
        const TColorBytes last = colours == 1 ? Black : colours == 2 ? White : Red;
        const bool vertical = direction == 0;
        // One entry for each pixel line: 430 rows going down or 620 columns going across. The
        // largest position tested, 429, is the last row.
        const std::vector<TColorBytes> lines =
            FadeLines(colours == 3, Black, White, last, uint16_t(vertical ? 430 : 620));
        // Places no control covers: the left margin going down, the bottom strip going across.
        for (int at : {0, 100, 300, 429}) {
            // The position along the fade is y going down and x going across, and it is also the
            // index of the expected line.
            const QPoint point = vertical ? QPoint(3, at) : QPoint(at, 428);
            QCOMPARE(shown.pixelColor(point), ColourOf(lines[size_t(at)]));
        }
        // The controls stay opaque over it.
        const QPoint inList =
            Find<TListBox>(*window, "PokemonList")->geometry().bottomLeft() + QPoint(20, -3);
        // With a single creature in the list, the place three pixels above its lower edge holds no
        // entry and shows the plain background colour.
        QCOMPARE(shown.pixelColor(inList),
                 Find<TListBox>(*window, "PokemonList")->palette().color(QPalette::Base));
    }

    void choosingAColourRepaintsAndTheChooserRemembersIt() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(25, "Pikachu")});
        auto window = StartFaunalog(folder);
        const QColor before = Find<TColourPanel>(*window, "ColorOneSet")->Colour();
        PaintCounter paints(window.get());
        QColor startedWith;

        // First round, cancelled: the chooser starts at black, since no colour has been chosen
        // yet, and the panel must keep its colour.
        AnswerColourChooser(window.get(), std::nullopt, &startedWith);
        QTest::mouseClick(Find<TColourPanel>(*window, "ColorOneSet"), Qt::LeftButton);
        QCOMPARE(startedWith, QColor(Qt::black));
        QCOMPARE(Find<TColourPanel>(*window, "ColorOneSet")->Colour(), before);
        QVERIFY(paints.Count > 0);  // repainted although cancelled

        // Second round, accepted: the panel takes the colour, which also becomes the start of the
        // next chooser.
        AnswerColourChooser(window.get(), QColor(10, 20, 30), &startedWith);
        QTest::mouseClick(Find<TColourPanel>(*window, "ColorOneSet"), Qt::LeftButton);
        QCOMPARE(Find<TColourPanel>(*window, "ColorOneSet")->Colour(), QColor(10, 20, 30));

        // The next choice starts from the colour last chosen, not from the panel's colour.
        AnswerColourChooser(window.get(), std::nullopt, &startedWith);
        // The second panel belongs to the choice of two colours, so that is checked before the
        // panel is clicked.
        Find<QRadioButton>(*window, "TwoColour")->setChecked(true);
        QTest::mouseClick(Find<TColourPanel>(*window, "ColorTwoSet"), Qt::LeftButton);
        // The colour was chosen on the first panel and turns up in the chooser of the second, so
        // the memory is shared between panels.
        QCOMPARE(startedWith, QColor(10, 20, 30));
    }

    void aDisabledPanelTakesNoClicks() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(25, "Pikachu")});
        auto window = StartFaunalog(folder);
        QVERIFY(Find<QRadioButton>(*window, "OneColour")->isChecked());
        // Green serves as a marker: only an opened chooser would overwrite it.
        QColor startedWith(Qt::green);
        AnswerColourChooser(window.get(), std::nullopt, &startedWith);
        QTest::mouseClick(Find<TColourPanel>(*window, "ColorThreeSet"), Qt::LeftButton);
        // Gives the watcher, which looks every 5 ms, time to find a chooser that opens late.
        QTest::qWait(50);
        QCOMPARE(startedWith, QColor(Qt::green));  // no chooser was opened
    }

    // The "enter" column picks the way in: true types the text and presses Enter, false sets it
    // and clicks the button.
    void comparingByNumberOrName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("compared");  // empty: the chart stays empty
        QTest::addColumn<QString>("said");      // what a box says, if one is shown
        QTest::newRow("number and Enter") << "25" << true << "Pikachu"
                                          << "";
        QTest::newRow("leading zero") << "025" << false << "Pikachu"
                                      << "";
        // The dollar sign marks a hexadecimal number: $19 is 16 + 9 = 25, Pikachu's number.
        QTest::newRow("hexadecimal") << "$19" << false << "Pikachu"
                                     << "";
        QTest::newRow("name") << "Pikachu" << true << "Pikachu"
                              << "";
        QTest::newRow("name in another case") << "pikachu" << true << "Pikachu"
                                              << "";
        QTest::newRow("name with a blank") << "Mr. Mime" << false << "Mr. Mime"
                                           << "";
        // One letter too many is close enough for a suggestion, but the comparison is not made:
        // the chart stays empty.
        QTest::newRow("a name nearly right")
            << "Pikachuu" << true << ""
            << QString::fromUtf8("No Pokémon is named \"Pikachuu\". Did you mean Pikachu?");
        QTest::newRow("a name far from any")
            << "Zubat" << false << "" << QString::fromUtf8("No Pokémon is named \"Zubat\".");
        // A number without a creature leaves the chart empty without a message, unlike an unknown
        // name.
        QTest::newRow("no such number") << "300" << true << ""
                                        << "";
        QTest::newRow("nothing") << "" << false << ""
                                 << "";
    }

    void comparingByNumberOrName() {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, compared);
        QFETCH(QString, said);
        TestDataFolder folder;
        TPokemonRecord pikachu = MakeCreature(25, "Pikachu");
        pikachu.StatSpeed = 6;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur"), pikachu, MakeCreature(122, "Mr. Mime")});
        auto window = StartFaunalog(folder);
        Find<TPageControl>(*window, "PageControl")
            ->setCurrentWidget(Find<TPageMadeWhenShown>(*window, "Page6"));
        // Created before the text is entered, so that a box opened by Enter or by the button is
        // recorded.
        ModalBoxWatcher boxes;
        if (enter) {
            QTest::keyClicks(Find<QLineEdit>(*window, "CompareEdit"), typed);
            QTest::keyClick(Find<QLineEdit>(*window, "CompareEdit"), Qt::Key_Return);
        } else {
            Find<QLineEdit>(*window, "CompareEdit")->setText(typed);
            QTest::mouseClick(Find<QPushButton>(*window, "CompareButton"), Qt::LeftButton);
        }
        QCOMPARE(Find<QLineEdit>(*window, "CompareEdit")->text(),
                 typed);  // Enter leaves the text as it was
        const QStringList title =
            compared.isEmpty() ? QStringList()
                               : QStringList{QString::fromUtf8("Pokémon Stats for ") + compared};
        QCOMPARE(Find<TRatingsChart>(*window, "CompareChart")->TitleLines(), title);
        // Five bars, one for each rating: hit points, attack, defence, speed and special.
        QCOMPARE(Find<TRatingsChart>(*window, "CompareChart")->BarCount(),
                 compared.isEmpty() ? 0 : 5);
        // The whole list is compared, so an unexpected box fails the row just as a missing one
        // does.
        QCOMPARE(boxes.Texts, said.isEmpty() ? QStringList() : QStringList(said));
    }

    // Blanks at the end are dropped both when typed and when set from code. A typed blank is at
    // the end at the moment it arrives, while one set together with the text after it, as in "Mr.
    // Mime", stays.
    void aBlankCannotEndTheComparedText() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(25, "Pikachu")});
        auto window = StartFaunalog(folder);
        QTest::keyClicks(Find<QLineEdit>(*window, "CompareEdit"), "Mr ");
        QCOMPARE(Find<QLineEdit>(*window, "CompareEdit")->text(), QString("Mr"));
        Find<QLineEdit>(*window, "CompareEdit")->setText("Mr.   ");
        QCOMPARE(Find<QLineEdit>(*window, "CompareEdit")->text(), QString("Mr."));
    }

    void showingACreatureClearsTheComparison() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
        auto window = StartFaunalog(folder);
        Find<QLineEdit>(*window, "CompareEdit")->setText("25");
        QTest::mouseClick(Find<QPushButton>(*window, "CompareButton"), Qt::LeftButton);
        // Proves that the comparison was really there; otherwise the empty chart below would show
        // nothing.
        QCOMPARE(Find<TRatingsChart>(*window, "CompareChart")->BarCount(), 5);
        // Choosing another creature empties both the chart and the edit box, so no old comparison
        // stands beside the new creature.
        ClickEntry(*window, "001");
        QCOMPARE(Find<TRatingsChart>(*window, "CompareChart")->BarCount(), 0);
        QCOMPARE(Find<QLineEdit>(*window, "CompareEdit")->text(), QString());
    }
};

QTEST_MAIN(FadeAndCompareTest)
#include "FadeAndCompareTest.moc"
