#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The update server's "/version.txt" holds three lines: the major and minor version of the
// newest release and the size of its installer in bytes. This program is version 3.0.

// Splits a text into its lines; a carriage return, a line feed or the pair ends a line.
// A line end at the very end of the text does not begin another line.
std::vector<std::string> SplitVersionLines(std::string_view text);

enum class TVersionVerdict { UpToDate, NewerRelease, Unreadable };

struct TVersionCheck {
    TVersionVerdict Verdict = TVersionVerdict::Unreadable;
    std::string Problem;  // why an unreadable text could not be read
};

// Up to date exactly when line 1 reads 3 and line 2 reads 0; line 2 is read only when line 1
// is 3. Every other pair, a lower one too, is a newer release. A text with fewer than three
// lines, or a line that is not a whole number where it is read, is unreadable. Line 3 is not
// read here: only a download needs it.
TVersionCheck EvaluateVersionText(const std::vector<std::string>& lines);

struct TInstallerSize {
    int32_t Bytes = 0;
    std::string Problem;  // why line 3 could not be read; empty when it could
};

// The largest installer size accepted on line 3: 1 GiB. An installer is far smaller; a
// larger size can only be wrong, and the byte counts of a download stay well within int.
constexpr int32_t LargestInstaller = int32_t{1} << 30;

// Line 3, the size of the installer in bytes, read as a whole number when a download starts.
// A size below 1 or above LargestInstaller is refused with a Problem, as a line that is no
// number is.
TInstallerSize ReadInstallerSize(const std::vector<std::string>& lines);

// The progress bar counts whole kilobytes: its maximum is the installer size div 1024 (never
// below 0), and its position the bytes received so far div 1024, kept within 0 to maximum.
int ProgressMaximum(int32_t installerSize);
int ProgressPosition(int64_t bytesReceived, int maximum);

struct TUpdateUrl {
    std::string Url;      // empty when the host is refused
    std::string Problem;  // why it was refused
};

// The address of a file of the update server: "https://" + host + path. The host setting is a
// host name or address with an optional ":port"; it may begin with "https://", or with
// "http://" when the host is this computer (127.0.0.1, [::1] or localhost), since plain HTTP
// is never used across a network.
TUpdateUrl MakeUpdateUrl(std::string_view updateHost, std::string_view path);
