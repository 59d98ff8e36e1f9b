#pragma once

#include <limits>
#include <vector>

// The pages of a document a print is asked for: from First to Last, counted from 1.
struct TPageRange {
    int First = 1;
    int Last = std::numeric_limits<int>::max();
};

// The pages of a document of pageCount pages in the order they are printed, counted from 1:
// only those in the range, each as many times as there are copies. Collated copies follow each
// other whole; otherwise every copy of a page comes before the next page.
std::vector<int> PrintOrder(int pageCount, TPageRange range, int copies = 1, bool collate = true);
