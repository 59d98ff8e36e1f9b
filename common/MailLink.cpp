#include "common/MailLink.h"

#include <QDesktopServices>
#include <QUrl>

#include "data/DataFolder.h"
#include "data/MailShortcut.h"
#include "data/RegularFile.h"

void OpenMailLink(const QString& dataLocation) {
    TRegularFile shortcut(DataFilePath(dataLocation.toStdString(), "\\MAILTH~1.URL"));
    if (!shortcut.IsOpen()) {
        return;
    }
    constexpr size_t LargestShortcut = 64 * 1024;
    const std::optional<std::string> link = MailLinkFromShortcut(shortcut.Read(LargestShortcut));
    if (link) {
        QDesktopServices::openUrl(
            QUrl::fromEncoded(QByteArray::fromStdString(*link), QUrl::StrictMode));
    }
}
