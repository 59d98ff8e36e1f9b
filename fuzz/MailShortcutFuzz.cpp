// The data folder's mail shortcut "MAILTH~1.URL": whatever it holds, the link it gives is the
// link this target reads from the file by itself: the "URL=" line of the "[InternetShortcut]"
// section, a "mailto:" link with one address, and of its parameters only the first subject
// and the first body, never another kind of link or another parameter.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/MailShortcut.h"
#include "fuzz/FuzzCheck.h"

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool BeginsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameLetters(text.substr(0, prefix.size()), prefix);
}

std::string_view WithoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The URL of the shortcut: the first "URL=" line under a "[InternetShortcut]" heading.
std::optional<std::string_view> ShortcutUrl(std::string_view content) {
    bool shortcutSection = false;
    size_t begin = 0;
    while (begin < content.size()) {
        size_t end = begin;
        while (end < content.size() && content[end] != '\r' && content[end] != '\n') {
            ++end;
        }
        const std::string_view line = WithoutBlanks(content.substr(begin, end - begin));
        begin = end + 1;
        if (!line.empty() && line[0] == '[') {
            shortcutSection = BeginsWith(line, "[InternetShortcut]");
        } else if (shortcutSection && BeginsWith(line, "URL=")) {
            return WithoutBlanks(line.substr(4));
        }
    }
    return std::nullopt;
}

bool Letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool Unreserved(char c) {
    return Letter(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// local@domain: the local part of letters, digits and "!$'*+-/=^_`{|}~.", the domain of
// letters, digits, "-" and "."; neither empty.
bool OneAddress(std::string_view address) {
    const size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at == address.size() - 1) {
        return false;
    }
    const std::string_view localSpecials = "!$'*+-/=^_`{|}~.";
    for (size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        const bool allowed = i < at ? Letter(c) || localSpecials.find(c) != std::string_view::npos
                                    : i == at || Letter(c) || c == '-' || c == '.';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

int Hex(char c) {
    const std::string_view digits = "0123456789abcdef";
    const size_t value = digits.find(c >= 'A' && c <= 'F' ? char(c - 'A' + 'a') : c);
    return value == std::string_view::npos ? -1 : static_cast<int>(value);
}

std::string Unescaped(std::string_view value) {
    std::string text;
    size_t i = 0;
    while (i < value.size()) {
        if (value[i] == '%' && i + 2 < value.size() && Hex(value[i + 1]) >= 0 &&
            Hex(value[i + 2]) >= 0) {
            text += static_cast<char>(Hex(value[i + 1]) * 16 + Hex(value[i + 2]));
            i += 3;
        } else {
            text += value[i++];
        }
    }
    return text;
}

std::string Escaped(std::string_view text) {
    std::string value;
    for (const char c : text) {
        if (Unreserved(c)) {
            value += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            value += '%';
            value += "0123456789ABCDEF"[byte / 16];
            value += "0123456789ABCDEF"[byte % 16];
        }
    }
    return value;
}

// The parameters of a query that have a "=", as name and value, in order.
std::vector<std::pair<std::string_view, std::string_view>> Parameters(std::string_view query) {
    std::vector<std::pair<std::string_view, std::string_view>> parameters;
    size_t begin = 0;
    while (begin < query.size()) {
        const size_t end = std::min(query.find('&', begin), query.size());
        const std::string_view parameter = query.substr(begin, end - begin);
        const size_t equals = parameter.find('=');
        if (equals != std::string_view::npos) {
            parameters.emplace_back(parameter.substr(0, equals), parameter.substr(equals + 1));
        }
        begin = end + 1;
    }
    return parameters;
}

std::optional<std::string> ExpectedLink(std::string_view content) {
    const std::optional<std::string_view> url = ShortcutUrl(content);
    if (!url || !BeginsWith(*url, "mailto:") ||
        std::ranges::any_of(*url, [](char c) { return static_cast<unsigned char>(c) <= ' '; })) {
        return std::nullopt;
    }
    const std::string_view link = url->substr(0, url->find('#'));
    const size_t question = link.find('?');
    const std::string_view start = link.substr(0, question);
    if (!OneAddress(start.substr(7))) {
        return std::nullopt;
    }
    const std::string_view query =
        question == std::string_view::npos ? std::string_view() : link.substr(question + 1);
    const auto parameters = Parameters(query);
    std::string kept;
    for (const std::string_view name : {"subject", "body"}) {
        const auto first = std::ranges::find_if(
            parameters, [&](const auto& parameter) { return SameLetters(parameter.first, name); });
        if (first != parameters.end() && !first->second.empty()) {
            kept += (kept.empty() ? "?" : "&") + std::string(name) + "=" +
                    Escaped(Unescaped(first->second));
        }
    }
    return std::string(start) + kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view content = AsText(data, size);
    const std::optional<std::string> link = MailLinkFromShortcut(content);
    Require(link == ExpectedLink(content), "the link is the shortcut's mail link as read here");
    if (!link) {
        return 0;
    }
    // The parameters the link keeps carry the texts the shortcut gave them, and nothing in
    // their values can end them or begin another parameter.
    const size_t question = link->find('?');
    if (question == std::string::npos) {
        return 0;
    }
    for (const auto& [name, value] : Parameters(std::string_view(*link).substr(question + 1))) {
        Require(name == "subject" || name == "body", "a link carries only a subject and a body");
        Require(Escaped(Unescaped(value)) == value, "a kept value is written in one way only");
    }
    return 0;
}
