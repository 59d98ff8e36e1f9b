/*
 * Lists the page numbers to print by clamping the range to the document, then repeating either the
 * whole list or each page.
 */
#include "data/PrintOrder.h"

#include <algorithm>

std::vector<int> PrintOrder(int pageCount, TPageRange range, int copies, bool collate) {
    std::vector<int> pages;
    for (int page = std::max(range.First, 1); page <= std::min(range.Last, pageCount); ++page) {
        pages.push_back(page);
    }
    // A negative count must become 0 before the cast, which would otherwise make it huge.
    const size_t times = size_t(std::max(copies, 0));
    std::vector<int> order;
    if (collate) {
        for (size_t copy = 0; copy < times; ++copy) {
            order.insert(order.end(), pages.begin(), pages.end());
        }
    } else {
        for (const int page : pages) {
            order.insert(order.end(), times, page);
        }
    }
    return order;
}
