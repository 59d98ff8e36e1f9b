/*
 * Checks the world map window together with a real main window: moving over a hot spot names it in
 * the status bar, and clicking one narrows the creature list of the main window. The tests build a
 * MapFixture, which writes a data file, stores its folder in the settings and then makes the main
 * window and the map over it. Points are given in panel coordinates, and the fixture turns the map
 * to the wanted world before it moves or clicks. The settings are redirected once, before the
 * first fixture.
 */
#include <QFrame>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <memory>

#include "FindControl.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"
#include "TestSettings.h"
#include "main/Faunalog_Main.h"
#include "reference/Faunalog_Map.h"
#include "reference/HotSpot.h"
#include "reference/MapDrawing.h"
#include "widgets/ListBox.h"
#include "widgets/PictureBox.h"

namespace {

// Has to run before the main window is made, and after initMain has asked for the redirected
// settings. The sync writes the value out at once instead of leaving it to a later moment.
void SetDataLocation(const std::filesystem::path& folder) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pc_Faunalog"));
    store.setValue(QStringLiteral("Location"), QString::fromStdString(folder.string()));
    store.sync();
}

QStringList ListTexts(const TListBox* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// Fills the red and gold locations alone; the other versions keep what MakeCreature gave them, so
// a test that needs them sets them itself.
TPokemonRecord Living(uint16_t number, const std::string& name, const std::string& red,
                      const std::string& gold = {}) {
    TPokemonRecord record = MakeCreature(number, name);
    record.LocationRed = red;
    record.LocationGold = gold;
    return record;
}

// The main window over a small data file, with the map shown beside it.
struct MapFixture {
    // The order of these members matters: they are destroyed from the last to the first, so the
    // map goes before the main window it was built on, and the folder goes last.
    TestDataFolder Folder;
    std::unique_ptr<TFaunalog> Faunalog;
    std::unique_ptr<TMapForm> Map;

    MapFixture() {
        // The same place in three versions shows that a creature found several times is still
        // listed once.
        TPokemonRecord everywhere = Living(25, "Pikachu", "Viridian Forest");
        everywhere.LocationBlue = everywhere.LocationYellow = "Viridian Forest";
        // The places are picked for the search rules: "Route 102" holds the digits of Route 02,
        // "Inside mount moon" differs from "Moon" in letter case, and New Bark Town and the tower
        // are reached through other names. The seven records are also the full count that a later
        // test expects.
        Folder.WriteRecords({Living(41, "Zubat", "Mount Moon", "Route 32"), everywhere,
                             Living(16, "Pidgey", "Route 02", "Route 102"),
                             Living(19, "Rattata", "Route 01"),
                             Living(35, "Clefairy", "Inside mount moon"),
                             Living(161, "Sentret", "", "New Bark Town"),
                             Living(92, "Gastly", "Pok\xe9mon Tower")});
        SetDataLocation(Folder.Path());
        Faunalog = std::make_unique<TFaunalog>();
        Find<QPushButton>(*Faunalog, "FullListButton")
            ->setEnabled(true);  // its action belongs to the main window
        Map = std::make_unique<TMapForm>(*Faunalog);
        Map->show();
        // A constructor cannot end the test function that called it, so a failed wait is just
        // logged and the checks that follow have to show the trouble.
        if (!QTest::qWaitForWindowExposed(Map.get())) {
            qWarning("the map was not shown");
        }
    }

    QFrame* WorldPanel(TWorldMap world) const {
        return Find<QFrame>(*Map, world == TWorldMap::Old ? "OldWorldPanel" : "NewWorldPanel");
    }

    QPushButton* ChangeMapButton() const { return Find<QPushButton>(*Map, "ChangeMapButton"); }

    // The panel of that world, shown first.
    QWidget* Panel(TWorldMap world) const {
        // The button flips between the worlds, so it may be clicked only when the wrong one is up.
        // Asking for New while New is hidden compares true with false and clicks; asking again
        // compares true with true and leaves it. The map window must be visible, because a panel
        // in a hidden window counts as not visible and New would then be clicked even if it was
        // already chosen.
        if ((world == TWorldMap::New) != WorldPanel(TWorldMap::New)->isVisible()) {
            ChangeMapButton()->click();
        }
        return WorldPanel(world);
    }

    // The point is relative to the panel, not to the window, so the tool bar does not shift it.
    QString StatusAt(TWorldMap world, QPoint point) const {
        QTest::mouseMove(Panel(world), point);
        return Find<QStatusBar>(*Map, "MapStatusBar")->currentMessage();
    }

    // Moves to the point and clicks the control in front there, as the window system does.
    void Click(TWorldMap world, QPoint point, Qt::MouseButton button = Qt::LeftButton) const {
        // Finding the front child first lets overlapping hot spots compete as they do under a real
        // pointer. The point has to lie over some child, since childAt gives null elsewhere.
        QWidget* panel = Panel(world);
        QTest::mouseMove(panel, point);
        QWidget* front = panel->childAt(point);
        // The click is sent straight to the front control, so the point is converted to that
        // control's own coordinates.
        QTest::mouseClick(front, button, {}, front->mapFrom(panel, point));
    }
};

}  // namespace

