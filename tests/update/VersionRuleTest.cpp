#include "update/VersionRule.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(SplitVersionLines, EveryKindOfLineEndEndsALine) {
    // The pair \r\n is one line end, so this text gives three lines and not six, and the end after
    // 1536 opens no empty fourth line.
    EXPECT_EQ(SplitVersionLines("3\r\n0\r\n1536\r\n"), (Lines{"3", "0", "1536"}));
    EXPECT_EQ(SplitVersionLines("3\n0\n1536"), (Lines{"3", "0", "1536"}));
    EXPECT_EQ(SplitVersionLines("3\r0\r1536"), (Lines{"3", "0", "1536"}));
    // Empty lines are kept, because the values are found by line number and dropping one would
    // move the later lines up.
    EXPECT_EQ(SplitVersionLines("3\n\n0"), (Lines{"3", "", "0"}));
    EXPECT_EQ(SplitVersionLines("\r\n\r\n"), (Lines{"", ""}));
    EXPECT_EQ(SplitVersionLines(""), Lines{});
}

struct VersionCase {
    Lines Text;
    TVersionVerdict Verdict;
};

// The rule is equality and not an ordering: 2.9 gives NewerRelease just as 4.0 does. Numbers are
// compared by value, so "03" and "+0" still match 3 and 0.
TEST(EvaluateVersionText, OnlyThreePointZeroIsUpToDate) {
    const VersionCase cases[] = {
        {{"3", "0", "1536000"}, TVersionVerdict::UpToDate},
        {{"3", "0", "not a size"}, TVersionVerdict::UpToDate},
        {{"03", "+0", "", "more lines"}, TVersionVerdict::UpToDate},
        {{"3", "1", "1536000"}, TVersionVerdict::NewerRelease},
        {{"4", "0", "2048"}, TVersionVerdict::NewerRelease},
        {{"2", "9", "100"}, TVersionVerdict::NewerRelease},
        // Line 2 is read only when line 1 is 3.
        {{"4", "x", "100"}, TVersionVerdict::NewerRelease},
        {{"3", "$1", "0x400"}, TVersionVerdict::NewerRelease},
        // Line 3 is read only when a download starts.
        {{"4", "0", "unknown"}, TVersionVerdict::NewerRelease},
        {{"3", "1", ""}, TVersionVerdict::NewerRelease},
    };
    for (const VersionCase& c : cases) {
        const TVersionCheck check = EvaluateVersionText(c.Text);
        EXPECT_EQ(check.Verdict, c.Verdict) << c.Text[0] << "/" << c.Text[1];
        EXPECT_TRUE(check.Problem.empty()) << c.Text[0] << "/" << c.Text[1];
    }
}

// A text of fewer than three lines fails even if its first two would settle the verdict. Numbers
// are not trimmed, so "3 " with its trailing space is unreadable.
TEST(EvaluateVersionText, ShortOrUnreadableTextsAreFailedChecks) {
    const Lines cases[] = {
        {}, {"3", "0"}, {"4", "0"}, {"three", "0", "100"}, {"3 ", "0", "100"}, {"3", "zero", "100"},
    };
    for (const Lines& text : cases) {
        const TVersionCheck check = EvaluateVersionText(text);
        EXPECT_EQ(check.Verdict, TVersionVerdict::Unreadable) << text.size();
        EXPECT_FALSE(check.Problem.empty());
    }
}

struct SizeCase {
    Lines Text;
    int32_t Bytes;        // 0: refused
    const char* Problem;  // why it is refused
};

const char* const NoNumber = "Line 3 of the version text is not a number";
const char* const NoSize =
    "Line 3 of the version text is not an installer size from 1 byte to 1 GiB";

