#pragma once

#include <QString>
#include <string>

#include "data/Windows1252.h"

// Record texts are Windows-1252 bytes; the controls show them as QString.
inline QString FromRecordText(const std::string& win1252) {
    return QString::fromStdString(Win1252ToUtf8(win1252));
}

inline std::string ToRecordText(const QString& text) {
    return Utf8ToWin1252(text.toStdString());
}

// A memo's text: every carriage return and line feed, alone or as a pair, starts a new line.
inline QString MemoText(const std::string& win1252) {
    QString text = FromRecordText(win1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
