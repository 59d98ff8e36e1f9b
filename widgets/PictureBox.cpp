/*
 * SetPicture stores the image and asks for a repaint, paintEvent draws whatever is stored, and
 * mouse and keyboard input both end in the Clicked signal.
 */
#include "widgets/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/DesktopConventions.h"

TPictureBox::TPictureBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    ClickOnKeys(this, [this] { emit Clicked(); });
}

void TPictureBox::SetPicture(const QImage& picture) {
    Image = picture;
    update();
}

void TPictureBox::Clear() {
    SetPicture(QImage());
}

void TPictureBox::paintEvent(QPaintEvent*) {
    if (Image.isNull()) {
        return;
    }
    QPainter painter(this);
    // Centred by its size on the screen: a picture drawn for a denser screen is smaller there.
    const QSize size = Image.deviceIndependentSize().toSize();
    // Negative for a larger picture: 100 pixels in a width of 60 start at -20, cutting 20 off each
    // side.
    const QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawImage(topLeft, Image);
}

void TPictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}
