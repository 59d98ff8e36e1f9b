#include "collection/Checklist.h"

#include <unordered_map>

#include "data/RecordText.h"
#include "data/Windows1252.h"

namespace {

std::string Title(TGame game, TStillShown shown, size_t still, int inGame) {
    std::string title = "Still to catch in " + std::string(GameName(game));
    if (shown == TStillShown::NotSeen) {
        title += ", not seen yet";
    } else if (shown == TStillShown::SeenNotCaught) {
        title += ", seen but not caught";
    }
    return title + ": " + std::to_string(still) + " of " + std::to_string(inGame);
}

std::string EmptyText(TGame game, TStillShown shown) {
    const std::string name(GameName(game));
    switch (shown) {
        case TStillShown::NotSeen:
            return "Every creature in " + name + " has been seen.";
        case TStillShown::SeenNotCaught:
            return "Every creature seen in " + name + " has been caught.";
        case TStillShown::Both:
            break;
    }
    return "Nothing is left to catch in " + name + ".";
}

}  // namespace

TChecklist ChecklistOf(const TCollection& collection, TGame game, TStillShown shown) {
    const std::vector<size_t> still = StillToCatch(collection, game, shown, TStillOrder::Place);
    TChecklist checklist;
    checklist.Title = Title(game, shown, still.size(), collection.In(game).InGame);
    checklist.EmptyText = EmptyText(game, shown);
    // The group of each place text, as the record holds it.
    std::unordered_map<std::string, size_t> groupOfPlace;
    for (const size_t index : still) {
        const TCollectionEntry& entry = collection.Entries.at(index);
        const auto [group, added] =
            groupOfPlace.try_emplace(entry.PlaceIn(game), checklist.Groups.size());
        if (added) {
            checklist.Groups.push_back({Win1252ToUtf8(entry.PlaceIn(game)), {}});
        }
        checklist.Groups[group->second].Entries.push_back(
            {PadNumber(entry.Number), Win1252ToUtf8(entry.Name),
             Win1252ToUtf8(RarityText(entry.RarityIn(game)))});
    }
    return checklist;
}
