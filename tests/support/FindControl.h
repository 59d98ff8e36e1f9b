#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// A control of a window, found by its name as a user's tools and screen readers find it.
// A missing control ends the test program: every test that asks for one needs it.
template <class Control>
inline Control* Find(const QObject& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (!control) {
        qFatal("%s has no control %s", qPrintable(window.objectName()), name);
    }
    return control;
}
