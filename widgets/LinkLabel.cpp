#include "LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "DesktopConventions.h"

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    QPalette navy = palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    setPalette(navy);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(text);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
    if (IsClickKey(*event)) {
        emit Clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}
