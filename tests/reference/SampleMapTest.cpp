// Every place of both maps clicked over the sample data folder the build writes: each finds
// the creatures that live there, but for the places where none lives. Prints what each
// place finds.

#include <QFrame>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <memory>

#include "FindControl.h"
#include "TestDataFolder.h"
#include "TestSettings.h"
#include "main/Faunalog_Main.h"
#include "reference/Faunalog_Map.h"
#include "reference/HotSpot.h"
#include "tools/ContentCheck.h"
#include "widgets/ListBox.h"

namespace {

// A point of the spot where it lies in front of every other spot.
QPoint FrontPoint(const THotSpot* spot) {
    const QRect area = spot->geometry();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (spot->parentWidget()->childAt(x, y) == spot) {
                return {x, y};
            }
        }
    }
    return area.center();
}

}  // namespace

class SampleMapTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    void everyPlaceFindsTheCreaturesLivingThere() {
        TestDataFolder folder;  // a copy, since the program writes its settings there
        std::filesystem::copy_file(std::filesystem::path(SAMPLE_DATA_FOLDER) / "Data.JLD",
                                   folder.DataFile());
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Pc_Faunalog");
        store.setValue("Location", QString::fromStdString(folder.Path().string()));
        store.sync();
        TFaunalog faunalog;
        Find<QPushButton>(faunalog, "FullListButton")->setEnabled(true);
        const int everyCreature = Find<TListBox>(faunalog, "PokemonList")->count();
        QCOMPARE(everyCreature, 251);
        TMapForm map(faunalog);
        map.show();  // the map makes its places when it is first shown
        int placesWithCreatures = 0;
        for (THotSpot* spot : map.findChildren<THotSpot*>()) {
            const TMapPlace& place = spot->Spot();
            faunalog.ShowFullList();
            map.show();
            QVERIFY(QTest::qWaitForWindowExposed(&map));
            if ((place.Map == TWorldMap::New) != Find<QFrame>(map, "NewWorldPanel")->isVisible()) {
                Find<QPushButton>(map, "ChangeMapButton")->click();
            }
            const QPoint point = FrontPoint(spot);
            QTest::mouseMove(spot->parentWidget(), point);
            QTRY_COMPARE(Find<QStatusBar>(map, "MapStatusBar")->currentMessage(),
                         spot->PlaceText());
            QTest::mouseClick(spot, Qt::LeftButton, {}, spot->mapFrom(spot->parentWidget(), point));
            const bool found = !map.isVisible();
            const int listed = found ? Find<TListBox>(faunalog, "PokemonList")->count() : 0;
            qInfo("%s map, %-17s %s %3d", place.Map == TWorldMap::Old ? "old" : "new",
                  qPrintable(spot->PlaceText()), place.Clickable ? "finds" : "(not clickable)",
                  listed);
            if (!place.Clickable || HasNoWildCreatures(place)) {
                QVERIFY2(!found, qPrintable(spot->PlaceText()));
                QCOMPARE(Find<TListBox>(faunalog, "PokemonList")->count(), everyCreature);
                continue;
            }
            QVERIFY2(found, qPrintable(spot->PlaceText() + " finds nothing"));
            QVERIFY(listed < everyCreature);
            ++placesWithCreatures;
        }
        QCOMPARE(placesWithCreatures, 74 - int(PlacesWithoutCreatures.size()));
    }
};

QTEST_MAIN(SampleMapTest)
#include "SampleMapTest.moc"
