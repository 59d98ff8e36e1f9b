/*
 * Writes text to a stream as escaped lines, each flushed at once.
 */
#include "common/ConsoleLines.h"

#include <QStringList>
#include <string>

#include "data/ConsoleText.h"

void PrintLine(std::FILE* stream, const QString& line) {
    // The closing line break is added after the escaping, so it still acts as one.
    const std::string visible = VisibleOnConsole(line.toStdString()) + '\n';
    std::fwrite(visible.data(), 1, visible.size(), stream);
    std::fflush(stream);
}

void PrintLines(std::FILE* stream, const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty text, which would print as an extra blank line.
    if (text.endsWith(QLatin1Char('\n'))) {
        lines.removeLast();
    }
    for (const QString& line : lines) {
        PrintLine(stream, line);
    }
}

void PrintError(const QString& reason) {
    PrintLine(stderr, QStringLiteral("pcfaunalog: ") + reason);
}
