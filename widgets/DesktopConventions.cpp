/*
 * Installs the key filter, the focus ring and the accessibility factory once, and keeps a window's
 * wish to stay open on Esc as a dynamic property of that window.
 */
#include "widgets/DesktopConventions.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include "widgets/Accessibility.h"
#include "widgets/FocusRing.h"
#include "widgets/KeyConventions.h"

namespace {

const char* const KeepsOpenProperty = "KeepsOpenOnEsc";

}  // namespace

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

void KeepOpenOnEsc(QWidget* window) {
    window->setProperty(KeepsOpenProperty, true);
}

bool KeepsOpenOnEsc(const QWidget* window) {
    // A window without the property gives an invalid variant, which reads as false: it closes on
    // Esc.
    return window->property(KeepsOpenProperty).toBool();
}
