#include "MailShortcut.h"

#include <algorithm>

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix,
                              [&](char a, char b) { return lower(a) == lower(b); });
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

}  // namespace

std::optional<std::string> MailLinkFromShortcut(std::string_view content) {
    bool inShortcutSection = false;
    while (!content.empty()) {
        const size_t end = std::min(content.find_first_of("\r\n"), content.size());
        const std::string_view line = TrimBlanks(content.substr(0, end));
        content.remove_prefix(std::min(end + 1, content.size()));
        if (line.starts_with('[')) {
            inShortcutSection = StartsWithIgnoringCase(line, "[InternetShortcut]");
        } else if (inShortcutSection && StartsWithIgnoringCase(line, "URL=")) {
            const std::string_view url = TrimBlanks(line.substr(4));
            // A mail link is one token: no blanks or control characters anywhere in it.
            const bool oneToken = std::ranges::none_of(
                url, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
            if (StartsWithIgnoringCase(url, "mailto:") && url.size() > 7 && oneToken) {
                return std::string(url);
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}
