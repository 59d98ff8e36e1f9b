/*
 * Turns the records of the data file into entries, counts them, and lists what a game still lacks.
 * ReadCollection passes each scanned record through CollectionEntryOf, and CollectionOf then
 * counts the entries from zero; ReplaceEntry later corrects the same counts without a new pass.
 * StillToCatch leaves the collection alone: it filters the entries, makes rows that hold indices
 * into Entries, and sorts those rows, so they only fit the collection they were made from.
 */
#include "data/Collection.h"

#include <algorithm>
#include <compare>
#include <utility>

#include "data/AsciiCase.h"
#include "data/HowGot.h"

namespace {

// Indexed by the value of TGame, so the names stand in the order of the enum. A game added to
// AllGames without a name here still compiles and gets an empty name.
constexpr std::array<std::string_view, AllGames.size()> GameNames{"Red", "Blue", "Yellow", "Gold",
                                                                  "Silver"};

// The order of two texts, letters A to Z taken as a to z and other bytes by their value.
std::strong_ordering CompareIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            // Compared as unsigned, since a plain char may be signed: the byte 0xE9 would then be
            // -23 and sort before "a" instead of after "z".
            return static_cast<unsigned char>(AsciiLower(x)) <=>
                   static_cast<unsigned char>(AsciiLower(y));
        });
}

bool IsShown(const TCollectionEntry& entry, TStillShown shown) {
    switch (shown) {
        case TStillShown::NotSeen:
            return !entry.Seen;
        case TStillShown::SeenNotCaught:
            // Asks for the seen mark alone, because StillToCatch drops caught entries before it
            // calls this.
            return entry.Seen;
        case TStillShown::Both:
            break;
    }
    return true;
}

}  // namespace

std::string_view GameName(TGame game) {
    return GameNames[static_cast<size_t>(game)];
}

std::optional<TGame> GameNamed(std::string_view name) {
    for (const TGame game : AllGames) {
        if (SameIgnoringCase(name, GameName(game))) {
            return game;
        }
    }
    return std::nullopt;
}

TCollectionEntry CollectionEntryOf(const TPokemonRecord& record) {
    TCollectionEntry entry;
    entry.Number = record.Number;
    entry.Name = record.Name;
    entry.Caught = IsFlagSet(record.Caught);
    entry.Seen = IsFlagSet(record.Seen) || entry.Caught;
    entry.Notes = record.Notes;
    // PlaceIn and RarityIn index these arrays by the game's value, so both lists must keep the
    // order of AllGames.
    entry.Places = {record.LocationRed, record.LocationBlue, record.LocationYellow,
                    record.LocationGold, record.LocationSilver};
    entry.Rarities = {record.RarityRed, record.RarityBlue, record.RarityYellow, record.RarityGold,
                      record.RaritySilver};
    // Walks the evolutions up to the record's own name, remembering the last one passed. With A,
    // B, C listed, the record B gets A as ListedBefore, and A gets an empty text. Evolutions
    // without a level are passed over and never become the one before. When the own name is not
    // found, both fields keep their defaults.
    const TEvolutionEntry* before = nullptr;
    for (const TEvolutionEntry& evolution : record.Evolutions) {
        if (evolution.Level.empty()) {
            continue;
        }
        if (evolution.Name == record.Name) {
            entry.ListedBefore = before ? before->Name.str() : std::string();
            entry.EvolvesByTrade = evolution.Level == "TD";
            break;
        }
        before = &evolution;
    }
    return entry;
}

namespace {

// Adds what the entry counts for (once) or takes it away (-1).
void Count(TCollection& collection, const TCollectionEntry& entry, int once) {
    // An entry found in two games counts in both of their totals but once in All, so the totals of
    // the games do not add up to All.
    collection.All.Seen += entry.Seen ? once : 0;
    collection.All.Caught += entry.Caught ? once : 0;
    collection.All.InGame += once;
    for (const TGame game : AllGames) {
        if (entry.IsIn(game)) {
            TProgress& progress = collection.Games[static_cast<size_t>(game)];
            progress.InGame += once;
            progress.Seen += entry.Seen ? once : 0;
            progress.Caught += entry.Caught ? once : 0;
        }
    }
}

}  // namespace

TCollection CollectionOf(std::vector<TCollectionEntry> entries) {
    TCollection collection;
    collection.Entries = std::move(entries);
    for (const TCollectionEntry& entry : collection.Entries) {
        Count(collection, entry, 1);
    }
    return collection;
}

