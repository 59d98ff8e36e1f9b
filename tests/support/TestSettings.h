#pragma once

#include <QByteArray>
#include <QtGlobal>

#include "TestDataFolder.h"

// Run from a test's initMain: the settings go to a folder of their own, and cries use the
// sound back end that works without a sound device.
inline void RedirectSettingsForTests() {
    static TestDataFolder configHome;
    qputenv("XDG_CONFIG_HOME", configHome.Path().string().c_str());
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
}
