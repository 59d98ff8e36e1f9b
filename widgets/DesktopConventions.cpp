#include "DesktopConventions.h"

#include <QAccessible>
#include <QApplication>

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
