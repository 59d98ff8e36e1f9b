#include "about/AboutPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

QImage ProgramIconPicture(int size) {
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pcfaunalog.svg"));
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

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

QImage UkFlagPicture() {
    constexpr int Width = 32;
    constexpr int Height = 20;
    const QColor blue(0, 0, 128);
    const QColor red(192, 0, 0);
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(blue);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::white, 4));
    painter.drawLine(0, 0, Width, Height);
    painter.drawLine(0, Height, Width, 0);
    // The red diagonals, thinner and off-centre as on the flag.
    painter.setPen(QPen(red, 1));
    painter.drawLine(0, 1, Width / 2, Height / 2 + 1);
    painter.drawLine(Width / 2, Height / 2 - 1, Width, Height - 1);
    painter.drawLine(0, Height - 1, Width / 2 - 1, Height / 2);
    painter.drawLine(Width / 2 + 1, Height / 2, Width, 1);
    painter.fillRect(QRect(Width / 2 - 4, 0, 8, Height), Qt::white);
    painter.fillRect(QRect(0, Height / 2 - 4, Width, 8), Qt::white);
    painter.fillRect(QRect(Width / 2 - 2, 0, 4, Height), red);
    painter.fillRect(QRect(0, Height / 2 - 2, Width, 4), red);
    return picture;
}
