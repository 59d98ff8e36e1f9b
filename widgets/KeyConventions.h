#pragma once

#include <QObject>

class QWidget;

// Watches every key press of the program (an application-wide event filter) and gives the
// focused control the desktop's keyboard conventions (see DesktopConventions.h).
class TKeyConventions : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
