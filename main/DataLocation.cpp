/*
 * Settles which folder the program's data is read from. A stored location wins and is returned
 * without touching any folder; otherwise the user's own folder is filled from the installed one
 * and returned.
 */
#include "main/DataLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "common/MessageBoxes.h"
#include "main/UserDataFolder.h"

QString InstalledDataFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" PCFAUNALOG_INSTALLED_DATA_FROM_PROGRAM));
}

QString ReadDataLocation(QWidget* parent, const QString& installedFolder) {
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("Pc_Faunalog"));
    // Presence is tested, not content: a stored but empty value still counts and is returned.
    if (store.contains(QStringLiteral("Location"))) {
        return store.value(QStringLiteral("Location")).toString();
    }
    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/Pc_Faunalog");
    const std::string failure =
        FillUserDataFolder(userFolder.toStdString(), installedFolder.toStdString());
    if (!failure.empty()) {
        ShowErrorBox(parent, QStringLiteral("The sample data could not be copied to the data "
                                            "folder \"%1\": %2.")
                                 .arg(userFolder, QString::fromStdString(failure)));
    }
    // A failed copy is only reported; the path is returned either way.
    return userFolder;
}
