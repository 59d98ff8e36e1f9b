/*
 * Lays a transparent widget over one place's rectangle and turns pointer, key and focus input into
 * two signals, leaving the reaction to whoever is connected.
 */
#include "reference/HotSpot.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/DesktopConventions.h"

// Data refers to spot without copying it, so the place must outlive the widget.
THotSpot::THotSpot(const TMapPlace& spot, QWidget* parent) : QWidget(parent), Data(spot) {
    setObjectName(QString::fromUtf8(spot.Name.data(), qsizetype(spot.Name.size())));
    setGeometry(spot.Left, spot.Top, spot.Width, spot.Height);
    if (spot.Clickable) {
        setCursor(Qt::PointingHandCursor);  // only a place that can be searched looks clickable
    }
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    ClickOnKeys(this, [this] { emit MouseDown(); });
    setAccessibleName(PlaceText());
}

QString THotSpot::PlaceText() const {
    return QString::fromUtf8(Data.Place.data(), qsizetype(Data.Place.size()));
}

void THotSpot::SetOutlineVisible(bool visible) {
    OutlineVisible = visible;
    update();
}

void THotSpot::paintEvent(QPaintEvent*) {
    if (!OutlineVisible) {
        return;
    }
    QPainter painter(this);
    painter.setPen(Data.Shape == TPlaceShape::Rectangle ? QColor(Qt::magenta) : QColor(Qt::red));
    // The pen draws the right and bottom edges one pixel past the rectangle, so a 16 by 16 place
    // is outlined as 15 by 15 to stay visible.
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    if (Data.Shape == TPlaceShape::Circle) {
        painter.drawEllipse(outline);
    } else {
        painter.drawRect(outline);
    }
}

void THotSpot::mouseMoveEvent(QMouseEvent*) {
    emit MouseMoved();
}

void THotSpot::mousePressEvent(QMouseEvent*) {
    emit MouseDown();
}

// From the keyboard, taking the focus is pointing at the place.
void THotSpot::focusInEvent(QFocusEvent*) {
    emit MouseMoved();
}
