#include "DataLocation.h"

#include <QSettings>

QString ReadDataLocation() {
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("Pc_Faunalog"));
    return store.value(QStringLiteral("Location")).toString();
}