// The data columns store the world in a QVariant, and QFETCH takes it out by type, so the enum
// must be known to Qt's meta type system.
Q_DECLARE_METATYPE(TWorldMap)

class MapFormTest : public QObject {
    Q_OBJECT
  public:
    // QTEST_MAIN calls this before it makes the application object, so no window can have read the
    // settings or the environment yet. Clearing the variable keeps the result independent of the
    // shell that starts the test.
    static void initMain() {
        RedirectSettingsForTests();
        qunsetenv("FAUNALOG_SHOW_HOT_SPOTS");
    }

  private slots:
    void opensOnTheOldWorldWithNothingDrawnOverIt() {
        MapFixture fixture;
        QCOMPARE(fixture.Map->width(), 300);
        QVERIFY(fixture.WorldPanel(TWorldMap::Old)->isVisible());
        QVERIFY(!fixture.WorldPanel(TWorldMap::New)->isVisible());
        // The count covers both worlds, because findChildren also returns the children of the
        // hidden panel.
        QCOMPARE(fixture.Map->findChildren<THotSpot*>().size(), 76);
        const QPushButton* changeMap = fixture.ChangeMapButton();
        const auto* toolBar = Find<QToolBar>(*fixture.Map, "ToolBar1");
        QCOMPARE(changeMap->text(), QString("Chnage Map"));
        QCOMPARE(changeMap->parentWidget(), toolBar);
        QCOMPARE(changeMap->geometry(), QRect(0, 2, 75, 22));
        QCOMPARE(toolBar->geometry(), QRect(0, 0, 300, 26));
        QCOMPARE(fixture.Map->windowTitle(), QString::fromUtf8("Pokémon World Map"));
        QCOMPARE(Find<QStatusBar>(*fixture.Map, "MapStatusBar")->currentMessage(), QString());

        THotSpot* forest = fixture.Map->findChild<THotSpot*>("OVriForest");
        QVERIFY(forest);
        QCOMPARE(forest->cursor().shape(), Qt::PointingHandCursor);
        // The same area is cut from the whole panel and from the picture alone; equal pixels prove
        // that the hot spot paints nothing of its own. Its geometry is relative to the panel, so
        // the position of the picture is subtracted for the second cut, and both images need one
        // format to be comparable.
        const QImage panel = fixture.WorldPanel(TWorldMap::Old)->grab().toImage();
        auto* oldWorldImage = Find<TPictureBox>(*fixture.Map, "OldWorldImage");
        const QImage bare = oldWorldImage->grab().toImage().convertToFormat(panel.format());
        QCOMPARE(panel.copy(forest->geometry()),
                 bare.copy(forest->geometry().translated(-oldWorldImage->pos())));
    }

