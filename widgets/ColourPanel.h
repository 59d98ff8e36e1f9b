#pragma once

#include <QFrame>

// A small panel that shows a colour and runs Clicked when the user clicks it, or presses Enter
// or Space while it has the focus. A disabled panel still shows its colour but takes no
// clicks. Screen readers read its colour.
class TColourPanel : public QFrame {
    Q_OBJECT
  public:
    explicit TColourPanel(QWidget* parent = nullptr);

    QColor Colour() const;
    void SetColour(const QColor& colour);

  signals:
    void Clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
