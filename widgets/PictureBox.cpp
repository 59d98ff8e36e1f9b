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
    const QPoint topLeft((width() - Image.width()) / 2, (height() - Image.height()) / 2);
    painter.drawImage(topLeft, Image);
}

void TPictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}