TEST(ReadInstallerSize, IsLineThreeAsAWholeNumberFromOneByteToOneGiB) {
    const SizeCase cases[] = {
        {{"3", "1", "1536000"}, 1536000, ""},
        {{"4", "0", "0x400", "more lines"}, 1024, ""},
        {{"4", "0", "1"}, 1, ""},
        {{"4", "0", "1073741824"}, LargestInstaller, ""},
        {{"4", "0", "1073741825"}, 0, NoSize},
        {{"4", "0", "2147483647"}, 0, NoSize},
        {{"4", "0", "0"}, 0, NoSize},
        {{"4", "0", "-5"}, 0, NoSize},
        {{"4", "0", "-2147483648"}, 0, NoSize},
        {{"4", "0", "unknown"}, 0, NoNumber},
        {{"4", "0", "1.5 MB"}, 0, NoNumber},
        {{"3", "1", ""}, 0, NoNumber},
        {{"3", "1"}, 0, NoNumber},
    };
    EXPECT_EQ(LargestInstaller, 1024 * 1024 * 1024);
    for (const SizeCase& c : cases) {
        const TInstallerSize size = ReadInstallerSize(c.Text);
        const std::string line3 = c.Text.size() > 2 ? c.Text[2] : "(none)";
        EXPECT_EQ(size.Bytes, c.Bytes) << line3;
        EXPECT_EQ(size.Problem, c.Problem) << line3;
    }
}

TEST(Progress, CountsWholeKilobytesWithinTheRange) {
    EXPECT_EQ(ProgressMaximum(1500 * 1024), 1500);
    EXPECT_EQ(ProgressMaximum(1500 * 1024 + 1023), 1500);
    EXPECT_EQ(ProgressMaximum(1023), 0);
    EXPECT_EQ(ProgressMaximum(-5000), 0);

    EXPECT_EQ(ProgressPosition(0, 1500), 0);
    EXPECT_EQ(ProgressPosition(2047, 1500), 1);
    EXPECT_EQ(ProgressPosition(2048, 1500), 2);
    EXPECT_EQ(ProgressPosition(1500 * 1024, 1500), 1500);
    EXPECT_EQ(ProgressPosition(4000 * 1024, 1500), 1500);
    EXPECT_EQ(ProgressPosition(5000, 0), 0);
    // The byte count needs 64 bits: 2^40 cut to 32 bits would be 0 and give position 0, not the
    // maximum of 100.
    EXPECT_EQ(ProgressPosition(int64_t{1} << 40, 100), 100);
}

struct UrlCase {
    const char* Host;
    const char* Url;  // empty: refused
};

// The scheme is matched in any letter case and written in lower case, while the host keeps its
// spelling. Local names must match as a whole, so localhost.example.org is refused over http. A
// port may follow the host, but a path, a query or a user name may not.
TEST(MakeUpdateUrl, HttpsByDefaultPlainHttpOnlyToThisComputer) {
    const UrlCase cases[] = {
        {"updates.example.org", "https://updates.example.org/version.txt"},
        {"updates.example.org:8443", "https://updates.example.org:8443/version.txt"},
        {"HTTPS://updates.example.org", "https://updates.example.org/version.txt"},
        {"127.0.0.1:8000", "https://127.0.0.1:8000/version.txt"},
        {"http://127.0.0.1:8000", "http://127.0.0.1:8000/version.txt"},
        {"http://localhost", "http://localhost/version.txt"},
        {"http://LocalHost:80", "http://LocalHost:80/version.txt"},
        {"http://[::1]:8000", "http://[::1]:8000/version.txt"},
        {"http://updates.example.org", ""},
        {"http://127.0.0.2", ""},
        {"http://localhost.example.org", ""},
        {"", ""},
        {"updates.example.org/evil?x=", ""},
        {"user@updates.example.org", ""},
        {"updates.example.org:", ""},
        {"updates.example.org:99999", ""},
        {"updates.example.org:80a", ""},
        {"[::1", ""},
    };
    for (const UrlCase& c : cases) {
        const TUpdateUrl url = MakeUpdateUrl(c.Host, "/version.txt");
        EXPECT_EQ(url.Url, c.Url) << c.Host;
        EXPECT_EQ(url.Problem.empty(), !url.Url.empty()) << c.Host;
    }
}

}  // namespace
