#include "app/ScreenshotCommand.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QImageWriter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "common/ConsoleLines.h"
#include "data/FileReplacement.h"

namespace {

void Finish(const QString& reason, int code) {
    if (!reason.isEmpty()) {
        PrintError(reason);
    }
    QCoreApplication::exit(code);
}

// The window as its screen shows it: the picture painted last, taken from the screen rather
// than drawn again. It is drawn again where the screen gives no picture of the whole window in
// its pixels (Qt 6.4 gives only a part of it at a pixel ratio above 1).
QImage PictureOf(QWidget& window) {
    const QSize pixels = window.size() * window.devicePixelRatio();
    if (QScreen* screen = window.screen()) {
        if (const QPixmap shown = screen->grabWindow(window.winId()); shown.size() == pixels) {
            return shown.toImage();
        }
    }
    return window.grab().toImage();
}

// Writes the picture once the window's first paint is over, then ends the message loop.
class TScreenshotTaker : public QObject {
  public:
    TScreenshotTaker(QWidget& window, const std::string& file)
        : QObject(&window), Window(window), File(file) {
        Window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &Window && event->type() == QEvent::Paint) {
            Window.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { WritePicture(); });
        }
        return false;
    }

  private:
    void WritePicture() {
        QBuffer picture;
        picture.open(QIODevice::WriteOnly);
        QImageWriter writer(&picture, "png");
        writer.setQuality(80);  // the fastest compression: the picture is written quickly
        const std::string failure = writer.write(PictureOf(Window))
                                        ? ReplaceFileWhole(File, picture.data().toStdString())
                                        : writer.errorString().toStdString();
        if (failure.empty()) {
            Finish({}, 0);
        } else {
            Finish(QStringLiteral("could not write \"%1\": %2")
                       .arg(QString::fromStdString(File), QString::fromStdString(failure)),
                   1);
        }
    }

    QWidget& Window;
    std::string File;
};

}  // namespace

void ScreenshotWhenPainted(QWidget& window, const std::string& file) {
    new TScreenshotTaker(window, file);
}
