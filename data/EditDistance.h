#pragma once

#include <string_view>

// How many letters must be put in, taken out or replaced to make one text of the other
// (Levenshtein), counting no further than limit: any larger distance gives limit + 1.
int EditDistance(std::string_view one, std::string_view other, int limit);
