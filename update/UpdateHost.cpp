/*
 * Reads the update check's host and time-out from the user's setting store, which each function
 * opens for itself.
 */
#include "update/UpdateHost.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

namespace {

struct UserSettings : QSettings {
    UserSettings() : QSettings(NativeFormat, UserScope, QStringLiteral("Pc_Faunalog")) {}
};

}  // namespace

QString ReadUpdateHost() {
    return UserSettings().value(QStringLiteral("UpdateHost")).toString().trimmed();
}

QString NoUpdateHostText() {
    return QStringLiteral("No update server is configured: set UpdateHost in ") +
           UserSettings().fileName();
}

int ReadUpdateTimeOut() {
    constexpr double DefaultSeconds = 30;
    bool isNumber = false;
    const double seconds = UserSettings()
                               .value(QStringLiteral("UpdateTimeOut"))
                               .toString()
                               .trimmed()
                               .toDouble(&isNumber);
    const bool valid = isNumber && seconds > 0 && seconds <= 3600;
    // "2.5" gives 2500, and an unset or unreadable value gives 30000. A tiny value such as
    // "0.0001" rounds to 0 and is raised to 1, because 0 would switch the client's time-out off.
    return std::max(1, static_cast<int>(std::lround((valid ? seconds : DefaultSeconds) * 1000)));
}
