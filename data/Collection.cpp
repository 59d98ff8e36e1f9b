#include "data/Collection.h"

#include <algorithm>
#include <compare>
#include <utility>

#include "data/AsciiCase.h"

namespace {

constexpr std::array<std::string_view, AllGames.size()> GameNames{"Red", "Blue", "Yellow", "Gold",
                                                                  "Silver"};

constexpr std::string_view NotInGameText = "Not in this game";

std::string_view TrimSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The order of two texts, letters A to Z taken as a to z and other bytes by their value.
std::strong_ordering CompareIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(AsciiLower(x)) <=>
                   static_cast<unsigned char>(AsciiLower(y));
        });
}

bool IsShown(const TCollectionEntry& entry, TStillShown shown) {
    switch (shown) {
        case TStillShown::NotSeen:
            return !entry.Seen;
        case TStillShown::SeenNotCaught:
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

bool IsInGameLocation(std::string_view location) {
    const std::string_view place = TrimSpaces(location);
    return !place.empty() && !SameIgnoringCase(place, NotInGameText);
}

TCollectionEntry CollectionEntryOf(const TPokemonRecord& record) {
    TCollectionEntry entry;
    entry.Number = record.Number;
    entry.Name = record.Name;
    entry.Caught = IsFlagSet(record.Caught);
    entry.Seen = IsFlagSet(record.Seen) || entry.Caught;
    entry.Notes = record.Notes;
    entry.Places = {record.LocationRed, record.LocationBlue, record.LocationYellow,
                    record.LocationGold, record.LocationSilver};
    entry.Rarities = {record.RarityRed, record.RarityBlue, record.RarityYellow, record.RarityGold,
                      record.RaritySilver};
    return entry;
}

namespace {

// Adds what the entry counts for (once) or takes it away (-1).
void Count(TCollection& collection, const TCollectionEntry& entry, int once) {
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

std::vector<size_t> StillToCatch(const TCollection& collection, TGame game, TStillShown shown,
                                 TStillOrder order) {
    const std::vector<TCollectionEntry>& entries = collection.Entries;
    std::vector<size_t> still;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TCollectionEntry& entry = entries[i];
        if (!entry.Caught && entry.IsIn(game) && IsShown(entry, shown)) {
            still.push_back(i);
        }
    }
    // Entries that compare the same keep their file order.
    const auto byNumber = [&](size_t a, size_t b) { return entries[a].Number < entries[b].Number; };
    const auto byText = [&](auto text) {
        return [&, text](size_t a, size_t b) {
            const std::strong_ordering texts =
                CompareIgnoringCase(text(entries[a]), text(entries[b]));
            return texts != 0 ? texts < 0 : byNumber(a, b);
        };
    };
    switch (order) {
        case TStillOrder::Number:
            std::ranges::stable_sort(still, byNumber);
            break;
        case TStillOrder::Name:
            std::ranges::stable_sort(
                still,
                byText([](const TCollectionEntry& e) -> std::string_view { return e.Name; }));
            break;
        case TStillOrder::Place:
            std::ranges::stable_sort(still, byText([game](const TCollectionEntry& e) {
                                         return std::string_view(e.PlaceIn(game));
                                     }));
            break;
    }
    return still;
}
