/*
 * Works out how each creature of a collection is got in one game and puts the result into words.
 * HowGotIn first reads every entry's location text through LocationOf and picks a way, then asks
 * TTradeNeeds whether a trade stands anywhere along the creature's line of evolutions.
 * WithoutTradeCount sums up those records, and HowGotText turns one of them into a sentence,
 * relying on NeedsTrade having been filled in by the second pass.
 */
#include "data/HowGot.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "data/AsciiCase.h"
#include "data/Location.h"

namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), AsciiLower);
    return lower;
}

// A place wins over evolving, so a text that gives both counts as Wild. An empty TLocation ends as
// Trade, which HowGotIn relies on for an entry that is not in the game.
TWay WayOfLocation(const TLocation& location) {
    if (!location.Places.empty()) {
        return TWay::Wild;
    }
    return location.Evolves ? TWay::Evolve : TWay::Trade;
}

std::string EvolvesFrom(const TCollectionEntry& entry, const TLocation& location) {
    if (!location.EvolvesFrom.empty()) {
        return location.EvolvesFrom;
    }
    // A text can say that the creature evolves without naming from what, so the first text of the
    // entry that does name it is taken.
    for (const std::string& text : entry.Places) {
        if (std::string from = LocationOf(text).EvolvesFrom; !from.empty()) {
            return from;
        }
    }
    return entry.ListedBefore;
}

std::vector<TTradeSource> TradeSources(const TCollectionEntry& entry, TGame game) {
    std::vector<TTradeSource> sources;
    for (const TGame other : AllGames) {
        const TLocation location = LocationOf(entry.PlaceIn(other));
        if (other == game || location.Places.empty()) {
            continue;
        }
        const std::string place = PlaceText(location.Places.front());
        // The whole place text is compared, note included, so "Pallet Town" and "Pallet Town
        // (gift)" stay two sources. Games with the same text join one source, in the order of
        // AllGames.
        const auto same = std::ranges::find(sources, place, &TTradeSource::Place);
        if (same != sources.end()) {
            same->Games.push_back(other);
        } else {
            sources.push_back({{other}, place});
        }
    }
    return sources;
}

// Whether each entry needs a trade in the game, following the creatures it evolves from.
class TTradeNeeds {
  public:
    TTradeNeeds(const TCollection& collection, const std::vector<THowGot>& ways)
        : Ways(ways), States(ways.size(), Unknown) {
        for (size_t i = 0; i < collection.Entries.size(); ++i) {
            // When a name occurs twice, try_emplace keeps the first index. That index is also used
            // for Ways and States, so the ways must match the entries one for one, in the same
            // order.
            FirstNamed.try_emplace(LowerCase(collection.Entries[i].Name), i);
        }
    }

    bool Of(size_t entry) {
        // Meeting an entry that is still being worked out means the evolutions form a ring. If A
        // evolves from B and B from A, the inner call for A answers false here, and both end as
        // NotNeeded instead of recursing forever.
        if (States[entry] == Visiting) {
            return false;  // a creature that evolves from itself at last: no trade is known
        }
        if (States[entry] != Unknown) {
            return States[entry] == Needed;
        }
        const THowGot& how = Ways[entry];
        bool needed = how.Way == TWay::Trade || (how.Way == TWay::Evolve && how.EvolvesByTrade);
        if (how.Way == TWay::Evolve && !needed) {
            States[entry] = Visiting;
            const auto from = FirstNamed.find(LowerCase(how.From));
            needed = from != FirstNamed.end() && Of(from->second);
        }
        States[entry] = needed ? Needed : NotNeeded;
        return needed;
    }

  private:
    enum TState : uint8_t { Unknown, Visiting, Needed, NotNeeded };
    const std::vector<THowGot>& Ways;
    std::vector<TState> States;
    std::unordered_map<std::string, size_t> FirstNamed;
};

}  // namespace

TWay WayOf(const TCollectionEntry& entry, TGame game) {
    return entry.IsIn(game) ? WayOfLocation(LocationOf(entry.PlaceIn(game))) : TWay::Trade;
}

std::vector<THowGot> HowGotIn(const TCollection& collection, TGame game) {
    std::vector<THowGot> ways;
    ways.reserve(collection.Entries.size());
    for (const TCollectionEntry& entry : collection.Entries) {
        const TLocation location = entry.IsIn(game) ? LocationOf(entry.PlaceIn(game)) : TLocation{};
        THowGot how;
        how.Way = WayOfLocation(location);
        if (how.Way == TWay::Evolve) {
            how.From = EvolvesFrom(entry, location);
            how.EvolvesByTrade = entry.EvolvesByTrade;
        } else if (how.Way == TWay::Trade) {
            how.Sources = TradeSources(entry, game);
        }
        ways.push_back(std::move(how));
    }
    // Every way must be known before this, since an entry may evolve from one later in the list.
    // Writing NeedsTrade while needs refers to the same vector changes no answer: Of reads only
    // Way, From and EvolvesByTrade.
    TTradeNeeds needs(collection, ways);
    for (size_t i = 0; i < ways.size(); ++i) {
        ways[i].NeedsTrade = needs.Of(i);
    }
    return ways;
}

int WithoutTradeCount(const TCollection& collection, TGame game) {
    const std::vector<THowGot> ways = HowGotIn(collection, game);
    int count = 0;
    for (size_t i = 0; i < ways.size(); ++i) {
        count += collection.Entries[i].IsIn(game) && !ways[i].NeedsTrade ? 1 : 0;
    }
    return count;
}

std::string HowGotText(const THowGot& how, std::string_view note) {
    switch (how.Way) {
        case TWay::Wild:
            return note.empty() ? "Wild" : "Here (" + std::string(note) + ")";
        case TWay::Evolve: {
            std::string text = how.From.empty() ? "Evolve" : "Evolve " + how.From;
            // Tested before NeedsTrade, which HowGotIn sets for such an entry too; the other order
            // would say that the earlier creature comes by trade.
            if (how.EvolvesByTrade) {
                return text + " by trade";
            }
            return how.NeedsTrade ? text + ", which comes by trade" : text;
        }
        case TWay::Trade:
            break;
    }
    if (how.Sources.empty()) {
        return "Trade: no game has it in the wild (an event)";
    }
    std::string text = "Trade: ";
    for (const TTradeSource& source : how.Sources) {
        if (&source != &how.Sources.front()) {
            text += "; ";
        }
        for (size_t i = 0; i < source.Games.size(); ++i) {
            if (i > 0) {
                // With three games, i = 1 adds ", " and i = 2, the last, adds " or ": "Red, Blue
                // or Yellow".
                text += i + 1 == source.Games.size() ? " or " : ", ";
            }
            text += GameName(source.Games[i]);
        }
        text += ", " + source.Place;
    }
    return text;
}
