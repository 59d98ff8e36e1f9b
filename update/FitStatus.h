#pragma once

#include <QFontMetrics>
#include <QString>

// A status as a frame of the given room shows it: on one line when it fits; otherwise on two,
// broken at the last blank that lets the first fit, the second shortened in the middle when it
// is still too long (a text without such a blank: one line shortened in the middle).
// Only the first and the last FitStatusLookedAt characters of a longer text are looked at, far
// more than a line can show, so that the work is bounded whatever the text's length.
QString FitStatus(const QString& text, const QFontMetrics& metrics, int room);

inline constexpr qsizetype FitStatusLookedAt = 500;
