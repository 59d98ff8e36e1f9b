#pragma once

#include <string>
#include <string_view>

// Texts in the data files are 8-bit Windows-1252. Inside the program they are kept as
// std::string holding those bytes (one byte per character); these helpers convert them to
// and from UTF-8 for display and input.

// The Unicode code point of one Windows-1252 byte. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
char32_t Win1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when the code page has no such character.
char CodePointToWin1252(char32_t codePoint);

std::string Win1252ToUtf8(std::string_view win1252);

// Invalid UTF-8 sequences and characters outside the code page become '?'.
std::string Utf8ToWin1252(std::string_view utf8);
