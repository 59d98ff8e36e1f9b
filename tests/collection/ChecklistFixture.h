#pragma once

// Collections for the checklist's tests, built from entries of the game Red.

#include <cstdint>
#include <string>
#include <vector>

#include "data/Collection.h"

namespace {

// A creature found in Red at that place (Windows-1252), and nowhere else.
inline TCollectionEntry RedCreature(uint16_t number, const std::string& name,
                                    const std::string& place, char rarity = ' ', bool seen = false,
                                    bool caught = false) {
    TCollectionEntry entry;
    entry.Number = number;
    entry.Name = name;
    entry.Seen = seen || caught;
    entry.Caught = caught;
    entry.Places[static_cast<size_t>(TGame::Red)] = place;
    entry.Rarities[static_cast<size_t>(TGame::Red)] = rarity;
    return entry;
}

// The game's creatures still to catch, by place, as the printing command prints them.
inline TStillChoice ByPlace(TGame game, TStillShown shown = TStillShown::Both) {
    return {.Game = game, .Shown = shown, .Order = TStillOrder::Place};
}

// Creatures 1 to count, each named "Creature" and its number, spread over places of 25
// creatures each: "Place A", "Place B" and so on.
inline TCollection ManyRedCreatures(int count) {
    std::vector<TCollectionEntry> entries;
    for (int number = 1; number <= count; ++number) {
        entries.push_back(RedCreature(static_cast<uint16_t>(number),
                                      "Creature" + std::to_string(number),
                                      std::string("Place ") + char('A' + (number - 1) / 25), 'C'));
    }
    return CollectionOf(std::move(entries));
}

}  // namespace
