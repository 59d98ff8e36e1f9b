#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

// The screen a window stands on, or the primary one.
inline const QScreen* ScreenOf(const QWidget* window) {
    const QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
    return screen ? screen : window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Moves a window, frame included, inside the available area of its screen when any part of
// it lies outside, as little as that takes; a window larger than the area shows its top-left
// corner.
inline void KeepInsideScreen(QWidget* window) {
    const QScreen* screen = ScreenOf(window);
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    if (frame.topLeft() != window->frameGeometry().topLeft()) {
        window->move(frame.topLeft());
    }
}

// Moves a window, frame included, to the middle of the available area of its screen (the
// primary screen for a window not shown yet).
inline void MoveToScreenCentre(QWidget* window) {
    if (const QScreen* screen =
            window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    KeepInsideScreen(window);
}
