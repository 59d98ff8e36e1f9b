#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// Helpers the windows use to lay out their controls at their designed places.

// A font by its name and its height in pixels.
inline QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Names the control after its field and moves it to its place in its parent.
template <class Control>
Control* Place(Control* control, const char* name, int left, int top) {
    control->setObjectName(QString::fromLatin1(name));
    control->move(left, top);
    return control;
}

// The same, with the control's designed size.
template <class Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
    Place(control, name, left, top)->resize(width, height);
    return control;
}
