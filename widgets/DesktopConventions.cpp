#include "widgets/DesktopConventions.h"

#include <QAccessible>
#include <QApplication>

#include "widgets/Accessibility.h"
#include "widgets/FocusRing.h"
#include "widgets/KeyConventions.h"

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
