/*
 * Checks EditDistance against a table, in both directions, since swapping the two words must not
 * change the result.
 */
#include "data/EditDistance.h"

#include <gtest/gtest.h>

#include <string>

// Swapped neighbours are no single step: "abcdef" and "badcfe" differ by three swaps but have
// distance 4.
TEST(EditDistance, CountsLettersPutInTakenOutOrReplacedUpToTheLimit) {
    const struct {
        std::string one, other;
        int limit, distance;
    } cases[] = {
        {"Rattata", "Rattata", 2, 0},
        {"Ratata", "Rattata", 2, 1},
        {"Rattatta", "Rattata", 2, 1},
        {"Rqttata", "Rattata", 2, 1},
        {"progres", "progress", 2, 1},
        {"hello", "help", 2, 2},
        {"", "ab", 2, 2},
        {"", "abc", 2, 3},  // past the limit: limit + 1
        {"verbose", "version", 2, 3},
        {"Pikachu", "Bulbasaur", 2, 3},
        {"abcdef", "badcfe", 10, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EditDistance(c.one, c.other, c.limit), c.distance) << c.one << " " << c.other;
        EXPECT_EQ(EditDistance(c.other, c.one, c.limit), c.distance) << c.other << " " << c.one;
    }
}
