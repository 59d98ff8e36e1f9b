// A text typed as a whole number, read by the number conversion and, by another route, by
// std::from_chars: both must agree on every text.
#include <charconv>
#include <initializer_list>
#include <string>

#include "data/NumberConversion.h"
#include "fuzz/FuzzCheck.h"

namespace {

std::optional<int32_t> ReadWithFromChars(std::string_view text) {
    // Only spaces are skipped, not tabs; a text of nothing but spaces becomes empty and is refused
    // below.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    bool negative = false;
    // The sign comes before any base prefix, so "-$10" is -16. A second sign is refused, since
    // from_chars takes none for an unsigned type.
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // from_chars does not accept a base prefix itself, so one is removed here, and only one.
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            base = 16;
            text.remove_prefix(prefix.size());
            break;
        }
    }
    uint64_t magnitude = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
    // Digits must fill the rest: "0x" alone, "12 " and a magnitude beyond 64 bits all give no
    // value.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    // The negative side reaches one further: "-2147483648" is read, "2147483648" and "$FFFFFFFF"
    // are not.
    if (magnitude > (negative ? UINT64_C(2147483648) : UINT64_C(2147483647))) {
        return std::nullopt;
    }
    // Negated in 64 bits, as 2147483648 has no int32_t form before its sign is applied.
    const auto value = static_cast<int64_t>(magnitude);
    return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    const std::optional<int32_t> value = ParseWholeNumber(text);
    Require(value == ReadWithFromChars(text), "the number conversion agrees with from_chars");
    if (value) {
        Require(ParseWholeNumber(std::to_string(*value)) == value,
                "a number reads back from its decimal text");
        Require(ParseWholeNumber(" " + std::string(text)) == value,
                "a leading blank changes nothing");
    }
    return 0;
}
