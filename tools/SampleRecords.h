#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/PokemonRecord.h"
#include "tools/SampleFacts.h"

// The rules that turn the sample facts into creature records. Texts are UTF-8 until the
// record is filled; the record holds Windows-1252 bytes.

// A creature's record name: the English name with the gender signs written as " F" and
// " M" (the code page has no such signs), cut to the 15 characters of the field.
std::string RecordName(const std::string& englishName);

// Feet and inches of a height in decimetres, inches with two digits: 7 gives 2'04".
std::string HeightText(int decimetres);

// Pounds of a weight in hectograms, rounded to one decimal: 69 gives 15.2.
double WeightPounds(int hectograms);

// The chart rating of a base stat: the stat divided by 25, rounded half up, within 0..6.
uint8_t Rating(int baseStat);

// The rating's stat for a "special" cell: one number, or "attack/defence" of the two special
// stats, whose mean (rounded half up) is taken.
int SpecialStat(const std::string& cell);

// The rarity code of the best chance (in percent) of meeting a creature in the wild:
// M from 40, C from 20, F from 10, R from 5, S below.
char RarityCode(int bestChance);

// The two-character evolution code of an "evolution" cell: "level:7" gives "07",
// "item:Moon Stone" "MS", "trade" "TD", "happiness:day" "HD"; an empty cell (the first of
// a family) gives "NA".
std::string EvolutionCode(const std::string& how);

// One record per creature, in number order. Throws std::runtime_error when a fact does not
// fit its field.
std::vector<TPokemonRecord> BuildRecords(const TSampleFacts& facts);
