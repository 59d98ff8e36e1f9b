#pragma once

#include <cstdint>
#include <string>

#include "data/Collection.h"
#include "data/PokemonRecord.h"

// How parts of a creature record read on screen and in the creature list. All texts are
// Windows-1252 bytes, like the record's own.

// The number with leading zeros to three digits: 7 is "007", 42 is "042", 150 is "150".
std::string PadNumber(unsigned number);

// The word of a rarity code: 'R' gives "Rare", '2' gives "Only 2", a blank the empty text.
std::string RarityText(char rarity);

// A location line with the prefix of its rarity code: 'R' and "Route 01" give
// "Rare - Route 01", '2' gives "Only 2 - Route 01", a blank gives the location alone.
std::string LocationText(char rarity, const std::string& location);

// The entry of the creature list: number, " - ", name and a mark: "   C" when caught,
// otherwise "   S" when seen. The list sorts these texts.
std::string ListEntryText(const TPokemonRecord& record);
std::string ListEntryText(const TCollectionEntry& entry);

// The entry's mark as its letter: 'C' when caught, otherwise 'S' when seen, else 0.
char ListEntryMark(const TPokemonRecord& record);
char ListEntryMark(const TCollectionEntry& entry);

// The same entry as a screen reader reads it, the mark in words, since the list shows the
// marks as pictures: "025 - Pikachu, caught", "025 - Pikachu, seen".
std::string ListEntrySpokenText(const TPokemonRecord& record);
std::string ListEntrySpokenText(const TCollectionEntry& entry);

// The weight rounded to one decimal with a point, followed by " lb": "13.2 lb".
std::string WeightText(double pounds);
