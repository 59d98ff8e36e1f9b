#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the programs that open links (the mail program, the web browser) while it
// lives: it notes every link the code under test asks to open, and opens none. A test that
// uses it lists this header among its sources, for its meta-object.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    UrlCatcher() {
        for (const char* scheme : Schemes) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
        }
    }
    ~UrlCatcher() override {
        for (const char* scheme : Schemes) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    QStringList Opened;

  public slots:
    void Open(const QUrl& url) { Opened << url.toString(); }

  private:
    static constexpr const char* Schemes[] = {"mailto", "http", "https", "file"};
};
