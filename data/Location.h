#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a game's location text of a record says: the places where the creature is found in the
// game, or that it evolves from another creature there, or that it comes by trade. The texts
// the data files hold: places joined by commas ("Route 29, Route 30, Ilex Forest"), a place
// with a note in brackets ("Celadon City (gift)", "Violet City (egg)", "Route 02 (trade)"),
// "Evolve Bulbasaur", "Trade from another game" or "Trade from Bill", "Not in this game", or
// nothing. Texts are Windows-1252 bytes as the record holds them.

struct TPlace {
    std::string Name;  // "Celadon City"
    std::string Note;  // "gift", or empty

    friend bool operator==(const TPlace&, const TPlace&) = default;
};

struct TLocation {
    std::vector<TPlace> Places;  // each place once, in the order of the text
    bool Evolves = false;        // "Evolve ..."
    std::string EvolvesFrom;     // the creature it names, or empty
    bool Trade = false;          // "Trade ..."

    friend bool operator==(const TLocation&, const TLocation&) = default;
};

// The parts of the text, split at the commas outside brackets, each trimmed of spaces. The
// words Evolve and Trade and the text "Not in this game" are read in any case. A place named
// twice, in any case, keeps its first note. A text that names nothing of these is one place,
// as it is written.
TLocation LocationOf(std::string_view text);

// A creature is in a game unless the game's location text is empty or says it is not there
// ("Not in this game", in any case, around spaces). Trades and evolutions count as in the game.
bool IsInGameLocation(std::string_view location);

// The place as a location text writes it: "Celadon City (gift)".
std::string PlaceText(const TPlace& place);

// Whether two place names are the same place: letters A to Z in any case.
bool SamePlace(std::string_view a, std::string_view b);
