/*
 * Reads the shortcut from the data folder, extracts its link and hands that to the desktop; only a
 * failed hand-over is reported.
 */
#include "common/MailLink.h"

#include <QDesktopServices>
#include <QUrl>

#include "common/MessageBoxes.h"
#include "data/DataFolder.h"
#include "data/MailShortcut.h"
#include "data/RegularFile.h"

void OpenMailLink(const QString& dataLocation, QWidget* parent) {
    TRegularFile shortcut(DataFilePath(dataLocation.toStdString(), "\\MAILTH~1.URL"));
    if (!shortcut.IsOpen()) {
        return;
    }
    constexpr size_t LargestShortcut = 64 * 1024;
    const std::optional<std::string> link = MailLinkFromShortcut(shortcut.Read(LargestShortcut));
    if (!link) {
        return;
    }
    // The link's text is already percent-encoded, and strict mode gives an invalid URL instead of
    // repairing malformed text.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(*link), QUrl::StrictMode);
    if (!QDesktopServices::openUrl(url)) {
        // path() drops the scheme and any query, such as a subject.
        ShowMessage(
            parent, TMessageKind::Information,
            QStringLiteral("No mail program could be started. The address is: ") + url.path());
    }
}
