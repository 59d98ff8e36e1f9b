#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Moves a window, frame included, to the middle of the primary screen.
inline void MoveToScreenCentre(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
