#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Location.h"
#include "data/MonsterFile.h"
#include "data/PokemonRecord.h"

// How far the user's collection is: the seen and caught marks of the records, counted for
// every record and for each game, and what is still to catch in a game.

enum class TGame { Red, Blue, Yellow, Gold, Silver };
inline constexpr std::array<TGame, 5> AllGames{TGame::Red, TGame::Blue, TGame::Yellow, TGame::Gold,
                                               TGame::Silver};

// "Red", "Blue", "Yellow", "Gold" or "Silver".
std::string_view GameName(TGame game);
// The game of that name, its letters in any case.
std::optional<TGame> GameNamed(std::string_view name);

// What the collection keeps of one record: no more than its marks, its notes, for each game its
// location text and rarity, and what its evolutions say of its own evolution. Texts are
// Windows-1252 bytes as the record holds them.
struct TCollectionEntry {
    uint16_t Number = 0;
    std::string Name;
    bool Seen = false;  // set, or caught: a creature caught has been seen
    bool Caught = false;
    std::string Notes;
    std::array<std::string, AllGames.size()> Places;  // by game, in the order of AllGames
    std::array<char, AllGames.size()> Rarities{};
    // The member of its family listed before it in the record's evolutions (in a family that
    // branches, that may be a brother), and whether it evolves when traded ("TD").
    std::string ListedBefore;
    bool EvolvesByTrade = false;

    const std::string& PlaceIn(TGame game) const { return Places[static_cast<size_t>(game)]; }
    char RarityIn(TGame game) const { return Rarities[static_cast<size_t>(game)]; }
    bool IsIn(TGame game) const { return IsInGameLocation(PlaceIn(game)); }
    friend bool operator==(const TCollectionEntry&, const TCollectionEntry&) = default;
};

TCollectionEntry CollectionEntryOf(const TPokemonRecord& record);

struct TProgress {
    int Seen = 0;
    int Caught = 0;
    int InGame = 0;  // for all records: how many records there are

    friend bool operator==(const TProgress&, const TProgress&) = default;
};

struct TCollection {
    std::vector<TCollectionEntry> Entries;  // in file order
    TProgress All;
    std::array<TProgress, AllGames.size()> Games;  // in the order of AllGames

    const TProgress& In(TGame game) const { return Games[static_cast<size_t>(game)]; }
};

// The collection of the entries, counted.
TCollection CollectionOf(std::vector<TCollectionEntry> entries);

// The entry at index replaced, the counts following it.
void ReplaceEntry(TCollection& collection, size_t index, TCollectionEntry entry);

// Every record of the data file, in one scan. Nothing when the file cannot be opened.
std::optional<TCollection> ReadCollection(TMonsterFile& file);

// Which creatures of a game the Still to catch list shows; none of them is caught.
enum class TStillShown { NotSeen, SeenNotCaught, Both };
// Number; name (letters a to z in any case); place in the game, a row for each place; rarity,
// the likeliest first; how it is got (TWay: found here, by evolving, by trade). Then number.
enum class TStillOrder { Number, Name, Place, Rarity, How };
// How a creature is got in a game (data/HowGot.h): found at places there, by evolving another
// creature, or only by a trade from another game.
enum class TWay { Wild, Evolve, Trade };

// What the user chose to see of a game.
struct TStillChoice {
    TGame Game = TGame::Red;
    TStillShown Shown = TStillShown::Both;
    TStillOrder Order = TStillOrder::Number;
    std::optional<TWay> Way = std::nullopt;  // only the creatures got that way; all when none
};

// A row of the Still to catch list: an entry and, in place order, one of the places where it is
// found in the game.
struct TStillRow {
    size_t Entry = 0;  // index into collection.Entries
    std::optional<TPlace> Place;

    friend bool operator==(const TStillRow&, const TStillRow&) = default;
};

// The rows of the game's entries that are still to catch. In place order, an entry has a row for
// each place of its location text (LocationOf), and the rows of one place, its name in any case,
// stand together; then, in the order of TWay, the entries found at no place, with a row each.
// Otherwise an entry has one row, without a place.
std::vector<TStillRow> StillToCatch(const TCollection& collection, const TStillChoice& choice);

// How many entries the rows are of.
size_t EntryCount(const std::vector<TStillRow>& rows);

// The order of rarity codes, the likeliest first: M, C, F, R, S, the counts from 9 to 1, then N
// and E (none), then any other code.
int RarityRank(char rarity);
