#pragma once

#include <QWidget>

class QFrame;
class TPictureBox;

// The picture shown while the program starts: no border, always in front, centred.
class TSplashScreen : public QWidget {
    Q_OBJECT
  public:
    explicit TSplashScreen(QWidget* parent = nullptr);

    // Shows the window centred on the screen and paints it at once, before the program
    // goes on with its start-up.
    void ShowAtOnce();

    QFrame* ImagePanel;
    TPictureBox* SplashImage;
};
