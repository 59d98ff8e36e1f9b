#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Collection.h"

// How a creature is got in a game: found at its places there, by evolving another creature, or
// only by a trade from another game. Texts are Windows-1252 bytes, as the records hold them.

// The way the game's location text says: found at places there (in the wild, or as the gift,
// the egg or the in-game trade that a note in brackets names), else by evolving, else by trade.
// A creature that is not in the game is taken as coming by trade.
TWay WayOf(const TCollectionEntry& entry, TGame game);

// Other games that have the creature at a place, and the first place they name.
struct TTradeSource {
    std::vector<TGame> Games;  // in the order of AllGames
    std::string Place;         // as their location texts write it: "Pallet Town (gift)"

    friend bool operator==(const TTradeSource&, const TTradeSource&) = default;
};

struct THowGot {
    TWay Way = TWay::Wild;
    std::string From;                   // Evolve: the creature it evolves from; empty if unknown
    bool EvolvesByTrade = false;        // Evolve: it evolves when it is traded
    std::vector<TTradeSource> Sources;  // Trade: none when no game has it at a place (an event)
    bool NeedsTrade = false;            // it cannot be had in the game without a trade

    friend bool operator==(const THowGot&, const THowGot&) = default;
};

// How each entry of the collection is got in the game, in the order of the entries.
// The creature an entry evolves from is the one its location text in the game names, else the
// one its text in another game names, else the member listed before it in its evolutions.
// Evolving needs a trade when the creature evolves by trade, or when the creature it evolves
// from needs one in the game (the first entry of that name, its letters in any case; one the
// collection does not hold is taken as found in the game).
std::vector<THowGot> HowGotIn(const TCollection& collection, TGame game);

// How many of the game's creatures can be had in it without a trade.
int WithoutTradeCount(const TCollection& collection, TGame game);

// The way in words: "Wild", or "Here (gift)" with the note of the place it is about; "Evolve
// Kadabra by trade", "Evolve Bulbasaur, which comes by trade"; "Trade: Red or Blue, Pallet Town
// (gift); Yellow, Cerulean City (gift)", "Trade: Red, Blue or Yellow, Cerulean Cave", "Trade: no
// game has it in the wild (an event)".
std::string HowGotText(const THowGot& how, std::string_view note = {});
