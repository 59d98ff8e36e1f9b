// The update server's version text, and the update host setting that names the server. The
// version text arrives as Windows-1252 bytes, which the program decodes before it splits them
// into lines.
#include <algorithm>
#include <cstring>

#include "data/LoopbackHost.h"
#include "data/NumberConversion.h"
#include "data/Windows1252.h"
#include "fuzz/FuzzCheck.h"
#include "update/VersionRule.h"

namespace {

// The lines of the bytes as received, read here by themselves: each carriage return, line
// feed or pair of them ends a line, and an end at the very end begins no other line.
std::vector<std::string_view> ReceivedLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    size_t begin = 0;
    while (begin < bytes.size()) {
        size_t end = begin;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        lines.push_back(bytes.substr(begin, end - begin));
        // A pair counts as one end: in "a\r\nb" the end is found at 1 and the next line begins at
        // 3. For a last line without an end, end equals the size; substr gives an empty view
        // there, and begin moves past the size, which stops the loop.
        begin = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

// Compares the program's reading of the decoded text with a reading of the raw bytes made here.
// The later steps index both lists alike, so the equal line counts have to be established first.
void CheckVersionText(std::string_view received) {
    const std::vector<std::string> lines = SplitVersionLines(Win1252ToUtf8(received));
    const std::vector<std::string_view> receivedLines = ReceivedLines(received);
    Require(lines.size() == receivedLines.size(), "decoding keeps the line ends");
    for (size_t i = 0; i < lines.size(); ++i) {
        Require(Utf8ToWin1252(lines[i]) == receivedLines[i],
                "each line is the received line, decoded");
        Require(ParseWholeNumber(lines[i]) == ParseWholeNumber(receivedLines[i]),
                "decoding changes no number");
    }
    const TVersionCheck check = EvaluateVersionText(lines);
    const auto number = [&](size_t i) { return ParseWholeNumber(receivedLines[i]); };
    TVersionVerdict verdict = TVersionVerdict::NewerRelease;
    if (lines.size() < 3 || !number(0) || (number(0) == 3 && !number(1))) {
        verdict = TVersionVerdict::Unreadable;
    } else if (number(0) == 3 && number(1) == 0) {
        verdict = TVersionVerdict::UpToDate;
    }
    Require(check.Verdict == verdict, "only version 3.0 is up to date; other numbers are newer");
    Require((verdict == TVersionVerdict::Unreadable) != check.Problem.empty(),
            "an unreadable text says why");
    const TInstallerSize size = ReadInstallerSize(lines);
    const std::optional<int32_t> line3 =
        lines.size() < 3 ? std::nullopt : ParseWholeNumber(lines[2]);
    const bool sizeAccepted = line3 && *line3 >= 1 && *line3 <= LargestInstaller;
    Require(size.Problem.empty() == sizeAccepted && (!sizeAccepted || size.Bytes == *line3),
            "the installer size is line 3 from 1 byte to 1 GiB, or refused with a reason");
    // The maximum is taken even from a refused size, so it must hold for whatever Bytes then
    // contains.
    const int maximum = ProgressMaximum(size.Bytes);
    Require(maximum >= 0, "the progress maximum is never negative");
    // The first eight bytes serve as a signed count, so negative and huge counts are tried too; a
    // shorter input leaves the other bytes zero.
    int64_t bytesReceived = 0;
    std::memcpy(&bytesReceived, received.data(), std::min(received.size(), sizeof bytesReceived));
    const int position = ProgressPosition(bytesReceived, maximum);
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
                                    // strchr also finds the closing zero of its list, so a zero
                                    // byte has to be ruled out first.
                                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                           (c >= '0' && c <= '9') ||
                                           (c != 0 && std::strchr(".-:[]", c));
                                }),
            "the host and port hold no characters that could change the address");
    // The whole text is tried first because cutting at the last colon would spoil a bracketed
    // address without a port: "[::1]" would become "[:". Without a colon, rfind gives npos and
    // substr keeps everything.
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
