#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// One character of UTF-8 text: its code point and the bytes it takes. Bytes that are no UTF-8
// character there (a cut or broken sequence, an overlong form, a surrogate, a value past
// U+10FFFF) give no code point, and the first of them is taken alone.
struct TUtf8Char {
    std::optional<char32_t> Character;
    size_t Size = 1;
};

// The character that begins at text[pos]; pos must lie inside the text.
TUtf8Char Utf8CharAt(std::string_view text, size_t pos);
