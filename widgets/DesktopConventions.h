#pragma once

#include <functional>

class QWidget;

// The keyboard, focus and screen-reader conventions of the desktop the program was made for,
// for every window of the program at once:
// - Tab and Shift+Tab move the focus, also out of memos and grids; arrows move inside them;
// - Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the pages of the page control that
//   holds the focus;
// - Enter clicks the focused push button, as Space does;
// - Esc closes the window, as its close box does (it is only hidden), unless the window keeps
//   Esc for itself (KeepOpenOnEsc) or a control of it took the key;
// - a ring around the focused control shows where the focus is;
// - our own controls tell screen readers what they are.
// Made once, before the first window; later calls do nothing.
void InstallDesktopConventions();

// The window stays open on Esc: the main window, and a box without a cancel.
void KeepOpenOnEsc(QWidget* window);

// Whether Esc leaves the window open.
bool KeepsOpenOnEsc(const QWidget* window);

// Makes Enter and Space run click while the control has the focus, as a click of the mouse
// does: for our own controls that act on a click.
void ClickOnKeys(QWidget* control, std::function<void()> click);
