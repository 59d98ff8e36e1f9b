#include "UpdateHost.h"

#include <QSettings>

QString ReadUpdateHost() {
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("Pc_Faunalog"));
    return store.value(QStringLiteral("UpdateHost"), DefaultUpdateHost).toString().trimmed();
}
