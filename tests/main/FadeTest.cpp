/*
 * Checks the number of colour steps in a fade and the colour that each line of it gets. FadeSteps
 * is tested alone first, then FadeLines with fixed lines of whole fades, and last the turn at the
 * middle colour. The two functions take their colours in different orders: FadeSteps wants first,
 * last, middle, and FadeLines wants first, middle, last.
 */
#include "main/Fade.h"

#include <gtest/gtest.h>

namespace {

constexpr TColorBytes Black{0, 0, 0};
constexpr TColorBytes White{255, 255, 255};
constexpr TColorBytes DarkRed{200, 0, 0};

TColorBytes Grey(uint8_t level) {
    return {level, level, level};
}

}  // namespace

TEST(Fade, StepsAreTheLargestChannelDistance) {
    EXPECT_EQ(FadeSteps(false, Black, White, Black), 255);
    EXPECT_EQ(FadeSteps(false, Black, DarkRed, Black), 200);
    // Black to white and back to black: 255 + 255 = 510. With two colours the last argument is
    // ignored.
    EXPECT_EQ(FadeSteps(true, Black, Black, White), 510);
    // The channels differ by 10, 100 and 30, and the largest counts.
    EXPECT_EQ(FadeSteps(false, {10, 200, 30}, {20, 100, 60}, Black), 100);
    EXPECT_EQ(FadeSteps(false, White, White, Black), 0);
}

TEST(Fade, WorkedExamples) {
    const struct {
        const char* name;
        bool three;
        TColorBytes first, middle, last;
        uint16_t n;
        std::vector<std::pair<size_t, TColorBytes>> lines;  // line index and its colour
    } cases[] = {
        {"black to white down 430 lines",
         false,
         Black,
         Black,
         White,
         430,
         {{0, Grey(1)}, {1, Grey(1)}, {2, Grey(2)}, {3, Grey(2)}, {430, Grey(216)}}},
        {"black to white across 620 lines",
         false,
         Black,
         Black,
         White,
         620,
         {{0, Grey(1)}, {2, Grey(1)}, {3, Grey(2)}, {620, Grey(207)}}},
        {"black to dark red", false, Black, Black, DarkRed, 430, {{430, {144, 0, 0}}}},
        {"black, white, black",
         true,
         Black,
         White,
         Black,
         430,
         {{0, Grey(2)}, {1, Grey(3)}, {430, Black}}},
        {"one colour",
         false,
         DarkRed,
         DarkRed,
         DarkRed,
         430,
         {{0, DarkRed}, {215, DarkRed}, {430, DarkRed}}},
        {"no lines at all", false, Black, Black, White, 0, {{0, Grey(1)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TColorBytes> lines = FadeLines(c.three, c.first, c.middle, c.last, c.n);
        // A fade over n lines has n + 1 colours, so index n is valid and even n = 0 gives one.
        // ASSERT stops before a short result is indexed.
        ASSERT_EQ(lines.size(), size_t(c.n) + 1);
        for (const auto& [index, colour] : c.lines) {
            EXPECT_EQ(lines[index], colour) << "line " << index;
        }
    }
}

TEST(Fade, ThreeColoursReachTheMiddleBeforeTurningToTheLast) {
    const std::vector<TColorBytes> lines = FadeLines(true, Black, White, Black, 430);
    const auto top = std::find(lines.begin(), lines.end(), White);
    // Without white in the fade, the loops below would step past the end.
    ASSERT_NE(top, lines.end());
    // Up to white every line is at least as light as the one before, and after it at most.
    for (auto it = lines.begin() + 1; it <= top; ++it) {
        // Red alone is enough, as all the colours here are greys.
        EXPECT_GE(it->Red, (it - 1)->Red);
    }
    for (auto it = top + 1; it != lines.end(); ++it) {
        EXPECT_LE(it->Red, (it - 1)->Red);
    }
}

TEST(Fade, ThreeColoursWithAsManyStepsAsLinesTakeNoExtraSteps) {
    // 255 + 175 = 430 steps over 430 lines: one step a line, so that line 429 (the 430th
    // step) reaches the last colour.
    const TColorBytes middle = White;
    const TColorBytes last = Grey(80);
    const std::vector<TColorBytes> lines = FadeLines(true, Black, middle, last, 430);
    EXPECT_EQ(lines[0], Grey(1));
    EXPECT_EQ(lines[254], White);
    EXPECT_EQ(lines[255], Grey(254));
    EXPECT_EQ(lines[428], Grey(81));
    EXPECT_EQ(lines[429], last);
}
