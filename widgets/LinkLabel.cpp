/*
 * Gives a label the look of a link and turns a left click or a click key into Clicked.
 */
#include "widgets/LinkLabel.h"

#include <QMouseEvent>

#include "widgets/DesktopConventions.h"

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    QPalette navy = palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    setPalette(navy);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    ClickOnKeys(this, [this] { emit Clicked(); });
    setAccessibleName(text);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The label gets the release even when the pointer has left it, so dragging off before letting
    // go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}
