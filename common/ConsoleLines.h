#pragma once

#include <QString>
#include <cstdio>

// Lines that the commands write on the standard output or the error output. Each line is
// written as VisibleOnConsole makes it: a control character in a name, a note or a file name
// shows as an escape instead of acting on the terminal, and a line break in them too.

// The text as one line, followed by a line break.
void PrintLine(std::FILE* stream, const QString& line);

// Each line of the text, as PrintLine writes it.
void PrintLines(std::FILE* stream, const QString& text);

// "pcfaunalog: " and the reason, on the error output.
void PrintError(const QString& reason);
