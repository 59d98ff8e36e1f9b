/*
 * Drives the program's main window as a user would and checks what it shows and what it leaves on
 * disk. A test typically fills its own TestDataFolder with records, pictures or sounds, starts the
 * window on it with StartFaunalog, clicks a list entry and then looks up controls by object name
 * to compare their contents. The order matters: files must be in place before the step that reads
 * them, and a ModalBoxWatcher must exist before the step that may raise a message. Slots ending in
 * _data supply the rows that the slot of the same name fetches and runs once per row.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QSoundEffect>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"
#include "data/Windows1252.h"
#include "main/Faunalog_Main.h"
#include "widgets/LinkLabel.h"
#include "widgets/ListBox.h"
#include "widgets/PictureBox.h"
#include "widgets/RatingsChart.h"
#include "widgets/StringGrid.h"

// QTest::addColumn and QFETCH carry values through QVariant, which needs these vector types
// declared as metatypes. The macro specialises a Qt template, so it has to stay outside the
// namespaces and ahead of the first use.
Q_DECLARE_METATYPE(std::vector<TAttackEntry>)
Q_DECLARE_METATYPE(std::vector<TMachineEntry>)

namespace {

// The arguments follow the order of the record's fields, name first. The attack grid shows the two
// levels first, so Attack("Growl", "Normal", "1", "") appears there as "L 1|L |Growl|Normal".
TAttackEntry Attack(const char* name, const char* type, const char* levelRB, const char* levelY) {
    return {name, type, levelRB, levelY};
}

// The order here matches the machine grids' columns: number, name, type.
TMachineEntry Machine(const char* number, const char* name, const char* type) {
    return {number, name, type};
}

// Saves a plain red picture under the data folder. The QVERIFY calls inside return from this
// helper only: a failed save marks the running test as failed, but the caller still goes on to its
// next line.
void WriteJpeg(const TestDataFolder& folder, const std::string& name, int width, int height,
               QImage::Format format = QImage::Format_RGB32) {
    QImage picture(width, height, format);
    // The red value of 200 matters to pictureIsShownOnlyWhenItIsAJpeg, which expects more than 150
    // after JPEG compression and drawing. Lowering it here would break that check.
    picture.fill(QColor(200, 40, 40));
    const std::string path = (folder.Path() / name).string();
    // QImage::save does not create folders, so the parent, such as Images, has to be made first.
    QDir().mkpath(QString::fromStdString((folder.Path() / name).parent_path().string()));
    QVERIFY(picture.save(QString::fromStdString(path), "JPG"));
}

}  // namespace

// Stands in for the desktop's own URL handling. QDesktopServices delivers a URL by calling a named
// slot on a QObject, which is why this is a QObject with a slot and not a plain function.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // Keeps the URLs in the order they were opened, repeats included, so a link opened twice would
    // fail a comparison with a one-element list.
    QList<QUrl> Opened;
  public slots:
    // The test registers this slot by the string "Open", so renaming it compiles but no longer
    // catches anything.
    void Open(const QUrl& url) { Opened << url; }
};

// Qt Test runs each private slot as one test, in the order declared. Each test builds its own
// folder and window, so none depends on what an earlier one left behind.
class FaunalogMainTest : public QObject {
    Q_OBJECT
  public:
    // Qt Test calls initMain before it creates the application object. Redirecting the settings
    // this early means that nothing built later can read or write the user's own.
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    // Showing a creature enables its Caught box exactly when it is seen: a caught creature
    // can be let go without unticking Seen, an unseen one cannot be caught.
    void theCaughtBoxIsEnabledExactlyForASeenCreature() {
        TestDataFolder folder;
        TPokemonRecord caught = MakeCreature(25, "Pikachu");
        caught.Seen = caught.Caught = 1;
        TPokemonRecord seen = MakeCreature(7, "Squirtle");
        seen.Seen = 1;
        // The caught creature is written last, which is why the checks at the end read index 2 of
        // the records.
        folder.WriteRecords({MakeCreature(1, "Bulbasaur"), seen, caught});
        auto window = StartFaunalog(folder);
        auto* caughtBox = Find<QCheckBox>(*window, "CaughtCheck");
        // The whole file is kept as bytes, so a rewrite that changed even a field this test does
        // not look at would show.
        const std::string before = folder.ReadFile("Data.JLD");
        // Entry 001 comes twice, after a caught and after a seen creature, so the box has to go
        // from enabled to disabled both times and cannot pass by keeping an earlier state.
        for (const auto& [entry, enabled] : {std::pair{"025", true}, std::pair{"001", false},
                                             std::pair{"007", true}, std::pair{"001", false}}) {
            ClickEntry(*window, entry);
            QCOMPARE(caughtBox->isEnabled(), enabled);
        }
        QVERIFY(folder.ReadFile("Data.JLD") == before);  // showing writes nothing
        ClickEntry(*window, "025");
        // A real mouse click is used because a disabled box ignores it; setting the state from
        // code would work either way and prove less.
        QTest::mouseClick(caughtBox, Qt::LeftButton);
        // The records are read back from disk, so this checks that unticking was saved at once and
        // that Seen kept its value.
        QCOMPARE(folder.ReadRecords()[2].Caught, uint8_t(0));
        QCOMPARE(folder.ReadRecords()[2].Seen, uint8_t(1));
    }

    // The machines and attacks grids of each creature start at their first row, however far
    // the previous creature's were scrolled.
    void eachCreatureShowsItsGridsFromTheTop() {
        TestDataFolder folder;
        std::vector<TPokemonRecord> records;
        for (const uint16_t number : {1, 2}) {
            TPokemonRecord record = MakeCreature(number, "Many" + std::to_string(number));
            // Filling each slot makes the grids taller than their view; with only a few rows there
            // would be nothing to scroll.
            for (size_t slot = 0; slot < record.TMs.size(); ++slot) {
                record.TMs[slot] = {"TM" + std::to_string(slot + 1), "Move", "Normal"};
            }
            for (size_t slot = 0; slot < record.Attacks.size(); ++slot) {
                record.Attacks[slot] = {"Move", "Normal", std::to_string(slot + 1), ""};
            }
            records.push_back(record);
        }
        folder.WriteRecords(records);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "001");
        // The pointers are taken once and used again after the second click, so the test also
        // relies on the grids being refilled and not replaced.
        const std::vector<TStringGrid*> grids = {Find<TStringGrid>(*window, "TMGrid"),
                                                 Find<TStringGrid>(*window, "AttackGrid")};
        for (TStringGrid* grid : grids) {
            grid->scrollToBottom();
            // Proves that the grid really scrolled. Without this, the later comparison with 0
            // would also pass for a grid that never moved.
            QVERIFY(grid->verticalScrollBar()->value() > 0);
        }
        ClickEntry(*window, "002");
        for (TStringGrid* grid : grids) {
            QCOMPARE(grid->verticalScrollBar()->value(), 0);
        }
    }

    // Each game's caption on the locations page can be read: its colour reaches at least 3:1
    // against the page it is drawn on.
    void gameCaptionsAreReadableOnTheirPage() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur")});
        auto window = StartFaunalog(folder);
        // The page makes its controls when it is first shown, and a label must be laid out to be
        // grabbed as the user sees it, so the page is brought to the front first.
        Find<TPageControl>(*window, "PageControl")
            ->setCurrentWidget(Find<TPageMadeWhenShown>(*window, "Page2"));
        // Relative luminance as the web accessibility guidelines define it: each sRGB channel is
        // made linear, then the three are weighted. The weights add up to 1, so white gives 1 and
        // black gives 0.
        const auto luminance = [](const QColor& colour) {
            const auto channel = [](double c) {
                // Dark channels use the straight part of the sRGB curve and the rest use the power
                // part. A channel of 0.02 gives 0.02 / 12.92, about 0.0015, while 0.5 gives about
                // 0.214.
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
                   0.0722 * channel(colour.blueF());
        };
        for (const char* name :
             {"RedLabel", "BlueLabel", "YellowLabel", "GoldLabel", "SilverLabel"}) {
            // As drawn: the page's colour in the corner, the text's in the pixel farthest from it.
            const QImage drawn = Find<QLabel>(*window, name)->grab().toImage();
            // The corner pixel is taken as background, which holds as long as no letter reaches
            // the label's top left corner.
            const QColor page = drawn.pixelColor(0, 0);
            QColor text = page;
            // Sum of the channel differences from the page colour. It is 0 for the page itself and
            // largest for the core of a letter, so the blended pixels at the letters' edges lose
            // to it.
            const auto distance = [&page](const QColor& c) {
                return std::abs(c.red() - page.red()) + std::abs(c.green() - page.green()) +
                       std::abs(c.blue() - page.blue());
            };
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    // The search starts with the text equal to the page, at distance 0. A label
                    // that drew nothing therefore ends with two equal colours, a contrast of 1:1,
                    // and fails.
                    if (distance(drawn.pixelColor(x, y)) > distance(text)) {
                        text = drawn.pixelColor(x, y);
                    }
                }
            }
            // Ordering the two by luminance keeps the ratio at 1 or more whether the text is
            // lighter or darker than the page.
            const double lighter = std::max(luminance(text), luminance(page));
            const double darker = std::min(luminance(text), luminance(page));
            // Adding 0.05 keeps the division defined for black. White on black gives 1.05 / 0.05 =
            // 21, the highest ratio possible.
            const double contrast = (lighter + 0.05) / (darker + 0.05);
            QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                                     .arg(name, text.name(), page.name())
                                                     .arg(contrast)));
        }
    }

    // The records are stored as 150, 25, 1 and expected as 1, 25, 150, so the order must come from
    // sorting and not from the file. Number 25 is both seen and caught and shows only C: the
    // caught mark takes precedence over S.
    void startupListsEveryCreatureSortedWithItsMark() {
        TestDataFolder folder;
        TPokemonRecord caught = MakeCreature(25, "Pikachu");
        caught.Seen = caught.Caught = 1;
        TPokemonRecord seen = MakeCreature(1, "Bulbasaur");
        seen.Seen = 1;
        folder.WriteRecords({MakeCreature(150, "Mewtwo"), caught, seen});
        auto window = StartFaunalog(folder);
        QCOMPARE(ListTexts(Find<TListBox>(*window, "PokemonList")),
                 QStringList({"001 - Bulbasaur   S", "025 - Pikachu   C", "150 - Mewtwo"}));
        // The updating state must be over once start-up ends; the tests that show a record or fail
        // to read one check the same afterwards.
        QVERIFY(!window->IsUpdating());
        // Start-up fills the list but selects nobody, so the fields are blank, the type boxes have
        // no selection (index -1) and Caught cannot be ticked.
        QCOMPARE(Find<QLineEdit>(*window, "Number")->text(), QString());
        QCOMPARE(Find<QComboBox>(*window, "Type1")->currentIndex(), -1);
        QCOMPARE(Find<QComboBox>(*window, "Type2")->currentIndex(), -1);
        QVERIFY(!Find<QCheckBox>(*window, "CaughtCheck")->isEnabled());
        QVERIFY(Find<QPushButton>(*window, "TypInfoButton")->isVisible());
        QCOMPARE(Find<TPageControl>(*window, "PageControl")->currentWidget(),
                 Find<QWidget>(*window, "Page1"));
        QCOMPARE(Find<TRatingsChart>(*window, "CurrentStatsChart")->TitleLines(), QStringList());
    }

    void startupWithoutDataFileReportsItAndGoesOn() {
        TestDataFolder folder;
        // The message comes up while the window is starting, so the watcher has to exist before
        // StartFaunalog is called.
        ModalBoxWatcher boxes;
        auto window = StartFaunalog(folder);
        QCOMPARE(boxes.Texts, QStringList{"The Program could not Find the Data File !!"});
        QCOMPARE(boxes.Captions, QStringList{"Error"});
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->count(), 0);
        // Reporting the missing file must not create it.
        QVERIFY(!std::filesystem::exists(folder.DataFile()));
        QVERIFY(!window->IsUpdating());
        // The grid's headings do not depend on data, so they are there even when no record could
        // be read.
        QCOMPARE(Find<TStringGrid>(*window, "AttackGrid")->Cell(2, 0), QString("Name"));
    }

    void clickShowsTheWholeRecord() {
        TestDataFolder folder;
        TPokemonRecord r = MakeCreature(25, "Pikachu", "Electric", "None");
        r.Height = "1'04\"";
        r.Weight = 13.2;
        r.DescriptionRB = "A mouse that stores electricity in its cheeks.";
        r.DescriptionY = "It follows its trainer around.";
        r.LocationRed = "Viridian Forest";
        // The letter R is shown as "Rare - " before the place, while a digit is shown as a count:
        // '2' with "Route 02" becomes "Only 2 - Route 02".
        r.RarityRed = 'R';
        r.LocationGold = "Route 02";
        r.RarityGold = '2';
        // An evolution is stored as name and then level, but listed the other way round behind an
        // L: {"Raichu", "TS"} becomes "L TS, Raichu".
        r.Evolutions[0] = {"Pikachu", "NA"};
        r.Evolutions[1] = {"Raichu", "TS"};
        r.StatHP = 2;
        r.StatSpeed = 6;
        r.Seen = 1;
        // The record holds Windows line ends, while the memo reports a single newline; the checks
        // below compare both the text and the number of lines.
        r.Notes = "Line one\r\nLine two";
        folder.WriteRecords({MakeCreature(1, "Bulbasaur"), r});
        // Picture and cry are found by the three-digit number, 025 for creature 25, and have to be
        // on disk before the entry is clicked.
        WriteJpeg(folder, "Images/025.JPG", 120, 90);
        folder.WriteFile("Sounds/025.WAV", WaveBytes());
        auto window = StartFaunalog(folder);

        ClickEntry(*window, "025");
        QCOMPARE(Find<QLineEdit>(*window, "Number")->text(), QString("025"));
        // A cursor at 0 makes a field show its text from the start, even when the text is longer
        // than the field.
        QCOMPARE(Find<QLineEdit>(*window, "Number")->cursorPosition(), 0);
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Pikachu"));
        QCOMPARE(Find<QComboBox>(*window, "Type1")->currentText(), QString("Electric"));
        QCOMPARE(Find<QComboBox>(*window, "Type2")->currentText(), QString("None"));
        QCOMPARE(Find<QLineEdit>(*window, "HeightData")->text(), QString("1'04\""));
        QCOMPARE(Find<QLineEdit>(*window, "Weight")->text(), QString("13.2 lb"));
        QCOMPARE(Find<QPlainTextEdit>(*window, "RBInfoMemo")->toPlainText(),
                 QString::fromStdString(r.DescriptionRB));
        QCOMPARE(Find<QPlainTextEdit>(*window, "YInfoMemo")->toPlainText(),
                 QString::fromStdString(r.DescriptionY));
        QCOMPARE(Find<QPlainTextEdit>(*window, "Red")->toPlainText(),
                 QString("Rare - Viridian Forest"));
        QCOMPARE(Find<QPlainTextEdit>(*window, "Gold")->toPlainText(),
                 QString("Only 2 - Route 02"));
        // Nothing was set for Blue in this record, and the memo stays empty instead of showing a
        // rarity prefix with no place behind it.
        QCOMPARE(Find<QPlainTextEdit>(*window, "Blue")->toPlainText(), QString());
        QVERIFY(Find<QCheckBox>(*window, "SeenCheck")->isChecked());
        QVERIFY(!Find<QCheckBox>(*window, "CaughtCheck")->isChecked());
        QCOMPARE(ListTexts(Find<TListBox>(*window, "EvolutionList")),
                 QStringList({"L NA, Pikachu", "L TS, Raichu"}));
        QCOMPARE(Find<QPlainTextEdit>(*window, "Notes")->toPlainText(),
                 QString("Line one\nLine two"));
        // Two blocks show that the pair of characters \r\n counted as one line break; taking each
        // as its own break would give three.
        QCOMPARE(Find<QPlainTextEdit>(*window, "Notes")->document()->blockCount(), 2);
        QCOMPARE(Find<TRatingsChart>(*window, "CurrentStatsChart")->TitleLines(),
                 QStringList{QString::fromUtf8("Pokémon Stats for Pikachu")});
        QCOMPARE(Find<TRatingsChart>(*window, "CurrentStatsChart")->BarCount(), 5);
        QCOMPARE(Find<TPictureBox>(*window, "PokemonImage")->Picture().size(), QSize(120, 90));
        // The cry is loaded as soon as the creature is shown, ready for a later click on the
        // picture.
        QCOMPARE(window->Cry().source(), QUrl::fromLocalFile(QString::fromStdString(
                                             (folder.Path() / "Sounds/025.WAV").string())));
        QVERIFY(!window->IsUpdating());
    }

    // Pages 2, 3, 4 and 6 are hidden at start-up and make their controls when first shown:
    // each then shows the creature on display, and every creature shown after it.
    void pagesShownLaterShowTheCreatureOnDisplay() {
        TestDataFolder folder;
        TPokemonRecord bulbasaur = MakeCreature(1, "Bulbasaur");
        bulbasaur.LocationRed = "Pallet Town";
        bulbasaur.RarityRed = 'R';
        bulbasaur.Evolutions[0] = {"Ivysaur", "16"};
        bulbasaur.Notes = "Stored note";
        bulbasaur.Attacks[0] = Attack("Tackle", "Normal", "1", "1");
        TPokemonRecord pikachu = MakeCreature(25, "Pikachu");
        pikachu.LocationRed = "Viridian Forest";
        pikachu.RarityRed = 'R';
        folder.WriteRecords({bulbasaur, pikachu});
        // Passing false leaves the later pages unmade, which the loop below confirms. Tests that
        // use the default look up controls on those pages without showing them first.
        auto window = StartFaunalog(folder, false);
        for (QWidget* page : {Find<TPageMadeWhenShown>(*window, "Page2"),
                              Find<TPageMadeWhenShown>(*window, "Page3"),
                              Find<TPageMadeWhenShown>(*window, "Page4"),
                              Find<TPageMadeWhenShown>(*window, "Page6")}) {
            QVERIFY2(page->findChildren<QWidget*>().isEmpty(), qPrintable(page->objectName()));
        }

        ClickEntry(*window, "025");
        Find<TPageControl>(*window, "PageControl")
            ->setCurrentWidget(Find<TPageMadeWhenShown>(*window, "Page2"));
        // This pointer is kept until the end of the test, where it shows that the page still has
        // the same control.
        QPlainTextEdit* red = Find<QPlainTextEdit>(*window, "Red");
        QCOMPARE(red->toPlainText(), QString("Rare - Viridian Forest"));
        QVERIFY(red->isVisible());
        // Showing one page must not make the others.
        QVERIFY(Find<TPageMadeWhenShown>(*window, "Page4")->findChildren<QWidget*>().isEmpty());

        // Page2 already has its controls and Page4 does not, so this click covers both ways of
        // filling a page: Page2 is updated now, Page4 fills in with creature 001 when it is made
        // below.
        ClickEntry(*window, "001");
        QCOMPARE(Find<QPlainTextEdit>(*window, "Red")->toPlainText(),
                 QString("Rare - Pallet Town"));
        Find<TPageControl>(*window, "PageControl")
            ->setCurrentWidget(Find<TPageMadeWhenShown>(*window, "Page4"));
        QCOMPARE(ListTexts(Find<TListBox>(*window, "EvolutionList")),
                 QStringList({"L 16, Ivysaur"}));
        QCOMPARE(Find<QPlainTextEdit>(*window, "Notes")->toPlainText(), QString("Stored note"));
        QCOMPARE(Find<TStringGrid>(*window, "AttackGrid")->Cell(2, 1), QString("Tackle"));
        Find<TPageControl>(*window, "PageControl")
            ->setCurrentWidget(Find<TPageMadeWhenShown>(*window, "Page6"));
        QCOMPARE(Find<TRatingsChart>(*window, "CurrentStatsChart")->TitleLines(),
                 QStringList{QString::fromUtf8("Pokémon Stats for Bulbasaur")});
        // Page3 was never shown, so it is still empty after two creatures and three other pages.
        QVERIFY(Find<TPageMadeWhenShown>(*window, "Page3")->findChildren<QWidget*>().isEmpty());

        // A page shown again keeps its controls.
        Find<TPageControl>(*window, "PageControl")
            ->setCurrentWidget(Find<TPageMadeWhenShown>(*window, "Page2"));
        QCOMPARE(Find<QPlainTextEdit>(*window, "Red"), red);
        // Five memos, one for each game. Making the controls a second time would give ten, even if
        // the lookup by name still found the first one.
        QCOMPARE(Find<TPageMadeWhenShown>(*window, "Page2")->findChildren<QPlainTextEdit*>().size(),
                 5);
    }

    // The buttons of the map, the attack table and the legend are made with their pages,
    // after the windows were attached.
    void windowButtonsOnPagesMadeLaterShowTheirWindows() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur")});
        auto window = StartFaunalog(folder, false);
        QWidget map;
        // Only the map is named here, so the other windows stay unset. Their buttons, checked
        // further down, must then be disabled.
        window->AttachWindows({.MapForm = &map});
        Find<TPageControl>(*window, "PageControl")
            ->setCurrentWidget(Find<TPageMadeWhenShown>(*window, "Page2"));
        // The button did not exist when the window was attached, so its enabled state has to come
        // from what the main window remembered.
        QVERIFY(Find<QPushButton>(*window, "MapButton")->isEnabled());
        QTest::mouseClick(Find<QPushButton>(*window, "MapButton"), Qt::LeftButton);
        QVERIFY(map.isVisible());
        Find<TPageControl>(*window, "PageControl")
            ->setCurrentWidget(Find<TPageMadeWhenShown>(*window, "Page4"));
        QVERIFY(!Find<QPushButton>(*window, "AttackInfo")->isEnabled());
        QVERIFY(!Find<QPushButton>(*window, "LegendButton")->isEnabled());
    }

    // Weak/Strong gives the type chart every creature of the data file and the number of the
    // one on display, then opens it; without a data file it says so and opens it all the same.
    void weakStrongGivesTheTypeChartTheCreatures() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur", "Grass", "Poison"),
                             MakeCreature(81, "Magnemite", "Electric", "Steel")});
        auto window = StartFaunalog(folder);
        QDialog chart;
        window->AttachWindows({.TypeInfoForm = &chart});
        std::vector<TCreatureTypes> given;
        // Starts at 0 and not at nullopt, so the first comparison with nullopt can pass only if
        // the signal really delivered it.
        std::optional<uint16_t> shown = 0;
        // The signal has to arrive before the dialog is visible, so that the chart already has its
        // creatures when it opens. The lambda also records what was passed, for the checks after
        // each opening.
        connect(window.get(), &TFaunalog::TypeChartOpening, this,
                [&](const std::vector<TCreatureTypes>& creatures, std::optional<uint16_t> number) {
                    QVERIFY(!chart.isVisible());
                    given = creatures;
                    shown = number;
                });
        // Closes the chart once it is open, and notes how often it was.
        int openings = 0;
        // The dialog is opened from within click(), which may not return until it is closed. A
        // timer still runs in the dialog's own event loop, so it can close the chart from there.
        QTimer closer;
        connect(&closer, &QTimer::timeout, &chart, [&] {
            if (chart.isVisible()) {
                ++openings;
                chart.reject();
            }
        });
        closer.start(5);
        const auto open = [&] { Find<QPushButton>(*window, "TypInfoButton")->click(); };
        // No creature has been selected yet, so the chart gets the full list but no number.
        open();
        const std::vector<TCreatureTypes> both = {{1, "Bulbasaur", "Grass", "Poison"},
                                                  {81, "Magnemite", "Electric", "Steel"}};
        QVERIFY(given == both);
        QCOMPARE(shown, std::nullopt);
        ClickEntry(*window, "081");
        open();
        QVERIFY(given == both);
        QCOMPARE(shown, std::optional<uint16_t>(81));

        // The list was already read twice by now. Removing the file shows that each opening reads
        // it again instead of reusing an earlier list.
        std::filesystem::remove(folder.DataFile());
        ModalBoxWatcher boxes;
        open();
        QCOMPARE(boxes.Texts, QStringList{"The Program could not Find the Data File !!"});
        // The list is now empty while the number is still 81, because the number comes from the
        // creature on display and not from the file.
        QVERIFY(given.empty());
        QCOMPARE(shown, std::optional<uint16_t>(81));
        // Each opening counts once: reject() hides the dialog, so the next tick of the timer finds
        // it closed. The third one proves that the missing file did not stop the chart.
        QCOMPARE(openings, 3);
    }

    void attackGridShapes_data() {
        QTest::addColumn<std::vector<TAttackEntry>>("attacks");
        QTest::addColumn<QStringList>("rows");  // rows 1 and on, cells joined with "|"
        // With no attacks the grid keeps one blank row under its headings; four empty cells joined
        // give three bars.
        QTest::newRow("no attacks") << std::vector<TAttackEntry>{} << QStringList{"|||"};
        // The L prefix is shown even without a level, so Growl, which has none for Yellow, gives
        // "L " in the second column.
        QTest::newRow("three attacks")
            << std::vector<TAttackEntry>{Attack("Thundershock", "Electric", "1", "1"),
                                         Attack("Growl", "Normal", "1", ""),
                                         Attack("Thunder Wave", "Electric", "9", "6")}
            << QStringList{"L 1|L 1|Thundershock|Electric", "L 1|L |Growl|Normal",
                           "L 9|L 6|Thunder Wave|Electric"};
    }

    void attackGridShapes() {
        QFETCH(std::vector<TAttackEntry>, attacks);
        QFETCH(QStringList, rows);
        TestDataFolder folder;
        TPokemonRecord r = MakeCreature(25, "Pikachu");
        // The attacks overwrite the first slots of the record's fixed list and the rest stay as
        // MakeCreature left them. A data row must not hold more attacks than the record has slots.
        std::copy(attacks.begin(), attacks.end(), r.Attacks.begin());
        folder.WriteRecords({r});
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "025");
        TStringGrid* grid = Find<TStringGrid>(*window, "AttackGrid");
        // Row 0 holds the headings, so three attacks need four rows, and grid row 1 is compared
        // with rows[0].
        QCOMPARE(grid->RowCount(), int(rows.size()) + 1);
        QCOMPARE(grid->Cell(0, 0), QString("R & B"));
        for (int row = 1; row < grid->RowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < 4; ++col) {
                cells << grid->Cell(col, row);
            }
            QCOMPARE(cells.join('|'), rows[row - 1]);
        }
    }

    void machineGridShapes_data() {
        QTest::addColumn<std::vector<TMachineEntry>>("machines");
        QTest::addColumn<std::vector<TMachineEntry>>("yellow");
        QTest::addColumn<QStringList>("rows");
        const TMachineEntry thunder = Machine("TM24", "Thunderbolt", "Electric");
        const TMachineEntry flash = Machine("HM05", "Flash", "Normal");
        // The line that introduces the Yellow machines is there even when neither list has an
        // entry.
        QTest::newRow("nothing") << std::vector<TMachineEntry>{} << std::vector<TMachineEntry>{}
                                 << QStringList{"|Yellow Tm's|"};
        QTest::newRow("one Yellow machine only")
            << std::vector<TMachineEntry>{} << std::vector<TMachineEntry>{thunder}
            << QStringList{"|Yellow Tm's|", "TM24|Thunderbolt|Electric"};
        // The other games' machines come first, then the dividing line, then Yellow's: two plus
        // one plus one gives four rows under the headings.
        QTest::newRow("two machines and one Yellow")
            << std::vector<TMachineEntry>{Machine("TM01", "Mega Punch", "Normal"), flash}
            << std::vector<TMachineEntry>{thunder}
            << QStringList{"TM01|Mega Punch|Normal", "HM05|Flash|Normal", "|Yellow Tm's|",
                           "TM24|Thunderbolt|Electric"};
    }

    void machineGridShapes() {
        QFETCH(std::vector<TMachineEntry>, machines);
        QFETCH(std::vector<TMachineEntry>, yellow);
        QFETCH(QStringList, rows);
        TestDataFolder folder;
        TPokemonRecord r = MakeCreature(25, "Pikachu");
        // The same entries go into the TM and the HM lists, so one table of expected rows serves
        // both grids. Numbers such as TM24 in the HM grid are therefore intended.
        std::copy(machines.begin(), machines.end(), r.TMs.begin());
        std::copy(yellow.begin(), yellow.end(), r.YellowTMs.begin());
        std::copy(machines.begin(), machines.end(), r.HMs.begin());
        std::copy(yellow.begin(), yellow.end(), r.YellowHMs.begin());
        folder.WriteRecords({r});
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "025");
        for (TStringGrid* grid :
             {Find<TStringGrid>(*window, "TMGrid"), Find<TStringGrid>(*window, "HmGrid")}) {
            QStringList expected = rows;
            if (grid == Find<TStringGrid>(*window, "HmGrid")) {
                // The two grids differ only in the wording of the dividing line, so that is the
                // only text replaced.
                expected.replaceInStrings("Yellow Tm's", "Yellow Hm's");
            }
            QCOMPARE(grid->RowCount(), int(expected.size()) + 1);
            QCOMPARE(grid->Cell(0, 0), QString("No."));
            for (int row = 1; row < grid->RowCount(); ++row) {
                QCOMPARE(grid->Cell(0, row) + '|' + grid->Cell(1, row) + '|' + grid->Cell(2, row),
                         expected[row - 1]);
            }
        }
    }

    void columnWidthsOnlyGrow() {
        TestDataFolder folder;
        TPokemonRecord wide = MakeCreature(1, "Wide");
        wide.Attacks[0] = Attack("A Very Long Attack", "Electric", "5", "5");
        wide.TMs[0] = Machine("TM01", "Another Long Attack", "Psychic");
        TPokemonRecord narrow = MakeCreature(2, "Narrow");
        narrow.Attacks[0] = Attack("Cut", "Bug", "5", "5");
        narrow.TMs[0] = Machine("TM02", "Cut", "Bug");
        folder.WriteRecords({wide, narrow});
        auto window = StartFaunalog(folder);
        // Read before a creature is shown, this is the width the column starts with. The attack
        // name must be long enough to exceed it, which the first check confirms.
        const int designWidth = Find<TStringGrid>(*window, "AttackGrid")->ColWidth(2);
        ClickEntry(*window, "001");
        const int attackWidth = Find<TStringGrid>(*window, "AttackGrid")->ColWidth(2);
        const int machineWidth = Find<TStringGrid>(*window, "TMGrid")->ColWidth(1);
        QVERIFY(attackWidth > designWidth);
        const QFontMetrics metrics(Find<TStringGrid>(*window, "AttackGrid")->font());
        // The column is fitted to the longest text in the grid's own font plus 15 pixels.
        // Measuring with that font keeps the test independent of which fonts are installed.
        QCOMPARE(attackWidth, metrics.horizontalAdvance("A Very Long Attack") + 15);
        ClickEntry(*window, "002");
        // Confirms that the second creature is on display; otherwise unchanged widths would mean
        // nothing.
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Narrow"));
        QCOMPARE(Find<TStringGrid>(*window, "AttackGrid")->ColWidth(2), attackWidth);
        QCOMPARE(Find<TStringGrid>(*window, "TMGrid")->ColWidth(1), machineWidth);
    }

    void firstLetterOfTheNameIsUpperCased_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lower-case letter") << "pikachu"
                                           << "Pikachu";
        QTest::newRow("upper-case letter") << "Raichu"
                                           << "Raichu";
        // Only plain letters are raised, so a leading é stays lower case.
        QTest::newRow("accented letter stays")
            << QString::fromUtf8("élan") << QString::fromUtf8("élan");
        QTest::newRow("digit") << "2nd"
                               << "2nd";
    }

    void firstLetterOfTheNameIsUpperCased() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        TestDataFolder folder;
        // Records hold Windows-1252 text, so the UTF-8 of the test is converted first. The é is
        // the two bytes C3 A9 in UTF-8 and the single byte E9 in the record.
        folder.WriteRecords({MakeCreature(25, Utf8ToWin1252(stored.toStdString()))});
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "025");
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), shown);
        // The chart's title must use the name as shown, not as stored.
        QCOMPARE(Find<TRatingsChart>(*window, "CurrentStatsChart")->TitleLines(),
                 QStringList{QString::fromUtf8("Pokémon Stats for ") + shown});
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->count(),
                 1);  // showing a name filters nothing
    }

    void typeBoxesSelectTheStoredTypes_data() {
        QTest::addColumn<QString>("type1");
        QTest::addColumn<QString>("type2");
        QTest::addColumn<int>("index1");
        QTest::addColumn<QString>("shown2");
        QTest::newRow("single type") << "Water"
                                     << "None" << 16 << "None";
        // Types are matched without regard to letter case, and the box shows its own spelling:
        // FLYING in the record appears as Flying.
        QTest::newRow("any letter case") << "fire"
                                         << "FLYING" << 5 << "Flying";
        // A type that is not in the list clears the selection, giving index -1 and an empty text,
        // so the previous creature's type cannot remain.
        QTest::newRow("unknown types") << "Shadow"
                                       << "Sound" << -1 << "";
    }

    void typeBoxesSelectTheStoredTypes() {
        QFETCH(QString, type1);
        QFETCH(QString, type2);
        QFETCH(int, index1);
        QFETCH(QString, shown2);
        TestDataFolder folder;
        folder.WriteRecords(
            {MakeCreature(7, "Squirtle", type1.toStdString(), type2.toStdString())});
        auto window = StartFaunalog(folder);
        // None is one of the second box's own entries, so a creature with a single type selects it
        // like any other type.
        QCOMPARE(Find<QComboBox>(*window, "Type2")->itemText(11), QString("None"));
        ClickEntry(*window, "007");
        QCOMPARE(Find<QComboBox>(*window, "Type1")->currentIndex(), index1);
        QCOMPARE(Find<QComboBox>(*window, "Type2")->currentText(), shown2);
    }

    // No empty data file is made in place of a missing one: a later start would find it and
    // show an empty list without a word.
    void clickWithTheDataFileGoneSaysSoAndCreatesNothing() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(4, "Charmander")});
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "001");
        std::filesystem::remove(folder.DataFile());
        // Created only now, so it records just the message caused by the next click.
        ModalBoxWatcher boxes;
        ClickEntry(*window, "004");
        QVERIFY(!std::filesystem::exists(folder.DataFile()));
        // The failed read leaves the earlier creature on display; the form is neither cleared nor
        // half filled with the new one.
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Bulbasaur"));
        QCOMPARE(boxes.Texts, QStringList("The Program could not Find the Data File !!"));
        QVERIFY(!window->IsUpdating());
    }

    void aDataFolderDirectoryInPlaceOfTheFileIsNeverTouched() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur")});
        auto window = StartFaunalog(folder);
        std::filesystem::remove(folder.DataFile());
        // Writing a file below Data.JLD makes that name a folder. The path then exists but cannot
        // be read as the data file, so a test for mere existence would not be enough.
        folder.WriteFile("Data.JLD/keep.txt", "kept");
        ModalBoxWatcher boxes;
        ClickEntry(*window, "001");
        QCOMPARE(folder.ReadFile("Data.JLD/keep.txt"), std::string("kept"));
        QCOMPARE(boxes.Texts, QStringList("The Program could not Find the Data File !!"));
        // No creature was shown before the click, so the name is still empty.
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString());
    }

    void pictureIsShownOnlyWhenItIsAJpeg_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("jpeg") << "jpeg" << QSize(300, 280);
        QTest::newRow("not a picture") << "text" << QSize(0, 0);
        QTest::newRow("missing") << "none" << QSize(0, 0);
        QTest::newRow("folder of that name") << "folder" << QSize(0, 0);
    }

    void pictureIsShownOnlyWhenItIsAJpeg() {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(150, "Mewtwo")});
        if (kind == "jpeg") {
            WriteJpeg(folder, "images/150.jpg", 300, 280);  // found whatever the letter case
        } else if (kind == "text") {
            folder.WriteFile("Images/150.JPG", "not a picture");
        } else if (kind == "folder") {
            // Turns the picture's name into a folder, as the data file test does with Data.JLD.
            folder.WriteFile("Images/150.JPG/inside", "");
        }
        auto window = StartFaunalog(folder);
        ModalBoxWatcher boxes;
        ClickEntry(*window, "150");
        // An empty QImage has size 0 by 0, which is how the three cases without a usable picture
        // are recognised.
        QCOMPARE(Find<TPictureBox>(*window, "PokemonImage")->Picture().size(), size);
        // A missing or unreadable picture is passed over without a message, unlike a cry that
        // cannot be opened.
        QVERIFY(boxes.Texts.isEmpty());
        if (kind == "jpeg") {
            // Larger than the area: drawn at its own size, centred and cut off.
            const QImage shown = Find<TPictureBox>(*window, "PokemonImage")->grab().toImage();
            // The area is 275 by 252 and the picture 300 by 280, so 25 columns and 28 rows do not
            // fit and are cut off.
            QCOMPARE(shown.size(), QSize(275, 252));
            // The pixel at 137, 126 is the middle of the area. The corner has the same red, so the
            // picture covers the area right to its edge.
            QCOMPARE(QColor(shown.pixel(0, 0)).red(), QColor(shown.pixel(137, 126)).red());
            // Guards against both pixels being the same empty background. The picture was filled
            // with red 200, and the margin allows for JPEG loss.
            QVERIFY(QColor(shown.pixel(137, 126)).red() > 150);
        }
    }

    // A greyscale JPEG is shown in 24-bit colour all the same.
    void aGreyscaleJpegIsShownInColour() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(150, "Mewtwo")});
        // The file itself has a single grey channel, so the colour model checked below has to come
        // from a conversion on loading.
        WriteJpeg(folder, "Images/150.JPG", 60, 50, QImage::Format_Grayscale8);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "150");
        const QImage shown = Find<TPictureBox>(*window, "PokemonImage")->Picture();
        QCOMPARE(shown.size(), QSize(60, 50));
        QCOMPARE(shown.pixelFormat().colorModel(), QPixelFormat::RGB);
        QVERIFY(shown.depth() >= 24);
    }

    void aCryThatCannotBeOpenedIsReported_data() {
        QTest::addColumn<QByteArray>("cry");
        const std::string whole = WaveBytes();
        // It begins with the letters of a wave file, so looking at the first four bytes is not
        // enough to reject it.
        QTest::newRow("not a wave") << QByteArray("RIFF-not-really-a-wave");
        QTest::newRow("empty") << QByteArray();
        // Half of a good file starts correctly and then ends too soon, so the fault shows only
        // when the contents are read.
        QTest::newRow("cut off") << QByteArray::fromStdString(whole.substr(0, whole.size() / 2));
    }

    void aCryThatCannotBeOpenedIsReported() {
        QFETCH(QByteArray, cry);
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(25, "Pikachu")});
        folder.WriteFile("Sounds/025.WAV", cry.toStdString());
        auto window = StartFaunalog(folder);
        ModalBoxWatcher boxes;
        ClickEntry(*window, "025");
        // The failure may be reported only after the click has returned. This keeps the event loop
        // running and checks again until one message is there, for up to five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.Texts.size(), 1, 5000);
        QVERIFY(boxes.Texts.first().contains("025.WAV"));
        QCOMPARE(boxes.Captions.first(), QString("Error"));
        // A bad cry does not stop the rest of the record from being shown. The cry's source is
        // cleared, so a later click on the picture has nothing to play.
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Pikachu"));
        QVERIFY(window->Cry().source().isEmpty());
        QVERIFY(!window->IsUpdating());
    }

    void aPictureClickWithoutCryDoesNothing() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(25, "Pikachu"), MakeCreature(26, "Raichu")});
        folder.WriteFile("Sounds/025.WAV", WaveBytes());
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "025");
        // Creature 25 has a cry and 26 has none. Seeing the first one loaded makes the next check
        // meaningful: the old cry must be dropped, not kept for the new creature.
        QVERIFY(!window->Cry().source().isEmpty());
        ClickEntry(*window, "026");
        QVERIFY(window->Cry().source().isEmpty());
        ModalBoxWatcher boxes;
        QTest::mouseClick(Find<TPictureBox>(*window, "PokemonImage"), Qt::LeftButton);
        QVERIFY(!window->Cry().isPlaying());
        // Errors from loading a sound can arrive late, so the event loop gets 100 ms before the
        // test concludes that there was no message.
        QTest::qWait(100);
        QVERIFY(boxes.Texts.isEmpty());
    }

    void keyboardMovesShowTheRecordButCodeSelectionDoesNot() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(2, "Ivysaur")});
        auto window = StartFaunalog(folder);
        // Selects row 0 without showing its record. The key press below then moves from there to
        // row 1, so Ivysaur appears and not Bulbasaur.
        Find<TListBox>(*window, "PokemonList")->SelectFromCode(0);
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString());
        // The list takes the focus first, as it would before a user presses a key in it.
        Find<TListBox>(*window, "PokemonList")->setFocus();
        QTest::keyClick(Find<TListBox>(*window, "PokemonList"), Qt::Key_Down);
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Ivysaur"));
    }

    void smallScreensGetAMaximizedWindowWithOnlyTheSystemMenu() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur")});
        // The windows are constructed directly here and not through StartFaunalog, so the data
        // location has to be set before the first one is built.
        SetDataLocation(folder.Path());
        TFaunalog normal;
        // The width is passed in as a number, so both layouts can be tested whatever screen the
        // test runs on. At 800 the window keeps its fixed size and can be minimised but not
        // maximised.
        normal.ApplyScreenWidth(800);
        QCOMPARE(normal.size(), QSize(620, 430));
        QVERIFY(normal.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(normal.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(normal.windowState() & Qt::WindowMaximized));

        TFaunalog small;
        // At 640 the window fills the screen and loses both buttons, leaving only the system menu.
        small.ApplyScreenWidth(640);
        QVERIFY(small.windowState() & Qt::WindowMaximized);
        QVERIFY(small.windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(!(small.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(small.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void theAuthorLabelOpensOnlyAMailLink_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("mail link") << "mailto:faunalog@example.org" << true;
        QTest::newRow("web link") << "https://example.org/" << false;
        QTest::newRow("program") << "file:///bin/sh" << false;
    }

    void theAuthorLabelOpensOnlyAMailLink() {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur")});
        // The link is read from an Internet shortcut in the data folder: a section heading and a
        // URL line, with Windows line ends.
        folder.WriteFile("MAILTH~1.URL", "[InternetShortcut]\r\nURL=" + url.toStdString() + "\r\n");
        auto window = StartFaunalog(folder);
        UrlCatcher catcher;
        for (const char* scheme : {"mailto", "https", "file"}) {
            // The web and file schemes are caught as well as mailto. A link that was wrongly
            // opened then ends up in the catcher and fails the test, instead of starting a program
            // on the machine.
            QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
        }
        QTest::mouseClick(Find<TLinkLabel>(*window, "LabelName"), Qt::LeftButton);
        for (const char* scheme : {"mailto", "https", "file"}) {
            // The handlers are removed before the comparison, because a failing QCOMPARE returns
            // at once and would leave them pointing at a catcher that no longer exists.
            QDesktopServices::unsetUrlHandler(scheme);
        }
        QCOMPARE(catcher.Opened, opened ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
    }

    // Without a mail program (none answers offscreen), the address is shown instead.
    void withoutAMailProgramTheAddressIsShown() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur")});
        folder.WriteFile("MAILTH~1.URL",
                         "[InternetShortcut]\r\nURL=mailto:faunalog@example.org\r\n");
        auto window = StartFaunalog(folder);
        ModalBoxWatcher boxes;
        // No URL handler is registered in this test, so the request goes to the platform and fails
        // there. The message then shows the address without its mailto: prefix.
        QTest::mouseClick(Find<TLinkLabel>(*window, "LabelName"), Qt::LeftButton);
        QCOMPARE(boxes.Texts, QStringList("No mail program could be started. The address is: "
                                          "faunalog@example.org"));
    }

    void creditsAreFormattedAndReadOnly() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur")});
        auto window = StartFaunalog(folder);
        QTextCursor cursor(Find<QTextEdit>(*window, "CreditsRich")->document());
        // A text cursor reports the format of the character before it, so position 1 reads the
        // first character of the title.
        cursor.setPosition(1);
        QVERIFY(cursor.charFormat().fontUnderline());
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(cursor.blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // The search finds the line break before the heading. One further is the position in front
        // of the P, and two further is just behind it, where the cursor reads the format of the P.
        // With the break at index 50, the P is at 51 and the cursor goes to 52.
        const int heading =
            int(Find<QTextEdit>(*window, "CreditsRich")->toPlainText().indexOf("\nProgramming\n")) +
            2;
        cursor.setPosition(heading);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        QVERIFY(!(cursor.blockFormat().alignment() & Qt::AlignHCenter));
        QVERIFY(Find<QTextEdit>(*window, "CreditsRich")->isReadOnly());
        // A cursor at 0 means the credits are shown from their first line and not from where the
        // last text was inserted.
        QCOMPARE(Find<QTextEdit>(*window, "CreditsRich")->textCursor().position(), 0);
        // Takes the text after the Creature Data heading. If that heading is missing the result is
        // empty and the check fails, so a mention elsewhere in the credits does not count.
        const QString data =
            Find<QTextEdit>(*window, "CreditsRich")->toPlainText().section("\nCreature Data\n", 1);
        QVERIFY2(data.contains("PokeAPI") && data.contains("PokeAPI-License.txt"),
                 qPrintable(data));
    }
};

// Generates main with a full application object, which the widgets need. The .moc include after it
// is required because classes with Q_OBJECT are defined in this .cpp and not in a header.
QTEST_MAIN(FaunalogMainTest)
#include "FaunalogMainTest.moc"
