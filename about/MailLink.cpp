/*
 * Opens the link kept in the data folder's mail shortcut with the desktop's handler for it;
 * without an open file or a link in it, nothing happens and nothing is reported.
 */
#include "MailLink.h"

#include <QDesktopServices>
#include <QUrl>

#include "DataFolder.h"
#include "MailShortcut.h"
#include "RegularFile.h"

void OpenMailLink(const QString& dataLocation) {
    TRegularFile shortcut(DataFilePath(dataLocation.toStdString(), "\\MAILTH~1.URL"));
    if (!shortcut.IsOpen()) {
        return;
    }
    constexpr size_t LargestShortcut = 64 * 1024;
    const std::optional<std::string> link = MailLinkFromShortcut(shortcut.Read(LargestShortcut));
    if (link) {
        // Strict mode makes a malformed link an invalid URL instead of having Qt mend it.
        QDesktopServices::openUrl(
            QUrl::fromEncoded(QByteArray::fromStdString(*link), QUrl::StrictMode));
    }
}
