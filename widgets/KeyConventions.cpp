#include "widgets/KeyConventions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include "widgets/DesktopConventions.h"
#include "widgets/PageControl.h"

namespace {

// Memos and grids, in which Ctrl+Tab does nothing outside a page control.
bool TakesTab(const QWidget* widget) {
    return qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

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
// and other popups keep their own Esc.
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
    // A key that nothing took reaches the window last.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() &&
        CloseOnEsc(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget()) {
        return false;  // a key press goes on to the parents when ignored: act only once
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window()->windowType() == Qt::Popup) {
        return false;  // drop-down lists keep their own keys
    }
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
    const bool isTab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const bool backwards = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);

    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
        if (isTab || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            const bool forward = isTab ? !backwards : key == Qt::Key_PageDown;
            // Outside a page control Ctrl+Tab does nothing; a memo types nothing either.
            return TurnPageAround(widget, forward) || (isTab && TakesTab(widget));
        }
    }
    return false;
}
