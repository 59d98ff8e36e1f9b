// Pictures and cries that are not what their names say, or that would take the program's
// memory and time. Covered elsewhere: a text file, a folder and nothing under the picture's
// name (FaunalogMainTest::pictureIsShownOnlyWhenItIsAJpeg), a cry that is not a wave file
// (FaunalogMainTest::aCryThatCannotBeOpenedIsReported), pipes in place of either
// (DataFolderPipesTest).

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QSoundEffect>
#include <QTest>
#include <filesystem>

#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"
#include "widgets/PictureBox.h"

namespace {

QByteArray Encoded(const char* format, int width = 120, int height = 100) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(30, 160, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// A progressive JPEG whose last scan is repeated until it has the given number of scans.
// The decoder goes through every one of them.
QByteArray ProgressiveJpeg(int scans) {
    QImage picture(120, 100, QImage::Format_RGB32);
    picture.fill(QColor(30, 160, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    const qsizetype lastScan = bytes.lastIndexOf("\xff\xda");
    const qsizetype end = bytes.lastIndexOf("\xff\xd9");
    const QByteArray scan = bytes.mid(lastScan, end - lastScan);
    const auto written = int(bytes.count("\xff\xda"));
    return bytes.left(end) + scan.repeated(std::max(0, scans - written)) + bytes.mid(end);
}

// A JPEG whose frame header claims a picture of 65500 × 65500 pixels.
QByteArray JpegClaimingAHugePicture() {
    QByteArray bytes = Encoded("JPG");
    const qsizetype frame = bytes.indexOf("\xff\xc0");
    if (frame >= 0) {
        bytes.replace(frame + 5, 4, QByteArray("\xff\xdc\xff\xdc", 4));
    }
    return bytes;
}

std::string Bytes(const QByteArray& bytes) {
    return bytes.toStdString();
}

}  // namespace

class MediaFaultsTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    // The decoder is chosen by the name: another kind of picture or a JPEG cut off leaves
    // the picture area blank, and nothing is reported. A picture past the bounds of a real
    // data folder is not decoded: the area stays blank and an error box says why. Pictures
    // up to the bounds are shown.
    void picturesAreDecodedOnlyWithinTheBounds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QString>("why");  // not shown
        QTest::newRow("a PNG") << Encoded("PNG") << QSize() << QString();
        QTest::newRow("a BMP") << Encoded("BMP") << QSize() << QString();
        QTest::newRow("empty") << QByteArray() << QSize() << QString();
        QTest::newRow("a JPEG cut in half")
            << Encoded("JPG").left(Encoded("JPG").size() / 2) << QSize() << QString();
        QTest::newRow("a JPEG claiming 65500 x 65500 pixels")
            << JpegClaimingAHugePicture() << QSize() << "has more pixels than 2048 × 2048";
        QTest::newRow("a JPEG of 2049 x 2048 pixels")
            << Encoded("JPG", 2049, 2048) << QSize() << "has more pixels than 2048 × 2048";
        QTest::newRow("a JPEG of 2048 x 2048 pixels")
            << Encoded("JPG", 2048, 2048) << QSize(2048, 2048) << QString();
        QTest::newRow("a progressive JPEG of 100 scans")
            << ProgressiveJpeg(100) << QSize() << "has more than 64 scans";
        QTest::newRow("a progressive JPEG of 64 scans")
            << ProgressiveJpeg(64) << QSize(120, 100) << QString();
        QTest::newRow("a JPEG padded to 5 MB") << Encoded("JPG") + QByteArray(5 * 1024 * 1024, '\0')
                                               << QSize() << "is larger than 4 MB";
    }

    void picturesAreDecodedOnlyWithinTheBounds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, shown);
        QFETCH(QString, why);
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(150, "Mewtwo")});
        folder.WriteFile("Images/150.JPG", Bytes(bytes));
        auto window = StartFaunalog(folder);
        ModalBoxWatcher boxes;
        ClickEntry(*window, "150");
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Mewtwo"));
        QCOMPARE(Find<TPictureBox>(*window, "PokemonImage")->Picture().size(),
                 shown.isValid() ? shown : QSize(0, 0));
        const QString path = QString::fromStdString((folder.Path() / "Images/150.JPG").string());
        QCOMPARE(boxes.Texts, why.isEmpty() ? QStringList()
                                            : QStringList{"The picture \"" + path + "\" " + why +
                                                          ": it is not shown."});
    }

    // A cry far larger than any real one (a sparse file takes no room on the disk) is not
    // read: an error box says why, and the picture click plays nothing.
    void aHugeCryIsNotRead() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(150, "Mewtwo")});
        folder.WriteFile("Sounds/150.WAV", "RIFF");
        std::filesystem::resize_file(folder.Path() / "Sounds/150.WAV", 64 * 1024 * 1024);
        auto window = StartFaunalog(folder);
        ModalBoxWatcher boxes;
        ClickEntry(*window, "150");
        const QString path = QString::fromStdString((folder.Path() / "Sounds/150.WAV").string());
        QCOMPARE(boxes.Texts,
                 QStringList{"The cry \"" + path + "\" is larger than 16 MB: it is not played."});
        QVERIFY(window->Cry().source().isEmpty());
    }
};

QTEST_MAIN(MediaFaultsTest)
#include "MediaFaultsTest.moc"
