#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture at its own size, centred in the control; what does not fit is cut off.
// With no picture the control shows its background only. A click, or Enter or Space while
// it has the focus, runs Clicked.
class TPictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit TPictureBox(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    void Clear();
    const QImage& Picture() const { return Image; }

  signals:
    void Clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage Image;
};
