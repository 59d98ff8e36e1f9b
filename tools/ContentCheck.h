#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PokemonRecord.h"
#include "reference/MapPlaces.h"
#include "tools/SampleFacts.h"

// Checks of what a data folder says: true to the games of its time, to the map and to the
// attack window on a screen of 1024 x 768 pixels. Each gives the problems it found, one
// text each; none means the data is sound.

// Creatures from 152 on are not in Red, Blue and Yellow: their location texts of those games
// are the "not in this game" form with the rarity N, and both descriptions (which are those
// of Red, Blue and Yellow) are "Not in this game.". The descriptions and the Red, Blue and
// Yellow location texts of the first 151 name no type ("Steel", "Evil") and no creature
// those games do not have.
std::vector<std::string> CheckGamesOfEachText(const std::vector<TPokemonRecord>& records);

// Names as the games of 1998-2000 print them, after the table of today's names that differ
// (sample-data/period_names.tsv): no record text and no attack name holds a today's name,
// and the attack table has every renamed move under its period name. Creature names are
// written with the keyboard's own characters (Farfetch'd with the plain apostrophe).
std::vector<std::string> CheckPeriodNames(const std::vector<TPokemonRecord>& records,
                                          const std::string& attackTable);

// The map places where no wild creature lives in any of the five games, so that a click on
// them finds nothing, each with why.
struct TPlaceWithoutCreatures {
    std::string_view Name;  // the hot spot's name
    std::string_view Why;
};
extern const std::array<TPlaceWithoutCreatures, 1> PlacesWithoutCreatures;
bool HasNoWildCreatures(const TMapPlace& place);

// How many records a click on the place lists.
size_t CreaturesFoundAt(const std::vector<TPokemonRecord>& records, const TMapPlace& place);

// A click on every clickable map place finds at least one creature, but on the places
// without creatures above.
std::vector<std::string> CheckMapPlaces(const std::vector<TPokemonRecord>& records);

// A text's width in pixels in the attack window's grid font ("Times New Roman", 13 pixels
// high); the text is Windows-1252.
using TTextWidth = std::function<int(const std::string&)>;

// The widest the attack window may get inside its frame on a screen 1024 pixels wide.
inline constexpr int MaxAttackWindowWidth = 1000;

// The pages of "AttackData.Txt" as the attack window shows them: each section opens with the
// first move its tab caption names and closes with the last, and the window, as wide as its
// widest page, is at most MaxAttackWindowWidth pixels wide.
std::vector<std::string> CheckAttackPages(const std::string& attackTable, const TTextWidth& width);