void ReplaceEntry(TCollection& collection, size_t index, TCollectionEntry entry) {
    // The old entry must be taken away while it still stands in Entries, since its marks and
    // places tell which counts to lower. The index is not checked and must be below
    // Entries.size().
    Count(collection, collection.Entries[index], -1);
    collection.Entries[index] = std::move(entry);
    Count(collection, collection.Entries[index], 1);
}

std::optional<TCollection> ReadCollection(TMonsterFile& file) {
    std::vector<TCollectionEntry> entries;
    if (!file.Scan([&](const TPokemonRecord& record) {
            entries.push_back(CollectionEntryOf(record));
            return true;
        })) {
        return std::nullopt;
    }
    return CollectionOf(std::move(entries));
}

size_t EntryCount(const std::vector<TStillRow>& rows) {
    std::vector<size_t> entries;
    entries.reserve(rows.size());
    for (const TStillRow& row : rows) {
        entries.push_back(row.Entry);
    }
    // In place order the rows of one entry may stand apart, and unique only drops neighbours, so
    // the indices are sorted first: 3, 7, 3 becomes 3, 3, 7 and counts as 2.
    std::ranges::sort(entries);
    return static_cast<size_t>(
        std::distance(entries.begin(), std::unique(entries.begin(), entries.end())));
}

int RarityRank(char rarity) {
    constexpr std::string_view Likeliest = "MCFRS987654321NE";
    // The rank is the position in the text: M gives 0, 9 gives 5, E gives 15. For any other code
    // find returns npos, which min brings down to 16, behind all the known ones.
    return static_cast<int>(std::min(Likeliest.find(rarity), Likeliest.size()));
}

std::vector<TStillRow> StillToCatch(const TCollection& collection, const TStillChoice& choice) {
    const std::vector<TCollectionEntry>& entries = collection.Entries;
    const TGame game = choice.Game;
    std::vector<TStillRow> still;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TCollectionEntry& entry = entries[i];
        if (entry.Caught || !entry.IsIn(game) || !IsShown(entry, choice.Shown) ||
            (choice.Way && WayOf(entry, game) != *choice.Way)) {
            continue;
        }
        std::vector<TPlace> places;
        // Only place order splits an entry into several rows; in the other orders places stays
        // empty and the entry gets its single row below.
        if (choice.Order == TStillOrder::Place) {
            places = LocationOf(entry.PlaceIn(game)).Places;
        }
        if (places.empty()) {
            still.push_back({i, std::nullopt});
        }
        for (TPlace& place : places) {
            still.push_back({i, std::move(place)});
        }
    }
    // Rows that compare the same keep their file order.
    const auto number = [&](const TStillRow& row) { return entries[row.Entry].Number; };
    const auto byKey = [&](auto key) {
        // The key is captured by copy because the comparison outlives this call's parameter;
        // number lives until StillToCatch returns, so a reference to it will do.
        return [&, key](const TStillRow& a, const TStillRow& b) {
            const std::strong_ordering keys = key(a) <=> key(b);
            return keys != 0 ? keys < 0 : number(a) < number(b);
        };
    };
    const auto byText = [&](auto text) {
        return [&, text](const TStillRow& a, const TStillRow& b) {
            const std::strong_ordering texts = CompareIgnoringCase(text(a), text(b));
            return texts != 0 ? texts < 0 : number(a) < number(b);
        };
    };
    const auto way = [&](const TStillRow& row) { return WayOf(entries[row.Entry], game); };
    switch (choice.Order) {
        case TStillOrder::Number:
            std::ranges::stable_sort(still, {}, number);
            break;
        case TStillOrder::Name:
            std::ranges::stable_sort(still, byText([&](const TStillRow& row) {
                                         return std::string_view(entries[row.Entry].Name);
                                     }));
            break;
        case TStillOrder::Place:
            // The rows of a place first, then the others by their way.
            std::ranges::stable_sort(still, byKey(way));
            // Two rows without a place compare as equal here, so this stable sort leaves them in
            // the order of way and number that the sort before gave them. Swapping the two sorts
            // would scatter the rows of a place.
            std::ranges::stable_sort(still, [](const TStillRow& a, const TStillRow& b) {
                return a.Place &&
                       (!b.Place || CompareIgnoringCase(a.Place->Name, b.Place->Name) < 0);
            });
            break;
        case TStillOrder::Rarity:
            std::ranges::stable_sort(still, byKey([&](const TStillRow& row) {
                                         return RarityRank(entries[row.Entry].RarityIn(game));
                                     }));
            break;
        case TStillOrder::How:
            std::ranges::stable_sort(still, byKey(way));
            break;
    }
    return still;
}
