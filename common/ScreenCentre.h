#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Moves a window, frame included, to the middle of the available area of its screen (the
// primary screen for a window not shown yet).
inline void MoveToScreenCentre(QWidget* window) {
    if (const QScreen* screen =
            window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
