/*
 * Starts the built program with --screenshot and checks the picture file it leaves, or the exit
 * code and message when it cannot write one. Qt Test calls initTestCase before the other slots; it
 * fills the data folder with two creatures, a picture of one colour and a settings file. The tests
 * then share one Program, whose settings name that folder, and run it once for each data row.
 */
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <filesystem>

#include "TestDataFolder.h"
#include "data/ConfigRecord.h"
#include "tests/app/ProgramRun.h"

namespace {

const QColor PictureColour(200, 30, 30);

// JPEG is lossy, so the drawn picture may miss the exact colour. The differences of the three
// channels are added up: (205, 28, 33) is 5 + 2 + 3 = 10 away and passes.
bool CloseTo(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           30;
}

// An image without pixels counts as one colour, since the loops find nothing that differs.
bool OneColour(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Starts the program on a small data folder whose settings show creature 25 at start-up.
class ScreenshotCommandTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        Data.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu", "Electric")});
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(PictureColour);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPG"));
        Data.WriteFile("Images/025.JPG", jpeg.toStdString());
        TConfigRecord settings;
        settings.StartNumber = 25;
        const auto bytes = EncodeConfig(settings);
        Settings.assign(bytes.begin(), bytes.end());
        Data.WriteFile("Config.JLC", Settings);
    }

    void writesThePicture() {
        const QString file = QString::fromStdString((Output.Path() / "shot.png").string());
        QVERIFY(Program.Run({"--screenshot", file}));
        QCOMPARE(Program.ExitCode, 0);

        const QImage shot(file);
        QCOMPARE(shot.size(), QSize(620, 430));
        QVERIFY(!OneColour(shot));
        // The middle of the picture box shows the start-up creature's picture.
        const QColor middle = shot.pixelColor(152, 279);
        QVERIFY2(CloseTo(middle, PictureColour), qPrintable(middle.name()));
        // The main window is never closed, so the settings file stays as it was.
        QCOMPARE(Data.ReadFile("Config.JLC"), Settings);
    }

    // Exit code 1 goes with a picture that could not be written, 2 with arguments the program
    // cannot take.
    void reportsFailures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder missing")
            << QStringList{"--screenshot", "/nonexistent-folder/shot.png"} << 1
            << "could not write \"/nonexistent-folder/shot.png\"";
        QTest::newRow("no file") << QStringList{"--screenshot"} << 2
                                 << "Missing value after '--screenshot'.";
    }

    void reportsFailures() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QVERIFY(Program.Run(arguments));
        QCOMPARE(Program.ExitCode, exitCode);
        QVERIFY2(Program.Errors.contains(message), qPrintable(message));
    }

  private:
    TestDataFolder Data;
    std::string Settings;  // the bytes of Config.JLC
    TestDataFolder Output;
    // Built from Data's path, so Data must stay declared above it: members are initialised in the
    // order of their declaration.
    ProgramRun Program{Data.Path()};
};

QTEST_MAIN(ScreenshotCommandTest)
#include "ScreenshotCommandTest.moc"
