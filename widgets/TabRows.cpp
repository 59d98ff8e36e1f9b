/*
 * Breaks the tab widths greedily into index ranges, then turns each range into positions. The
 * ranges cover every tab once, in order, so placement fills every result entry. No state is kept
 * between calls; the row count is read back from the finished places.
 */
#include "widgets/TabRows.h"

#include <algorithm>

namespace {

// The tabs of each row, in order: first and one-past-last tab index.
struct TRowRange {
    int First;
    int End;
};

std::vector<TRowRange> SplitIntoRows(const std::vector<int>& widths, int rowWidth) {
    std::vector<TRowRange> rows;
    int first = 0;
    int used = 0;
    for (int tab = 0; tab < int(widths.size()); ++tab) {
        // The tab > first test lets an overwide tab stand alone and keeps ranges from being empty,
        // which the division by tabs relies on.
        if (tab > first && used + widths[tab] > rowWidth) {
            rows.push_back({first, tab});
            first = tab;
            used = 0;
        }
        used += widths[tab];
    }
    if (first < int(widths.size())) {
        rows.push_back({first, int(widths.size())});
    }
    return rows;
}

}  // namespace

std::vector<TTabPlace> PlaceTabsInRows(const std::vector<int>& widths, int rowWidth, int current) {
    const std::vector<TRowRange> rows = SplitIntoRows(widths, rowWidth);
    const int rowCount = int(rows.size());
    // If current matches no tab, such as -1, the last row counts as current and the order stays
    // unchanged.
    int currentRow = rowCount - 1;
    for (int row = 0; row < rowCount; ++row) {
        if (current >= rows[row].First && current < rows[row].End) {
            currentRow = row;
        }
    }
    std::vector<TTabPlace> places(widths.size());
    for (int row = 0; row < rowCount; ++row) {
        const TRowRange range = rows[row];
        const int tabs = range.End - range.First;
        int natural = 0;
        for (int tab = range.First; tab < range.End; ++tab) {
            natural += widths[tab];
        }
        const int spare = rowCount > 1 ? std::max(0, rowWidth - natural) : 0;
        // A rotation: with 3 rows and currentRow 0, rows 0, 1, 2 show at 2, 0, 1.
        const int shownRow = (row + rowCount - 1 - currentRow) % rowCount;
        int left = 0;
        for (int tab = range.First; tab < range.End; ++tab) {
            const int k = tab - range.First;
            // The spare pixels go out evenly; the first tabs take one more each for the rest.
            const int extra = spare / tabs + (k < spare % tabs ? 1 : 0);
            places[tab] = {shownRow, left, widths[tab] + extra};
            left += widths[tab] + extra;
        }
    }
    return places;
}

// Gives 0 for an empty layout.
int TabRowCount(const std::vector<TTabPlace>& places) {
    int rows = 0;
    for (const TTabPlace& place : places) {
        rows = std::max(rows, place.Row + 1);
    }
    return rows;
}
