#include "widgets/KeyConventions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>

#include "widgets/DesktopConventions.h"
#include "widgets/PageControl.h"

namespace {

template <class Pages>
void TurnPage(Pages* pages, bool forward) {
    const int count = pages->count();
    pages->setCurrentIndex((pages->currentIndex() + (forward ? 1 : count - 1)) % count);
}

// Turns the pages of the page control that holds the widget; false when none holds it.
bool TurnPageAround(QWidget* widget, bool forward) {
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* control = qobject_cast<TPageControl*>(w); control && control->count() > 0) {
            TurnPage(control, forward);
            return true;
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(w); tabs && tabs->count() > 0) {
            TurnPage(tabs, forward);
            return true;
        }
    }
    return false;
}

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the pages around the focused
// control, before the control sees the key. Kept here since Qt does not: our page control
// has no keys of its own, and QTabWidget takes only Ctrl+Tab, and only when the focused
// control lets it by, while a grid keeps Ctrl+PgDn and Ctrl+PgUp (KeyboardTest's
// ctrlTabTurnsEveryPageFromInsideAGrid and ReferenceFormsTest's
// ctrlKeysTurnTheAttackPagesFromInsideAGrid).
bool TurnPageOnKey(QWidget* focused, const QKeyEvent* keyEvent) {
    const int key = keyEvent->key();
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
    const bool isTab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier) ||
        !(isTab || key == Qt::Key_PageDown || key == Qt::Key_PageUp)) {
        return false;
    }
    const bool forward =
        isTab ? key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier) : key == Qt::Key_PageDown;
    return TurnPageAround(focused, forward);
}

// Runs a control's click on Enter and Space (without modifiers, not repeated by holding the
// key down).
class TClickKeys : public QObject {
  public:
    TClickKeys(QWidget* control, std::function<void()> click)
        : QObject(control), Click(std::move(click)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        if ((keyEvent->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
            keyEvent->isAutoRepeat() ||
            (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)) {
            return false;
        }
        Click();
        return true;
    }

  private:
    std::function<void()> Click;
};

// Esc closes a window of the program other than those that keep it for themselves, as its close
// box does, once the focused control and its parents have let the key go by. Drop-down lists
// and other popups keep their own Esc. Kept here since Qt does not: it closes no plain window
// on Esc (KeyboardTest's escClosesEachSecondaryWindow), and QDialog's own Esc rejects the
// dialog, while the legend's close box ends its showing with OK
// (ReferenceFormsTest's legendShowsBesideItsOwnerAndClosesByItsCloseBoxOrEsc).
bool CloseOnEsc(QWidget* window, const QKeyEvent* keyEvent) {
    const Qt::WindowType type = window->windowType();
    if (keyEvent->key() != Qt::Key_Escape ||
        (keyEvent->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) || KeepsOpenOnEsc(window)) {
        return false;
    }
    window->close();
    return true;
}

}  // namespace

void ClickOnKeys(QWidget* control, std::function<void()> click) {
    control->installEventFilter(new TClickKeys(control, std::move(click)));
}

bool TKeyConventions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    // A key that nothing took reaches the window last. The pages turn before the focused
    // control sees the key, and only there: a key it ignores goes on to its parents.
    return (widget->isWindow() && CloseOnEsc(widget, keyEvent)) ||
           (widget == QApplication::focusWidget() && TurnPageOnKey(widget, keyEvent));
}
