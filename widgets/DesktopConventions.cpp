#include "DesktopConventions.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include "Accessibility.h"
#include "FocusRing.h"
#include "KeyConventions.h"

void InstallDesktopConventions() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    qApp->installEventFilter(new TKeyConventions(qApp));
    new TFocusRing(qApp);
    QAccessible::installFactory(FaunalogAccessibleFactory);
}

bool IsClickKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    return modifiers == Qt::NoModifier &&
           (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}
