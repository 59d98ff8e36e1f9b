// Pictures that are not what their names say. Covered elsewhere: a text file, a folder and
// nothing under the picture's name (FaunalogMainTest::pictureIsShownOnlyWhenItIsAJpeg), a cry
// that is not a wave file (FaunalogMainTest::aCryThatCannotBeOpenedIsReported).

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "PictureBox.h"
#include "TestDataFolder.h"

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
    // The decoder is chosen by the name: another kind of picture, a JPEG cut off or one too
    // large to decode leaves the picture area blank, and nothing is reported.
    void picturesThatAreNotWhatTheirNamesSay_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a PNG") << Encoded("PNG");
        QTest::newRow("a BMP") << Encoded("BMP");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a JPEG cut in half") << Encoded("JPG").left(Encoded("JPG").size() / 2);
        QTest::newRow("a JPEG claiming 65500 x 65500 pixels") << JpegClaimingAHugePicture();
    }

    void picturesThatAreNotWhatTheirNamesSay() {
        QFETCH(QByteArray, bytes);
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(150, "Mewtwo")});
        folder.WriteFile("Images/150.JPG", Bytes(bytes));
        auto window = StartFaunalog(folder);
        ModalBoxWatcher boxes;
        ClickEntry(*window, "150");
        QCOMPARE(window->Name->text(), QString("Mewtwo"));
        QVERIFY(window->PokemonImage->Picture().isNull());
        QVERIFY(boxes.Texts.isEmpty());
    }
};

QTEST_MAIN(MediaFaultsTest)
#include "MediaFaultsTest.moc"
