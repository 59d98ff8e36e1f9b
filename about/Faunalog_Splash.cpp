#include "Faunalog_Splash.h"

#include <QCoreApplication>
#include <QFrame>

#include "AboutPictures.h"
#include "PictureBox.h"
#include "ScreenCentre.h"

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
    SplashImage->SetPicture(SplashPicture());
}

void TSplashScreen::ShowAtOnce() {
    MoveToScreenCentre(this);
    show();
    raise();
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
