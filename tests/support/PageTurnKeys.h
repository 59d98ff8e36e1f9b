#pragma once

#include <QTest>

// The rows of a test of the keys that turn the pages of a control of that many pages: each key,
// its modifiers, and how many pages on it turns (backward: all but one).
inline void AddPageTurnKeyRows(int pages) {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("step");
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ControlModifier)
                              << 1;
    QTest::newRow("Ctrl+Shift+Tab")
        << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
        << pages - 1;
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown)
                               << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << Qt::KeyboardModifiers(Qt::ControlModifier)
                               << pages - 1;
}
