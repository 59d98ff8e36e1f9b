// The update server's version text, and the update host setting that names the server.
#include <algorithm>
#include <cstring>

#include "FuzzCheck.h"
#include "NumberConversion.h"
#include "VersionRule.h"

namespace {

void CheckVersionText(std::string_view text) {
    const std::vector<std::string> lines = SplitVersionLines(text);
    for (const std::string& line : lines) {
        Require(line.find_first_of("\r\n") == std::string::npos, "a line holds no line end");
    }
    const TVersionCheck check = EvaluateVersionText(lines);
    switch (check.Verdict) {
        case TVersionVerdict::UpToDate:
            Require(ParseWholeNumber(lines[0]) == 3 && ParseWholeNumber(lines[1]) == 0,
                    "only version 3.0 is up to date");
            break;
        case TVersionVerdict::NewerRelease:
            break;
        case TVersionVerdict::Unreadable:
            Require(!check.Problem.empty(), "an unreadable text says why");
            break;
    }
    const TInstallerSize size = ReadInstallerSize(lines);
    const std::optional<int32_t> line3 =
        lines.size() < 3 ? std::nullopt : ParseWholeNumber(lines[2]);
    Require(size.Problem.empty() == line3.has_value() && (!line3 || size.Bytes == *line3),
            "the installer size is line 3, or unreadable with a reason");
    const int maximum = ProgressMaximum(size.Bytes);
    Require(maximum >= 0, "the progress maximum is never negative");
    int64_t received = 0;
    std::memcpy(&received, text.data(), std::min(text.size(), sizeof received));
    const int position = ProgressPosition(received, maximum);
    Require(position >= 0 && position <= maximum, "the progress stays within its range");
}

void CheckUpdateHost(std::string_view host) {
    const TUpdateUrl url = MakeUpdateUrl(host, "/version.txt");
    Require(url.Url.empty() != url.Problem.empty(), "a host gives either an address or a problem");
    if (url.Url.empty()) {
        return;
    }
    const bool secure = url.Url.starts_with("https://");
    Require(secure || url.Url.starts_with("http://"), "an address is a web address");
    std::string_view authority = url.Url;
    authority.remove_prefix(secure ? 8 : 7);
    authority.remove_suffix(std::strlen("/version.txt"));
    Require(std::ranges::all_of(authority,
                                [](char c) {
                                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                           (c >= '0' && c <= '9') ||
                                           (c != 0 && std::strchr(".-:[]", c));
                                }),
            "the host and port hold no characters that could change the address");
    Require(secure || IsLoopbackHost(authority) ||
                IsLoopbackHost(authority.substr(0, authority.rfind(':'))),
            "plain HTTP goes to this computer only");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    CheckVersionText(text);
    CheckUpdateHost(text);
    return 0;
}
