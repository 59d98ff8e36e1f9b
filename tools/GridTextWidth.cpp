/*
 * Builds a function giving a Windows-1252 text's width in pixels; it keeps its own copy of the
 * font metrics.
 */
#include "tools/GridTextWidth.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include "data/Windows1252.h"

TTextWidth AttackGridTextWidth() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    return [metrics = QFontMetrics(font)](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(Win1252ToUtf8(text)));
    };
}
