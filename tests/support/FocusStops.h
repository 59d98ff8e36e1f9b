#pragma once

#include <QList>
#include <QWidget>

// The controls of a window that Tab can stop at, on every page of its page controls and on
// both maps, enabled or not, but not those that stay hidden; a control that hands its focus
// to another is not one, nor a control of a window of its own (a drop-down list's list).
inline QList<QWidget*> FocusStops(const QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if ((control->focusPolicy() & Qt::TabFocus) && !control->isHidden() &&
            !control->focusProxy() && control->window() == window) {
            stops << control;
        }
    }
    return stops;
}
