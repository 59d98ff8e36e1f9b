#include "data/Collection.h"

#include <algorithm>
#include <compare>
#include <utility>

#include "data/AsciiCase.h"

namespace {

constexpr std::array<std::string_view, AllGames.size()> GameNames{"Red", "Blue", "Yellow", "Gold",
                                                                  "Silver"};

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

TCollection CollectionOf(std::vector<TCollectionEntry> entries) {
    TCollection collection;
    collection.Entries = std::move(entries);
    for (const TCollectionEntry& entry : collection.Entries) {
        collection.All.Seen += entry.Seen ? 1 : 0;
        collection.All.Caught += entry.Caught ? 1 : 0;
        for (const TGame game : AllGames) {
            if (entry.IsIn(game)) {
                TProgress& progress = collection.Games[static_cast<size_t>(game)];
                ++progress.InGame;
                progress.Seen += entry.Seen ? 1 : 0;
                progress.Caught += entry.Caught ? 1 : 0;
            }
        }
    }
    collection.All.InGame = static_cast<int>(collection.Entries.size());
    return collection;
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
