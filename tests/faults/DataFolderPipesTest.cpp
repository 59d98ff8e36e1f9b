// Named pipes in the place of the files of the data folder. Opening a pipe for reading
// waits for a writer that never comes: every file is read only when it is a regular file,
// and the program goes on as if that file were missing.

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QSoundEffect>
#include <QTest>

#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"
#include "UrlCatcher.h"
#include "data/ConfigRecord.h"
#include "reference/Faunalog_AttInfo.h"
#include "tests/faults/PipeInPlace.h"
#include "widgets/LinkLabel.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"

namespace {

// Encodes in memory, so the format has to be named: a buffer has no file name from which Qt could
// tell it.
std::string Encoded(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes.toStdString();
}

// A data folder with every file, one of which is a pipe.
void WriteDataFolder(const TestDataFolder& folder, const std::string& pipe) {
    TPokemonRecord pikachu = MakeCreature(25, "Pikachu");
    // Pikachu is only seen while Mewtwo is also caught, so the list holds creatures in both
    // states.
    pikachu.Seen = 1;
    TPokemonRecord mewtwo = MakeCreature(150, "Mewtwo");
    mewtwo.Seen = 1;
    mewtwo.Caught = 1;
    TConfigRecord settings;
    // Differs from the 1 expected when the settings are missing, so the start number shows whether
    // Config.JLC was read.
    settings.StartNumber = 150;
    const auto settingsBytes = EncodeConfig(settings);
    QImage mark(16, 16, QImage::Format_RGB32);
    mark.fill(Qt::red);
    const std::pair<std::string, std::string> files[] = {
        {"Config.JLC", {settingsBytes.begin(), settingsBytes.end()}},
        {"Eye.bmp", Encoded(mark, "BMP")},
        {"Ball.bmp", Encoded(mark, "BMP")},
        {"AttackData.Txt", "Acid,Poison,30\r\n/-\\\r\n"},
        {"MAILTH~1.URL", "[InternetShortcut]\r\nURL=mailto:kestrel@example.org\r\n"},
        {"Images/025.JPG", Encoded(QImage(120, 90, QImage::Format_RGB32), "JPG")},
        {"Sounds/025.WAV", WaveBytes(800)},
    };
    // The pipe's name must stay free, here and in the loop below: mkfifo fails on an existing
    // path, and PipeInPlace then throws.
    if (pipe != "Data.JLD") {
        folder.WriteRecords({pikachu, mewtwo});
    }
    for (const auto& [name, bytes] : files) {
        if (name != pipe) {
            folder.WriteFile(name, bytes);
        }
    }
}

}  // namespace

// Each row runs the same tour of the program with a different file replaced, and only the
// expectations tied to that file change.
class DataFolderPipesTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    void aPipeIsTakenForAMissingFile_data() {
        QTest::addColumn<QString>("pipe");
        // These names must match those in WriteDataFolder letter for letter, since they choose
        // both the file left out and the values expected.
        for (const char* name : {"Data.JLD", "Config.JLC", "Eye.bmp", "Ball.bmp", "AttackData.Txt",
                                 "MAILTH~1.URL", "Images/025.JPG", "Sounds/025.WAV"}) {
            QTest::newRow(name) << QString(name);
        }
    }

    void aPipeIsTakenForAMissingFile() {
        QFETCH(QString, pipe);
        TestDataFolder folder;
        WriteDataFolder(folder, pipe.toStdString());
        // Made before the window starts, as start-up already reads the folder. Declared after the
        // folder, it is destroyed first, so its watch thread has ended before the folder goes.
        PipeInPlace inPlace(folder.Path() / pipe.toStdString());

        const bool noData = pipe == "Data.JLD";
        const UrlCatcher links;
        // Must exist before the window: without Data.JLD the boxes already come up during
        // start-up.
        ModalBoxWatcher boxes;
        auto window = StartFaunalog(folder);
        Find<TListBox>(*window, "PokemonList")->grab();  // draws the marks
        // Without records the list is empty and has no entry to click.
        if (!noData) {
            ClickEntry(*window, "025");
        }
        QTest::mouseClick(Find<TLinkLabel>(*window, "LabelName"), Qt::LeftButton);
        TAttInfoForm attackInfo(window->DataFolder());
        attackInfo.show();
        // Comes after the last step that reads a file, so a wait in any of them is noticed. The
        // Eye.bmp and Ball.bmp rows depend on it most, as the values below are then those of a
        // full folder.
        QVERIFY(!inPlace.HadToBeReleased());

        // Without data file, the start-up creature is not found either.
        const QStringList noDataBoxes{"The Program could not Find the Data File !!",
                                      "No Pokémon with that Number could be Found !"};
        QCOMPARE(boxes.Texts, noData ? noDataBoxes : QStringList());
        QCOMPARE(Find<TListBox>(*window, "PokemonList")->count(), noData ? 0 : 2);
        // The settings do not depend on the records: with Data.JLD as the pipe the field still
        // shows 150.
        QCOMPARE(Find<QLineEdit>(*window, "BeginPokenum")->text(),
                 pipe == "Config.JLC" ? "1" : "150");
        // The click moved from Mewtwo to Pikachu, the one creature given a picture and a cry, so a
        // blank here comes from the pipe or from the missing records.
        QCOMPARE(Find<TPictureBox>(*window, "PokemonImage")->Picture().isNull(),
                 noData || pipe == "Images/025.JPG");
        QCOMPARE(window->Cry().source().isEmpty(), noData || pipe == "Sounds/025.WAV");
        QCOMPARE(links.Opened.isEmpty(), pipe == "MAILTH~1.URL");
        QCOMPARE(Find<TStringGrid>(attackInfo, "Page1Grid")->Cell(0, 1),
                 pipe == "AttackData.Txt" ? "" : "Acid");
    }
};

QTEST_MAIN(DataFolderPipesTest)
#include "DataFolderPipesTest.moc"
