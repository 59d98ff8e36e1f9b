#pragma once

#include <QWidget>

#include "reference/MapPlaces.h"

// An invisible place on a map: its whole rectangle takes the pointer, shown as a hand. Its
// outline (fuchsia for a route, red for any other place) is drawn only while it is made
// visible. Tab reaches every place of the shown map: its focus shows its name in the status bar
// as the pointer does, and Enter or Space clicks it.
class THotSpot : public QWidget {
    Q_OBJECT
  public:
    THotSpot(const TMapPlace& spot, QWidget* parent);

    const TMapPlace& Spot() const { return Data; }
    QString PlaceText() const;
    void SetOutlineVisible(bool visible);

  signals:
    void MouseMoved();
    void MouseDown();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    const TMapPlace& Data;
    bool OutlineVisible = true;
};
