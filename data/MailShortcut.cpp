#include "data/MailShortcut.h"

#include <algorithm>
#include <cstring>

#include "data/AsciiCase.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

bool IsAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsOneOf(char c, const char* set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// One address, "local@domain": the local part of the characters a mail address may hold
// that mean nothing in a link (no "%", "?", "&", "#" or ","), the domain of letters, digits,
// hyphens and dots.
bool IsMailAddress(std::string_view address) {
    const size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) {
        return false;
    }
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    return std::ranges::all_of(
               local, [](char c) { return IsAlphanumeric(c) || IsOneOf(c, "!$'*+-/=^_`{|}~."); }) &&
           std::ranges::all_of(domain,
                               [](char c) { return IsAlphanumeric(c) || IsOneOf(c, "-."); });
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = AsciiLower(c);
    return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
}

// A parameter's value as a link writes it, with each "%" and two hexadecimal digits read as
// the byte they stand for; a "%" without them stands for itself.
std::string DecodePercent(std::string_view value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size() && HexValue(value[i + 1]) >= 0 &&
            HexValue(value[i + 2]) >= 0) {
            text += static_cast<char>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
            i += 2;
        } else {
            text += value[i];
        }
    }
    return text;
}

// Every byte but letters, digits and "-._~" written as "%" and two hexadecimal digits, so
// that nothing in the value can end it or begin another parameter.
std::string EncodePercent(std::string_view text) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string value;
    for (const char c : text) {
        if (IsAlphanumeric(c) || IsOneOf(c, "-._~")) {
            value += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            value += '%';
            value += Digits[byte >> 4];
            value += Digits[byte & 15];
        }
    }
    return value;
}

// The parameters after "?" that a mail link may carry, in this order: the first "subject"
// and the first "body" that are not empty.
std::string KeptParameters(std::string_view query) {
    std::string kept;
    for (const std::string_view name : {"subject", "body"}) {
        std::string_view rest = query;
        while (!rest.empty()) {
            const size_t end = std::min(rest.find('&'), rest.size());
            const std::string_view parameter = rest.substr(0, end);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            const size_t equals = parameter.find('=');
            if (equals != std::string_view::npos &&
                SameIgnoringCase(parameter.substr(0, equals), name)) {
                const std::string value =
                    EncodePercent(DecodePercent(parameter.substr(equals + 1)));
                if (!value.empty()) {
                    kept.append(kept.empty() ? "?" : "&").append(name).append("=").append(value);
                }
                break;
            }
        }
    }
    return kept;
}

std::optional<std::string> MailLink(std::string_view url) {
    // A mail link is one token: no blanks or control characters anywhere in it.
    const bool oneToken =
        std::ranges::none_of(url, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    if (!oneToken || !StartsWithIgnoringCase(url, "mailto:")) {
        return std::nullopt;
    }
    const std::string_view link = url.substr(0, url.find('#'));  // without a fragment
    const size_t question = std::min(link.find('?'), link.size());
    if (!IsMailAddress(link.substr(7, question - 7))) {
        return std::nullopt;
    }
    return std::string(link.substr(0, question)) +
           KeptParameters(link.substr(std::min(question + 1, link.size())));
}

}  // namespace

std::optional<std::string> MailLinkFromShortcut(std::string_view content) {
    bool inShortcutSection = false;
    while (!content.empty()) {
        const size_t end = std::min(content.find_first_of("\r\n"), content.size());
        const std::string_view line = TrimBlanks(content.substr(0, end));
        content.remove_prefix(std::min(end + 1, content.size()));
        if (line.starts_with('[')) {
            inShortcutSection = StartsWithIgnoringCase(line, "[internetshortcut]");
        } else if (inShortcutSection && StartsWithIgnoringCase(line, "url=")) {
            return MailLink(TrimBlanks(line.substr(4)));
        }
    }
    return std::nullopt;
}
