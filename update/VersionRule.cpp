/*
 * Holds the rules of the update check apart from network and windows. The version text is split
 * into lines: the first two decide whether a newer release exists, and the third gives the
 * installer's size. MakeUpdateUrl builds the address to fetch from the configured host and a path.
 * Functions that can refuse their input return the reason as text for the user.
 */
#include "update/VersionRule.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "data/AsciiCase.h"
#include "data/LoopbackHost.h"
#include "data/NumberConversion.h"

// CR LF, a lone CR and a lone LF each end one line, so "3\r\n0\n500" gives three lines. Blank
// lines are kept, so the line numbers in the messages stay right, and a break at the very end adds
// no empty line.
std::vector<std::string> SplitVersionLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.emplace_back(text.substr(0, end));
        size_t next = end;
        if (next < text.size()) {
            next += (text.substr(next, 2) == "\r\n") ? 2 : 1;
        }
        text.remove_prefix(next);
    }
    return lines;
}

namespace {

std::string NotANumber(int line) {
    return "Line " + std::to_string(line) + " of the version text is not a number";
}

}  // namespace

TVersionCheck EvaluateVersionText(const std::vector<std::string>& lines) {
    if (lines.size() < 3) {
        return {TVersionVerdict::Unreadable, "The version text has fewer than three lines"};
    }
    const std::optional<int32_t> major = ParseWholeNumber(lines[0]);
    if (!major) {
        return {TVersionVerdict::Unreadable, NotANumber(1)};
    }
    if (*major == 3) {
        const std::optional<int32_t> minor = ParseWholeNumber(lines[1]);
        if (!minor) {
            return {TVersionVerdict::Unreadable, NotANumber(2)};
        }
        if (*minor == 0) {
            return {TVersionVerdict::UpToDate, {}};
        }
    }
    return {TVersionVerdict::NewerRelease, {}};
}

TInstallerSize ReadInstallerSize(const std::vector<std::string>& lines) {
    const std::optional<int32_t> size =
        lines.size() < 3 ? std::nullopt : ParseWholeNumber(lines[2]);
    if (!size) {
        return {0, NotANumber(3)};
    }
    if (*size < 1 || *size > LargestInstaller) {
        return {0, "Line 3 of the version text is not an installer size from 1 byte to 1 GiB"};
    }
    return {*size, {}};
}

int ProgressMaximum(int32_t installerSize) {
    return std::max(0, installerSize / 1024);
}

int ProgressPosition(int64_t bytesReceived, int maximum) {
    return static_cast<int>(std::clamp<int64_t>(bytesReceived / 1024, 0, std::max(0, maximum)));
}

namespace {

// A host name (letters, digits, dots and hyphens), or an IPv6 address in brackets.
bool IsHost(std::string_view host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        return std::ranges::all_of(host.substr(1, host.size() - 2), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        });
    }
    return !host.empty() && std::ranges::all_of(host, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
}

bool IsPort(std::string_view port) {
    // The length and digit tests come before stoi, which would throw on text without a number. At
    // most 99999 reaches the comparison, and 65536 is refused.
    return !port.empty() && port.size() <= 5 &&
           std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; }) &&
           std::stoi(std::string(port)) <= 65535;
}

}  // namespace

TUpdateUrl MakeUpdateUrl(std::string_view updateHost, std::string_view path) {
    bool plainHttp = false;
    if (StartsWithIgnoringCase(updateHost, "https://")) {
        updateHost.remove_prefix(8);
    } else if (StartsWithIgnoringCase(updateHost, "http://")) {
        updateHost.remove_prefix(7);
        plainHttp = true;
    }
    std::string_view host = updateHost;
    const size_t colon = updateHost.rfind(':');
    // A colon with a bracket after it belongs to an IPv6 address: "[::1]" has no port, while
    // "[::1]:8080" has one.
    if (colon != std::string_view::npos && updateHost.find(']', colon) == std::string_view::npos) {
        host = updateHost.substr(0, colon);
        if (!IsPort(updateHost.substr(colon + 1))) {
            return {{}, "The update host has no valid port"};
        }
    }
    // With the scheme and port taken off, this refuses whatever else was typed, such as a path, a
    // user name or a blank.
    if (!IsHost(host)) {
        return {{}, "The update host is not a valid host name"};
    }
    if (plainHttp && !IsLoopbackHost(host)) {
        return {{}, "Plain HTTP is only allowed to this computer; use HTTPS"};
    }
    return {std::string(plainHttp ? "http://" : "https://").append(updateHost).append(path), {}};
}