    // Every town lies under its hot spot, and so does every cave or other round place.
    void placesOfTheDrawingLieUnderTheirHotSpots() {
        MapFixture fixture;
        for (const THotSpot* spot : fixture.Map->findChildren<THotSpot*>()) {
            const TMapPlace& place = spot->Spot();
            // Rectangles are passed over: the two colours checked here belong to the square and
            // the remaining round marks.
            if (place.Shape == TPlaceShape::Rectangle) {
                continue;
            }
            // Panel turns the map when the place is on the other world, so the grab is taken from
            // a visible panel whatever order the spots come in.
            const QImage panel = fixture.Panel(place.Map)->grab().toImage();
            const QColor expected(place.Shape == TPlaceShape::Square ? TownColour : PlaceColour);
            QCOMPARE(panel.pixelColor(spot->geometry().center()), expected);
        }
    }

    // Most points lie where a smaller place overlaps a route or a city, so the status shows which
    // hot spot is in front. The last row lies on no hot spot and expects an empty status.
    void pointerNamesTheFrontHotSpot_data() {
        QTest::addColumn<TWorldMap>("world");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("status");
        QTest::newRow("forest on route 2") << TWorldMap::Old << QPoint(66, 80) << "Viridian Forest";
        QTest::newRow("route 2 beside the forest")
            << TWorldMap::Old << QPoint(62, 110) << "Route 02";
        QTest::newRow("moon on route 4") << TWorldMap::Old << QPoint(126, 48) << "Mount Moon";
        QTest::newRow("cave on route 2") << TWorldMap::Old << QPoint(75, 78) << "Diglett's Cave";
        QTest::newRow("tunnel on route 10") << TWorldMap::Old << QPoint(242, 62) << "Rock Tunnel";
        QTest::newRow("route 24 over the city") << TWorldMap::Old << QPoint(180, 42) << "Route 24";
        QTest::newRow("saffron") << TWorldMap::Old << QPoint(185, 92) << "Saffron City";
        QTest::newRow("cave on route 33") << TWorldMap::New << QPoint(161, 238) << "Lapras's Cave";
        QTest::newRow("yoshino") << TWorldMap::New << QPoint(190, 190) << "Yoshino City";
        QTest::newRow("wakaba by its own name")
            << TWorldMap::New << QPoint(272, 192) << "Wakaba Town";
        QTest::newRow("bare map") << TWorldMap::Old << QPoint(270, 230) << "";
    }

    void pointerNamesTheFrontHotSpot() {
        QFETCH(TWorldMap, world);
        QFETCH(QPoint, point);
        QFETCH(QString, status);
        MapFixture fixture;
        // Starting on a named place leaves a text in the status bar. Without it the bare map row
        // would pass even if leaving a hot spot did not clear the message.
        fixture.StatusAt(TWorldMap::Old, QPoint(66, 180));  // Pallet Town first
        QCOMPARE(fixture.StatusAt(world, point), status);
    }

    // The expected lists follow from the fixture's records. Mount Moon is searched as "Moon",
    // which finds Zubat but not Clefairy, whose location is written in small letters. Route 32 is
    // found in the gold location of Zubat.
    void clickListsTheCreaturesLivingThere_data() {
        QTest::addColumn<TWorldMap>("world");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("forest, listed once")
            << TWorldMap::Old << QPoint(66, 80) << QStringList{"025 - Pikachu"};
        QTest::newRow("mount moon only in capitals")
            << TWorldMap::Old << QPoint(126, 48) << QStringList{"041 - Zubat"};
        QTest::newRow("route 02 finds its digits anywhere")
            << TWorldMap::Old << QPoint(62, 110) << QStringList{"016 - Pidgey"};
        QTest::newRow("route 32 on the new world")
            << TWorldMap::New << QPoint(160, 160) << QStringList{"041 - Zubat"};
        QTest::newRow("wakaba under its other name")
            << TWorldMap::New << QPoint(272, 192) << QStringList{"161 - Sentret"};
        QTest::newRow("lavender by its tower")
            << TWorldMap::Old << QPoint(243, 93) << QStringList{"092 - Gastly"};
    }

