#pragma once

#include <string>
#include <vector>

#include "data/Collection.h"

// What the printed checklist of a game shows, its texts in UTF-8.

struct TChecklistEntry {
    std::string Number;  // three digits at least: "025"
    std::string Name;
    std::string Rarity;  // "Rare", "Only 2", or empty when the record gives none

    friend bool operator==(const TChecklistEntry&, const TChecklistEntry&) = default;
};

// The creatures of one place in the game.
struct TChecklistGroup {
    std::string Place;
    std::vector<TChecklistEntry> Entries;

    friend bool operator==(const TChecklistGroup&, const TChecklistGroup&) = default;
};

struct TChecklist {
    std::string Title;      // "Still to catch in Red: 37 of 151"
    std::string EmptyText;  // what the page says when no group is left
    std::vector<TChecklistGroup> Groups;
};

// The game's Still to catch list in place order, a group for each place in the order its first
// creature comes; within a group the creatures keep the list's order.
TChecklist ChecklistOf(const TCollection& collection, TGame game,
                       TStillShown shown = TStillShown::Both);
