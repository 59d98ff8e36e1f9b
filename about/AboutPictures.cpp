/*
 * Draws the about box's two pictures into images in memory, so that they can be had without a
 * window. The icon is scaled from a vector resource, and the flag is built up from lines and
 * filled bars.
 */
#include "about/AboutPictures.h"

#include <QPainter>
#include <QSvgRenderer>

QImage ProgramIconPicture(int size) {
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before the icon is drawn over it.
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pcfaunalog.svg"));
    QPainter painter(&picture);
    renderer.render(&painter);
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
    // The order of drawing makes the flag: each layer covers part of the one before it, so the
    // crosses come last.
    painter.setPen(QPen(Qt::white, 4));
    painter.drawLine(0, 0, Width, Height);
    painter.drawLine(0, Height, Width, 0);
    // The red diagonals, thinner and off-centre as on the flag.
    painter.setPen(QPen(red, 1));
    // Each red half-line lies one pixel off the white diagonal's middle, and the side changes at
    // the centre: the first runs from (0,1) to (16,11), the second from (16,9) to (32,19).
    painter.drawLine(0, 1, Width / 2, Height / 2 + 1);
    painter.drawLine(Width / 2, Height / 2 - 1, Width, Height - 1);
    painter.drawLine(0, Height - 1, Width / 2 - 1, Height / 2);
    painter.drawLine(Width / 2 + 1, Height / 2, Width, 1);
    // The white bars are 8 wide and the red ones 4, which leaves 2 pixels of white on either side:
    // upright, white covers x 12 to 19 and red 14 to 17.
    painter.fillRect(QRect(Width / 2 - 4, 0, 8, Height), Qt::white);
    painter.fillRect(QRect(0, Height / 2 - 4, Width, 8), Qt::white);
    painter.fillRect(QRect(Width / 2 - 2, 0, 4, Height), red);
    painter.fillRect(QRect(0, Height / 2 - 2, Width, 4), red);
    return picture;
}
