#include "MailLink.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include "DataFolder.h"
#include "MailShortcut.h"

void OpenMailLink(const QString& dataLocation) {
    QFile shortcut(
        QString::fromStdString(DataFilePath(dataLocation.toStdString(), "\\MAILTH~1.URL")));
    if (!shortcut.open(QIODevice::ReadOnly)) {
        return;
    }
    constexpr qint64 LargestShortcut = 64 * 1024;
    const std::optional<std::string> link =
        MailLinkFromShortcut(shortcut.read(LargestShortcut).toStdString());
    if (link) {
        QDesktopServices::openUrl(
            QUrl::fromEncoded(QByteArray::fromStdString(*link), QUrl::StrictMode));
    }
}
