#pragma once

#include <QWidget>

class QEventLoop;
class QFrame;
class TPictureBox;

// The picture shown while the program starts: no border, always in front, centred.
class TSplashScreen : public QWidget {
    Q_OBJECT
  public:
    explicit TSplashScreen(QWidget* parent = nullptr);

    // Shows the window centred on the screen and waits until it has been painted on the
    // screen, for a short while at most, before the program goes on with its start-up.
    void ShowAtOnce();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QFrame* ImagePanel;
    TPictureBox* SplashImage;

    bool PaintedOnScreen = false;
    QEventLoop* Waiting = nullptr;  // while ShowAtOnce waits for the painting
};
