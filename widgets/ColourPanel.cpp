#include "ColourPanel.h"

#include <QMouseEvent>

TColourPanel::TColourPanel(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A panel never given a colour shows the button face, kept as a concrete colour.
    SetColour(palette().color(QPalette::Button));
}

QColor TColourPanel::Colour() const {
    return palette().color(QPalette::Window);
}

void TColourPanel::SetColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);  // every colour group: disabled panels too
    setPalette(colours);
}

void TColourPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}
