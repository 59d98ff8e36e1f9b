/*
 * Decodes one UTF-8 character by taking its length from the lead byte; each failure returns the
 * default result, so a caller can step on by one byte.
 */
#include "data/Utf8.h"

TUtf8Char Utf8CharAt(std::string_view text, size_t pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    size_t size = 0;
    char32_t least = 0;
    char32_t character = 0;
    if ((lead & 0xE0) == 0xC0) {
        size = 2, least = 0x80, character = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, least = 0x800, character = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, least = 0x10000, character = lead & 0x07;
    } else {
        return {};
    }
    // Must come before the loop, which reads the following bytes unchecked.
    if (pos + size > text.size()) {
        return {};
    }
    for (size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {};
        }
        // For C2 BD, 0x02 shifted by six bits plus 0x3D gives U+00BD.
        character = (character << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < least || surrogate || character > 0x10FFFF) {
        return {};
    }
    return {character, size};
}
