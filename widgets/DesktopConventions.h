#pragma once

#include <functional>

class QWidget;

// The keyboard, focus and screen-reader conventions of the desktop the program was made for
// that Qt does not give, for every window of the program at once:
// - Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the pages of the page control that
//   holds the focus;
// - Esc closes the window, as its close box does (it is only hidden), unless the window keeps
//   Esc for itself (KeepOpenOnEsc) or a control of it took the key;
// - a ring around the focused control shows where the focus is;
// - our own controls tell screen readers what they are.
// Those that Qt gives are set where the controls are made: Tab and Shift+Tab leave memos
// (tabChangesFocus) and grids (no tabKeyNavigation), arrows move inside them, and Enter
// clicks the focused push button (autoDefault), as Space does.
// Made once, before the first window; later calls do nothing.
void InstallDesktopConventions();

// The window stays open on Esc: the main window, and a box without a cancel.
void KeepOpenOnEsc(QWidget* window);

// Whether Esc leaves the window open.
bool KeepsOpenOnEsc(const QWidget* window);

// Makes Enter and Space run click while the control has the focus, as a click of the mouse
// does: for our own controls that act on a click.
void ClickOnKeys(QWidget* control, std::function<void()> click);
