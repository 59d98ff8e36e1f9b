#pragma once

#include <vector>

// Where each tab of a page control stands when its tabs are laid out in rows.
struct TTabPlace {
    int Row;   // counted from the top; the last row stands next to the pages
    int Left;  // from the left end of the row
    int Width;
};

// Lays out tabs of the given widths on rows of rowWidth pixels, as the system's page control
// does when its tabs do not fit on one row. The tabs fill the rows in their order, each row
// taking as many as fit (at least one). With several rows, every row is stretched to the full
// width, its spare pixels shared among its tabs, and the row of the current tab is placed
// next to the pages: the rows after it move to the top, keeping their order. One row keeps
// the tabs' own widths.
std::vector<TTabPlace> PlaceTabsInRows(const std::vector<int>& widths, int rowWidth, int current);

// The number of rows of a layout made by PlaceTabsInRows.
int TabRowCount(const std::vector<TTabPlace>& places);
