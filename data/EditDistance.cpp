/*
 * Fills the Levenshtein table row by row in a single vector, stopping early once the limit is out
 * of reach.
 */
#include "data/EditDistance.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

int EditDistance(std::string_view one, std::string_view other, int limit) {
    const int beyond = limit + 1;
    // Each letter of difference in length costs at least one step.
    if (std::abs(static_cast<int>(one.size()) - static_cast<int>(other.size())) > limit) {
        return beyond;
    }
    // One row of the distances between the first i letters of one and every start of other.
    std::vector<int> row(other.size() + 1);
    for (size_t j = 0; j < row.size(); ++j) {
        row[j] = static_cast<int>(j);
    }
    for (size_t i = 1; i <= one.size(); ++i) {
        // Keeps the value from the row before, one column back, which row[j] is about to
        // overwrite.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        int smallest = row[0];
        for (size_t j = 1; j <= other.size(); ++j) {
            const int above = row[j];
            row[j] = std::min(
                {above + 1, row[j - 1] + 1, diagonal + (one[i - 1] == other[j - 1] ? 0 : 1)});
            diagonal = above;
            smallest = std::min(smallest, row[j]);
        }
        // Later rows never have a smaller minimum, so the result cannot come back within the
        // limit.
        if (smallest > limit) {
            return beyond;
        }
    }
    return std::min(row.back(), beyond);
}
