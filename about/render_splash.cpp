// Draws the splash picture once, when the program is built, so that the start-up only has
// to show it, from an uncompressed bitmap that takes no decoding:
//   render_splash FILE.bmp
// The picture, 293 × 189: the product's name and version over the program's icon.

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

#include "about/AboutPictures.h"

namespace {

QImage SplashPicture() {
    QImage picture(293, 189, QImage::Format_RGB888);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(28, 84, 40));
    sky.setColorAt(1, QColor(150, 196, 120));
    painter.fillRect(picture.rect(), sky);
    painter.drawImage(QPoint(16, 62), ProgramIconPicture(96));

    QFont title(QStringLiteral("Times New Roman"));
    title.setPixelSize(30);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(255, 248, 220));
    painter.drawText(QRect(0, 10, picture.width(), 40), Qt::AlignCenter,
                     QStringLiteral("The Pc Faunalog"));

    QFont text(QStringLiteral("Times New Roman"));
    text.setPixelSize(15);
    text.setBold(true);
    painter.setFont(text);
    const QRect side(124, 66, 160, 90);
    painter.drawText(side, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Version 3.0\n\nThe creatures of Red, Blue, Yellow, Gold "
                                    "and Silver"));
    text.setPixelSize(12);
    text.setBold(false);
    text.setItalic(true);
    painter.setFont(text);
    painter.setPen(QColor(20, 50, 20));
    painter.drawText(QRect(124, 164, 160, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Starting..."));
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: render_splash FILE.bmp\n", stderr);
        return 2;
    }
    // Text needs a platform's fonts; the build has no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (!SplashPicture().save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "render_splash: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
