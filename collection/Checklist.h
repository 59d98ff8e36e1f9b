#pragma once

#include <string>
#include <vector>

#include "data/Collection.h"

// What the printed checklist of a game shows, its texts in UTF-8.

struct TChecklistEntry {
    std::string Number;  // three digits at least: "025"
    std::string Name;
    std::string Rarity;  // "Rare", "Only 2", or empty when the record gives none
    std::string How;     // how it is got (HowGotText), or where when the list is not by place

    friend bool operator==(const TChecklistEntry&, const TChecklistEntry&) = default;
};

// The creatures under one heading: a place in the game, or a way of getting those found at no
// place. The list in another order than by place is one group without a heading.
struct TChecklistGroup {
    std::string Place;  // empty: no heading
    std::vector<TChecklistEntry> Entries;

    friend bool operator==(const TChecklistGroup&, const TChecklistGroup&) = default;
};

struct TChecklist {
    std::string Title;       // "Still to catch in Red: 37 of 151"
    std::string EmptyText;   // what the page says when no group is left
    std::string HowHeading;  // the heading of the entries' How: "How", or "Where or how"
    std::vector<TChecklistGroup> Groups;
};

// The game's Still to catch list as chosen, in its order (StillToCatch). By place, a group for
// each place, in which a creature stands under every place where it is found, then a group for
// the creatures got by evolving and one for those got only by trade; the How of an entry says how
// it is got there. In any other order, one group, and the How of a creature found at places is
// its location text.
TChecklist ChecklistOf(const TCollection& collection, const TStillChoice& choice);
