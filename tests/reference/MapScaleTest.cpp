// The map on a screen that scales windows up twice, as a dense screen does.

#include <QTest>

#include "FaunalogTestKit.h"
#include "TestDataFolder.h"
#include "reference/Faunalog_Map.h"
#include "reference/MapDrawing.h"
#include "widgets/PictureBox.h"

class MapScaleTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() {
        RedirectSettingsForTests();
        qputenv("QT_SCALE_FACTOR", "2");
    }

  private slots:
    // Each map is drawn with a pixel for every pixel of the screen, at the size it has on
    // the screen, so that its roads stay sharp.
    void theMapIsDrawnAtTheScreensPixelDensity() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur")});
        auto faunalog = StartFaunalog(folder, false);
        TMapForm map(*faunalog);
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        QCOMPARE(map.devicePixelRatioF(), 2.0);
        for (const auto& [name, world] : {std::pair{"OldWorldImage", TWorldMap::Old},
                                          std::pair{"NewWorldImage", TWorldMap::New}}) {
            const QImage& drawn = Find<TPictureBox>(map, name)->Picture();
            const TMapPicture& picture = PictureOf(world);
            QCOMPARE(drawn.devicePixelRatio(), 2.0);
            QCOMPARE(drawn.size(), QSize(2 * picture.Width, 2 * picture.Height));
            QCOMPARE(drawn.deviceIndependentSize().toSize(), QSize(picture.Width, picture.Height));
        }
    }
};

QTEST_MAIN(MapScaleTest)
#include "MapScaleTest.moc"
