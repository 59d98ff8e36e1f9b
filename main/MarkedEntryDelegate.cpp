/*
 * Paints a list row in layers: background, text, the mark's picture, then the focus frame. The
 * letter under MarkRole picks the picture through Mark, which has WithClearKey load it on first
 * request; a null picture sends paint back to the plain text.
 */
#include "main/MarkedEntryDelegate.h"

#include <QApplication>
#include <QPainter>
#include <system_error>

#include "main/ItemDataRole.h"
#include "main/PictureFile.h"

namespace {

constexpr int EntryHeight = 16;

// The bitmap with every pixel of the key colour made transparent; a null picture when it
// cannot be read or passes the bounds on pictures (the list is drawn without it then).
QImage WithClearKey(const QString& path, QRgb key) {
    QImage picture;
    try {
        picture = ReadPictureFile(path, "bmp").Picture;
    } catch (const std::system_error&) {
        return {};
    }
    if (picture.isNull()) {
        return picture;
    }
    // The loop below reads each pixel as one 32-bit QRgb with an alpha byte, which holds only in
    // this format.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Alpha is left out of the comparison and the match is exact: for the red key 0xFF0000
            // matches, while 0xFE0000 stays visible.
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) {
                line[x] = 0;
            }
        }
    }
    return picture;
}

}  // namespace

TMarkedEntryDelegate::TMarkedEntryDelegate(QString eyePath, QString ballPath, QObject* parent)
    : QStyledItemDelegate(parent), EyePath(std::move(eyePath)), BallPath(std::move(ballPath)) {}

const QImage& TMarkedEntryDelegate::Mark(QChar letter) const {
    if (letter == QLatin1Char('S')) {
        // Tests whether a read was tried, not whether it succeeded: a null picture is kept too, so
        // a missing file is not opened again at every repaint.
        if (!Eye) {
            Eye = WithClearKey(EyePath, qRgb(255, 0, 0));
        }
        return *Eye;
    }
    if (!Ball) {
        Ball = WithClearKey(BallPath, qRgb(0, 0, 255));
    }
    return *Ball;
}

void TMarkedEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    const QRect rect = option.rect;
    painter->save();
    painter->fillRect(rect, selected ? palette.highlight() : palette.base());
    painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
    painter->setFont(option.font);

    QString text = index.data(Qt::DisplayRole).toString();
    const QImage* mark = nullptr;
    const QChar letter = index.data(ItemDataRole::MarkRole).toChar();
    if (letter == QLatin1Char('S') || letter == QLatin1Char('C')) {
        const QImage& picture = Mark(letter);
        // The letter is cut from the text only once its picture is known to be there, so the mark
        // is never lost from the row.
        if (!picture.isNull()) {
            mark = &picture;
            text.chop(2);
        }
    }
    const QRect textRect(rect.left() + 2, rect.top(), rect.width() - 2, rect.height());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    if (mark) {
        // QRect::right() is left + width - 1, hence the + 1: a row from 0 of width 200 puts the
        // picture at x = 183. Drawn after the text, it covers the end of a long name.
        painter->drawImage(QPoint(rect.right() + 1 - 17, rect.top()), *mark);
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.rect = rect;
        focus.state = option.state;
        focus.backgroundColor = selected ? palette.highlight().color() : palette.base().color();
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
    }
    painter->restore();
}

QSize TMarkedEntryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), EntryHeight};
}
