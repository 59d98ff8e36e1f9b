#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads a text typed by the user as one whole number: optional leading blanks, an optional
// sign "+" or "-", then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or
// "0X". The digits must end the text, and the value must fit a signed 32-bit integer.
// Leading zeros are decimal ("025" is 25). Gives nothing when the text is not such a number.
std::optional<int32_t> ParseWholeNumber(std::string_view text);
