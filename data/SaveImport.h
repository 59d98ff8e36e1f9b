#pragma once

#include <string>
#include <vector>

#include "data/Collection.h"
#include "data/GameSave.h"
#include "data/MarksImport.h"

// Bringing the seen and owned flags of a game's save into the data file.

// What the save changes, applied as a marks file's plan is (ImportPlanned): a creature seen in
// the game gets Seen in every record of its number, one owned gets Seen and Caught. Marks that
// are set stay set, since the user may track several games, and notes stay as they are.
// Creatures of the save that the data file has no record of are listed in Skipped.
TImportPlan PlanSaveImport(const std::vector<TCollectionEntry>& records, const TGameSave& save);

// "Save of KRIS (ID 01234), Crystal, main copy: 112 seen, 64 caught". Owned creatures count as
// seen.
std::string SaveSummary(const TGameSave& save);

// The numbers of the creatures flagged, as ranges: "1-3, 7, 25"; "none" for none.
std::string FlaggedNumbers(const std::vector<bool>& flags);

// The save's seen flags, every owned creature counted as seen.
std::vector<bool> SeenOrOwned(const TGameSave& save);
