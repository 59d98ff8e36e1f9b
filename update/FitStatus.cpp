#include "update/FitStatus.h"

#include <algorithm>
#include <vector>

namespace {

const QChar Ellipsis(0x2026);

// The text's first and last FitStatusLookedAt characters, an ellipsis between them when
// characters were left out; a character is kept whole or not at all.
QString LookedAt(const QString& text) {
    if (text.size() <= 2 * FitStatusLookedAt) {
        return text;
    }
    qsizetype head = FitStatusLookedAt;
    qsizetype tail = FitStatusLookedAt;
    if (text[head - 1].isHighSurrogate()) {
        --head;
    }
    if (text[text.size() - tail].isLowSurrogate()) {
        --tail;
    }
    return text.left(head) + Ellipsis + text.right(tail);
}

}  // namespace

QString FitStatus(const QString& whole, const QFontMetrics& metrics, int room) {
    const QString text = LookedAt(whole);
    if (metrics.horizontalAdvance(text) <= room) {
        return text;
    }
    // A longer first line is never narrower, so the last blank that lets it fit is found by
    // halving the blanks still in question.
    std::vector<qsizetype> blanks;
    for (qsizetype at = text.indexOf(QLatin1Char(' '), 1); at > 0;
         at = text.indexOf(QLatin1Char(' '), at + 1)) {
        blanks.push_back(at);
    }
    const auto fits = std::partition_point(blanks.begin(), blanks.end(), [&](qsizetype blank) {
        return metrics.horizontalAdvance(text.left(blank)) <= room;
    });
    if (fits == blanks.begin()) {
        return metrics.elidedText(text, Qt::ElideMiddle, room);
    }
    const qsizetype blank = *(fits - 1);
    return text.left(blank) + QLatin1Char('\n') +
           metrics.elidedText(text.mid(blank + 1), Qt::ElideMiddle, room);
}
