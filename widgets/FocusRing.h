#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Draws a ring around whichever control has the keyboard focus, so that every focus stop
// shows that it has it, read-only memos, lists, grids, charts and pictures included. The ring
// lies in the control's window just outside the control, above the other controls, and
// moves with the focus; it takes no clicks.
class TFocusRing : public QObject {
  public:
    explicit TFocusRing(QObject* parent = nullptr);

    static constexpr int Thickness = 2;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Follow(QWidget* focus);
    void Place();

    QPointer<QWidget> Target;  // the focused control
    QPointer<QWidget> Ring;    // a child of the target's window
};
