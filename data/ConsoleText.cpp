/*
 * Copies text character by character as Utf8CharAt splits it, passing printable characters through
 * unchanged and replacing control characters and stray bytes with escapes.
 */
#include "data/ConsoleText.h"

#include <array>
#include <cstdio>

#include "data/Utf8.h"

namespace {

std::string Escape(const char* format, unsigned value) {
    std::array<char, 8> escape{};
    std::snprintf(escape.data(), escape.size(), format, value);
    return escape.data();
}

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

}  // namespace

std::string VisibleOnConsole(std::string_view utf8) {
    std::string visible;
    visible.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const TUtf8Char next = Utf8CharAt(utf8, pos);
        if (!next.Character) {
            visible += Escape("\\x%02X", static_cast<unsigned char>(utf8[pos]));
        } else if (IsControl(*next.Character)) {
            visible += Escape(*next.Character < 0x80 ? "\\x%02X" : "\\u%04X",
                              static_cast<unsigned>(*next.Character));
        } else {
            visible += utf8.substr(pos, next.Size);
        }
        pos += next.Size;
    }
    return visible;
}
