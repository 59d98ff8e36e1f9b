#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/PokemonRecord.h"

// The rules by which the creature list is filtered. Texts are Windows-1252 bytes.

// The text with the letters a to z turned into upper case; every other character, accented
// letters included, stays as it is.
std::string UpperCaseAtoZ(std::string_view text);

// The name filter's prefix: the name box's text, at most 255 characters, upper-cased a to z.
std::string NamePrefix(std::string_view nameBoxText);

// True when the record's name begins with the prefix, ignoring the case of a to z only.
// A prefix longer than the name never matches; an empty prefix matches every name.
bool MatchesNamePrefix(const TPokemonRecord& record, const std::string& prefix);

// The names that are nearly the typed text, letter case aside: at most two letters put in,
// taken out or replaced. The nearest first, then in the order given; each name once, at most
// three.
std::vector<std::string> NearestNames(const std::vector<std::string>& names,
                                      std::string_view typed);

// True when the record's first type is type1 and its second type is type2, or type2 is
// "None", which stands for any second type. Letter case counts.
bool MatchesTypes(const TPokemonRecord& record, const std::string& type1, const std::string& type2);
