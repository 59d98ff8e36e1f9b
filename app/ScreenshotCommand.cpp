#include "app/ScreenshotCommand.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImageWriter>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {

void Finish(const QString& reason, int code) {
    if (!reason.isEmpty()) {
        QTextStream(stderr) << "pcfaunalog: " << reason << Qt::endl;
    }
    QCoreApplication::exit(code);
}

// Writes the picture once the window's first paint is over, then ends the message loop.
class TScreenshotTaker : public QObject {
  public:
    TScreenshotTaker(QWidget& window, const QString& file)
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
        QImageWriter writer(File, "png");
        writer.setQuality(80);  // the fastest compression: the picture is written quickly
        if (writer.write(Window.grab().toImage())) {
            Finish({}, 0);
        } else {
            Finish(QStringLiteral("could not write \"%1\": %2").arg(File, writer.errorString()), 1);
        }
    }

    QWidget& Window;
    QString File;
};

}  // namespace

void ScreenshotWhenPainted(QWidget& window, const QString& file) {
    new TScreenshotTaker(window, file);
}
