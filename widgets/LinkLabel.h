#pragma once

#include <QLabel>

// A label that reads as a link: navy, underlined, with a hand pointer; a click, or Enter or
// Space while it has the focus, runs Clicked.
class TLinkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TLinkLabel(const QString& text, QWidget* parent = nullptr);

  signals:
    void Clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
