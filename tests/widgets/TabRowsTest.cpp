/*
 * Tests how PlaceTabsInRows breaks tabs of given widths into rows, stretches them and brings the
 * current tab's row to the bottom. Rows turns the returned places into lists of tab indexes, so
 * that an expected layout can be written out as it looks.
 */
#include "widgets/TabRows.h"

#include <gtest/gtest.h>

namespace {

// The rows as lists of tab indexes, top row first, each row left to right.
std::vector<std::vector<int>> Rows(const std::vector<TTabPlace>& places) {
    std::vector<std::vector<int>> rows(TabRowCount(places));
    for (int tab = 0; tab < int(places.size()); ++tab) {
        rows[places[tab].Row].push_back(tab);
    }
    return rows;
}

}  // namespace

TEST(TabRows, TabsThatFitStayOnOneRowAtTheirOwnWidths) {
    const std::vector<TTabPlace> places = PlaceTabsInRows({50, 60, 70}, 300, 1);
    ASSERT_EQ(TabRowCount(places), 1);
    EXPECT_EQ(places[0].Left, 0);
    EXPECT_EQ(places[1].Left, 50);
    EXPECT_EQ(places[2].Left, 110);
    EXPECT_EQ(places[2].Width, 70);
}

TEST(TabRows, TabsFillTheRowsInOrder) {
    // The six captions of the main window's page control, at their widths with padding.
    const std::vector<int> widths = {166, 120, 115, 131, 194, 95};
    // 166 + 120 = 286 fits in 301 but 115 more does not, so tab 2 opens a new row. Current tab 5
    // is in the last row already, so the order stays.
    EXPECT_EQ(Rows(PlaceTabsInRows(widths, 301, 5)),
              (std::vector<std::vector<int>>{{0, 1}, {2, 3}, {4, 5}}));
}

TEST(TabRows, TheCurrentTabsRowStandsNextToThePages) {
    const std::vector<int> widths = {166, 120, 115, 131, 194, 95};
    // The rows turn as a ring: for tab 3, row {4, 5} comes to the top and {0, 1} follows it; {2,
    // 3} does not move down alone.
    const struct {
        int current;
        std::vector<std::vector<int>> rows;
    } cases[] = {
        {0, {{2, 3}, {4, 5}, {0, 1}}},
        {1, {{2, 3}, {4, 5}, {0, 1}}},
        {3, {{4, 5}, {0, 1}, {2, 3}}},
        {4, {{0, 1}, {2, 3}, {4, 5}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rows(PlaceTabsInRows(widths, 301, c.current)), c.rows) << c.current;
    }
}

TEST(TabRows, EveryRowOfSeveralFillsTheWidthAndNoTabShrinks) {
    const std::vector<int> widths = {166, 120, 115, 131, 194, 95};
    const std::vector<TTabPlace> places = PlaceTabsInRows(widths, 301, 2);
    for (const std::vector<int>& row : Rows(places)) {
        int left = 0;
        for (int tab : row) {
            EXPECT_EQ(places[tab].Left, left) << tab;
            EXPECT_GE(places[tab].Width, widths[tab]) << tab;
            left += places[tab].Width;
        }
        // Tabs 0 and 1 take 286 of the 301; the 15 left over do not halve evenly, so an exact sum
        // also shows that the odd one is not lost.
        EXPECT_EQ(left, 301);
    }
}

TEST(TabRows, ATabWiderThanTheRowTakesARowOfItsOwn) {
    const std::vector<TTabPlace> places = PlaceTabsInRows({80, 400, 80}, 300, 0);
    EXPECT_EQ(Rows(places), (std::vector<std::vector<int>>{{1}, {2}, {0}}));
    EXPECT_EQ(places[1].Width, 400);
}

TEST(TabRows, NoTabsNoRows) {
    EXPECT_EQ(TabRowCount(PlaceTabsInRows({}, 300, 0)), 0);
}