    void clickListsTheCreaturesLivingThere() {
        QFETCH(TWorldMap, world);
        QFETCH(QPoint, point);
        QFETCH(QStringList, listed);
        // A click that finds creatures hides the map, so each button gets a fresh fixture. Both
        // buttons must give the same list.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            MapFixture fixture;
            fixture.Click(world, point, button);
            QCOMPARE(ListTexts(Find<TListBox>(*fixture.Faunalog, "PokemonList")), listed);
            QVERIFY(!fixture.Map->isVisible());
        }
    }

    // The list is narrowed to one creature first, so that seven rows afterwards prove a restored
    // list and not one that was never changed.
    void placeWithoutCreaturesRestoresTheFullList() {
        MapFixture fixture;
        auto* list = Find<TListBox>(*fixture.Faunalog, "PokemonList");
        fixture.Click(TWorldMap::Old, QPoint(62, 110));  // Route 02: Pidgey alone
        QCOMPARE(list->count(), 1);
        // The click that found Pidgey has hidden the map, and Panel can judge which world is up
        // only while the window is visible.
        fixture.Map->show();
        fixture.Click(TWorldMap::Old, QPoint(66, 180));  // Pallet Town
        QCOMPARE(list->count(), 7);
        QVERIFY(fixture.Map->isVisible());
        QCOMPARE(Find<QStatusBar>(*fixture.Map, "MapStatusBar")->currentMessage(),
                 QString::fromUtf8("No Pokémon live at Pallet Town"));
    }

    // Only a place that can be searched shows the hand pointer.
    void theHandPointerMarksThePlacesThatCanBeSearched() {
        MapFixture fixture;
        const QList<THotSpot*> spots = fixture.Map->findChildren<THotSpot*>();
        QVERIFY(!spots.isEmpty());
        for (const THotSpot* spot : spots) {
            // Comparing the two truth values checks both directions: a searchable place must have
            // the hand, and any other place must not.
            QCOMPARE(spot->cursor().shape() == Qt::PointingHandCursor, spot->Spot().Clickable);
        }
    }

    void clickOnAPlaceWithoutSearchChangesNothing() {
        MapFixture fixture;
        const QStringList before = ListTexts(Find<TListBox>(*fixture.Faunalog, "PokemonList"));
        // These are the points of Saffron City and Yoshino City from the pointer test, one on each
        // world. Neither click may change the list or close the map.
        for (auto [world, point] : {std::pair{TWorldMap::Old, QPoint(185, 92)},
                                    std::pair{TWorldMap::New, QPoint(190, 190)}}) {
            fixture.Click(world, point);
        }
        QCOMPARE(ListTexts(Find<TListBox>(*fixture.Faunalog, "PokemonList")), before);
        QVERIFY(fixture.Map->isVisible());
    }

    void missingDataFileIsReportedAndTheListKept() {
        MapFixture fixture;
        const QStringList before = ListTexts(Find<TListBox>(*fixture.Faunalog, "PokemonList"));
        // The main window was made while the file still existed, so the message shows that a click
        // on the map needs the file again.
        std::filesystem::remove(fixture.Folder.DataFile());
        // The watcher must exist before the click, because the message box comes up while the
        // click is still being handled.
        ModalBoxWatcher boxes;
        fixture.Click(TWorldMap::Old, QPoint(66, 80));
        QCOMPARE(boxes.Texts, QStringList{"The Program could not Find the Data File !!"});
        QCOMPARE(ListTexts(Find<TListBox>(*fixture.Faunalog, "PokemonList")), before);
        QVERIFY(fixture.Map->isVisible());
    }

    void changeMapFlipsThePanelsAndTheChoiceSurvivesClosing() {
        MapFixture fixture;
        fixture.ChangeMapButton()->click();
        QVERIFY(fixture.WorldPanel(TWorldMap::New)->isVisible());
        QVERIFY(!fixture.WorldPanel(TWorldMap::Old)->isVisible());
        QCOMPARE(fixture.Map->width(), 300);
        // Closing hides the window but keeps the object, and with it the chosen world; the next
        // show must not fall back to the old one.
        fixture.Map->close();
        fixture.Map->show();
        QVERIFY(fixture.WorldPanel(TWorldMap::New)->isVisible());
        fixture.ChangeMapButton()->click();
        QVERIFY(fixture.WorldPanel(TWorldMap::Old)->isVisible());
        QVERIFY(!fixture.WorldPanel(TWorldMap::New)->isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(MapFormTest)
#include "MapFormTest.moc"
