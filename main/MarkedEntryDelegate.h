#pragma once

#include <QImage>
#include <QStyledItemDelegate>
#include <optional>

// Draws the entries of the creature list. An entry marked seen or caught (its MarkRole) is
// drawn without the last two characters of its text, which spell the mark, and with the eye
// or the ball picture at its right end;
// the pictures' pure red (eye) or pure blue (ball) shows the entry's own background. When a
// picture cannot be read the entry is drawn whole.
class TMarkedEntryDelegate : public QStyledItemDelegate {
  public:
    TMarkedEntryDelegate(QString eyePath, QString ballPath, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    const QImage& Mark(QChar letter) const;

    QString EyePath;
    QString BallPath;
    // The pictures are read at their first use and kept.
    mutable std::optional<QImage> Eye;
    mutable std::optional<QImage> Ball;
};
