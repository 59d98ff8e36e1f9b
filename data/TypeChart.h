#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/PokemonRecord.h"

// The type chart of the games: how hard an attack of one type hits a creature of one or two
// types. Red, Blue and Yellow have fifteen types; Gold and Silver add Steel and Evil (the dark
// type) and changed a few factors (Ghost on Psychic, Bug and Poison on each other, Ice on
// Fire). Types are named as the records name them; "None" stands for no second type. Factors
// are in percent: 0, 50, 100 or 200 on one type, their product on two (25 and 400 as well).
//
// The records hold the creatures' Gold and Silver types. Red, Blue and Yellow have no Steel,
// and without it Magnemite and Magneton are the Electric creatures they were in those games.

enum class TGeneration { First = 1, Second = 2 };  // Red, Blue and Yellow; Gold and Silver

// The generation of the first games that have the creature of that number: 1 to 151 are in
// Red, Blue and Yellow.
TGeneration FirstGenerationOf(uint16_t number);

// The generation's types, in the games' order.
std::span<const std::string_view> TypesOf(TGeneration generation);

// A creature's number, name (Windows-1252, as the record holds it) and types.
struct TCreatureTypes {
    uint16_t Number = 0;
    std::string Name;
    std::string Type1;
    std::string Type2 = "None";

    friend bool operator==(const TCreatureTypes&, const TCreatureTypes&) = default;
};

TCreatureTypes CreatureTypesOf(const TPokemonRecord& record);

// Those of a creature's two types that the generation has, each once, in the creature's order:
// Magnemite is Electric in Red, Blue and Yellow.
std::vector<std::string_view> TypesIn(TGeneration generation, std::string_view type1,
                                      std::string_view type2);

// How hard an attack of that type hits a creature of those types, in percent. A type the
// generation does not have ("None", Steel and Evil in Red, Blue and Yellow, a name that is no
// type) changes nothing; a second type that repeats the first counts once.
int Effectiveness(TGeneration generation, std::string_view attack, std::string_view type1,
                  std::string_view type2 = "None");

// A factor as the chart writes it (UTF-8): "4", "2", "½", "¼", "0", and nothing for 100.
std::string FactorText(int percent);

// The attack types that hit a creature by one factor, in the games' order.
struct TDefenceLine {
    int Percent = 100;
    std::vector<std::string_view> Attacks;

    friend bool operator==(const TDefenceLine&, const TDefenceLine&) = default;
};

// What hits a creature of those types by 400, 200, 50, 25 and 0 percent, in this order; a
// line may be empty.
std::array<TDefenceLine, 5> DefenceOf(TGeneration generation, std::string_view type1,
                                      std::string_view type2 = "None");

// A party has up to six creatures.
inline constexpr size_t PartySize = 6;

// What an attack type does to a party: how many of its creatures it hits hard (200 percent or
// more) and how many resist it (50 percent or less, 0 included).
struct TAttackOnParty {
    std::string_view Attack;
    int HitsHard = 0;
    int ResistedBy = 0;

    // The attack hits more of the party hard than resist it: a gap in the party's defence.
    bool IsGap() const { return HitsHard > ResistedBy; }

    friend bool operator==(const TAttackOnParty&, const TAttackOnParty&) = default;
};

// Every attack type of the generation, in the games' order, on the party.
std::vector<TAttackOnParty> PartySummary(TGeneration generation,
                                         std::span<const TCreatureTypes> party);
