#include "about/Faunalog_Splash.h"

#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTimer>
#include <QWindow>

#include "common/ScreenCentre.h"
#include "widgets/PictureBox.h"

TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(QStringLiteral("SplashScreen"));
    setFixedSize(300, 195);
    ImagePanel = new QFrame(this);
    ImagePanel->setObjectName(QStringLiteral("ImagePanel"));
    ImagePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ImagePanel->setLineWidth(1);
    ImagePanel->setGeometry(rect());
    SplashImage = new TPictureBox(ImagePanel);
    SplashImage->setObjectName(QStringLiteral("SplashImage"));
    SplashImage->setGeometry(ImagePanel->contentsRect());
    // Naming the decoder keeps the reader from loading every image plug-in to ask each one.
    QImageReader reader(QStringLiteral(":/splash.bmp"), "bmp");
    reader.setAutoDetectImageFormat(false);
    SplashImage->SetPicture(reader.read());
}

void TSplashScreen::ShowAtOnce() {
    // The window system shows a new window some time after it is asked to (a window manager
    // first places it): until then nothing can be painted on the screen. The events go on
    // until the window has been exposed and painted, or the time-out has passed.
    constexpr int TimeOut = 1000;  // milliseconds
    MoveToScreenCentre(this);
    show();
    raise();
    QEventLoop waiting;
    Waiting = &waiting;
    QTimer::singleShot(TimeOut, &waiting, &QEventLoop::quit);
    if (!PaintedOnScreen) {
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    }
    Waiting = nullptr;
    // The painting is on its way to the window system; it gets there before the start-up
    // goes on without events for a while.
    QGuiApplication::sync();
}

void TSplashScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (windowHandle() && windowHandle()->isExposed()) {
        PaintedOnScreen = true;
        if (Waiting) {
            Waiting->quit();
        }
    }
}
