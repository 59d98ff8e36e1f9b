#pragma once

#include <string>
#include <string_view>

// Text from outside the program (names and notes of records, lines of a marks file, file
// names, a server's words) written on a terminal: a control character there could move the
// cursor, clear the screen, set the clipboard or change the window's title. Every control
// character (C0, DEL and C1) is written as a visible escape instead, "\x1B" or "\u009B", and
// so is every byte that is not part of a UTF-8 character, "\xFF". A line break is a control
// character too: outside text never begins a line of its own.
std::string VisibleOnConsole(std::string_view utf8);
