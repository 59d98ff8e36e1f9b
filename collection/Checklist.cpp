/*
 * Turns a collection and a choice of game, filter and order into the texts of a checklist.
 * StillToCatch gives the rows in their final order, and HowGotIn how each creature is got.
 * ChecklistOf walks the rows once, gathering them into groups; without rows no group is made, but
 * the title and the empty page's text are still set.
 */
#include "collection/Checklist.h"

#include "data/HowGot.h"
#include "data/RecordText.h"
#include "data/Windows1252.h"

namespace {

// How the way is said in the title and in the empty page's text.
std::string WayWords(TWay way) {
    switch (way) {
        case TWay::Wild:
            return "found here";
        case TWay::Evolve:
            return "got by evolving";
        case TWay::Trade:
            break;
    }
    return "got by trade";
}

// The parts join in a fixed order: NotSeen with Wild, 12 of 151 left in Red, gives "Still to catch
// in Red, not seen yet, found here: 12 of 151".
std::string Title(const TStillChoice& choice, size_t still, int inGame) {
    std::string title = "Still to catch in " + std::string(GameName(choice.Game));
    if (choice.Shown == TStillShown::NotSeen) {
        title += ", not seen yet";
    } else if (choice.Shown == TStillShown::SeenNotCaught) {
        title += ", seen but not caught";
    }
    if (choice.Way) {
        title += ", " + WayWords(*choice.Way);
    }
    return title + ": " + std::to_string(still) + " of " + std::to_string(inGame);
}

std::string EmptyText(const TStillChoice& choice) {
    const std::string name(GameName(choice.Game));
    if (choice.Way) {
        return "Nothing " + WayWords(*choice.Way) + " is left to catch in " + name + ".";
    }
    switch (choice.Shown) {
        case TStillShown::NotSeen:
            return "Every creature in " + name + " has been seen.";
        case TStillShown::SeenNotCaught:
            return "Every creature seen in " + name + " has been caught.";
        case TStillShown::Both:
            break;
    }
    return "Nothing is left to catch in " + name + ".";
}

// The heading of a row in place order: its place, or the way of a creature found at none.
std::string HeadingOf(const TStillRow& row, const THowGot& how) {
    if (row.Place) {
        return Win1252ToUtf8(row.Place->Name);
    }
    return how.Way == TWay::Evolve ? "Got by evolving" : "Got by trade";
}

}  // namespace

TChecklist ChecklistOf(const TCollection& collection, const TStillChoice& choice) {
    const std::vector<TStillRow> still = StillToCatch(collection, choice);
    const std::vector<THowGot> ways = HowGotIn(collection, choice.Game);
    const bool byPlace = choice.Order == TStillOrder::Place;
    TChecklist checklist;
    // By place, a creature has a row for each of its places, so the title takes EntryCount, not
    // the number of rows.
    checklist.Title = Title(choice, EntryCount(still), collection.In(choice.Game).InGame);
    checklist.EmptyText = EmptyText(choice);
    checklist.HowHeading = byPlace ? "How" : "Where or how";
    for (const TStillRow& row : still) {
        // The row's index serves both the collection's entries and ways, so the two must keep the
        // same order.
        const TCollectionEntry& entry = collection.Entries.at(row.Entry);
        const THowGot& how = ways.at(row.Entry);
        const std::string heading = byPlace ? HeadingOf(row, how) : std::string();
        // Only the last group is compared, so rows of one place must be adjacent to share a
        // heading. Outside place order the heading is empty throughout.
        if (checklist.Groups.empty() || !SamePlace(checklist.Groups.back().Place, heading)) {
            checklist.Groups.push_back({heading, {}});
        }
        // Under a place heading, the place's note goes into the text; without headings, a wild
        // creature's How must name its places itself.
        const std::string howText = how.Way == TWay::Wild && !byPlace
                                        ? entry.PlaceIn(choice.Game)
                                        : HowGotText(how, row.Place ? row.Place->Note : "");
        checklist.Groups.back().Entries.push_back(
            {PadNumber(entry.Number), Win1252ToUtf8(entry.Name),
             Win1252ToUtf8(RarityText(entry.RarityIn(choice.Game))), Win1252ToUtf8(howText)});
    }
    return checklist;
}
