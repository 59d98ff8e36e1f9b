#include "data/SaveImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDataFolder.h"

namespace {

// A Crystal save of KRIS whose flags are set for the numbers given.
TGameSave Save(const std::vector<int>& seen, const std::vector<int>& owned) {
    TGameSave save{TSaveGame::Crystal, "KRIS", 1234, TSaveCopy::Main, 251, {}, {}};
    save.Seen.assign(251, false);
    save.Owned.assign(251, false);
    for (const int number : seen) {
        save.Seen[number - 1] = true;
    }
    for (const int number : owned) {
        save.Owned[number - 1] = true;
    }
    return save;
}

}  // namespace

// Seen in the game marks seen, owned marks seen and caught; a mark already set stays set, and
// notes are never touched. A number the data file holds twice is marked in both records.
TEST(SaveImport, AddsTheSavesMarksToThoseOfTheRecords) {
    const std::vector<TCollectionEntry> records = {
        MarkedEntry(1, "Bulbasaur", false, false, "notes"),  // 0: seen in the game
        MarkedEntry(4, "Charmander", true, true),            // 1: caught here, only seen there
        MarkedEntry(25, "Pikachu", true, false),             // 2: owned there
        MarkedEntry(25, "Pikachu", false, false),            // 3: the number again
        MarkedEntry(150, "Mewtwo", false, false),            // 4: not in the save
        MarkedEntry(251, "Celebi", false, false),            // 5: owned, not flagged seen
        MarkedEntry(300, "Nobody", false, false),            // 6: past the game's list
    };
    const TImportPlan plan = PlanSaveImport(records, Save({1, 4, 25, 7}, {25, 251}));

    std::vector<std::string> changes;
    for (const TImportPlan::TChange& change : plan.Changes) {
        changes.push_back(ChangeText(change));
        EXPECT_EQ(change.Notes, change.NotesBefore);
    }
    EXPECT_EQ(changes,
              (std::vector<std::string>{"001 Bulbasaur: seen", "025 Pikachu: caught",
                                        "025 Pikachu: seen, caught", "251 Celebi: seen, caught"}));
    EXPECT_EQ(plan.SeenChanged, 3);
    EXPECT_EQ(plan.CaughtChanged, 3);
    EXPECT_EQ(plan.NotesChanged, 0);
    EXPECT_EQ(plan.Skipped, (std::vector<std::string>{
                                "creature 7 of the save: the data file has no record numbered 7"}));
    EXPECT_EQ(ChangeCounts(plan), "3 seen marks, 3 caught marks and 0 notes");

    EXPECT_TRUE(PlanSaveImport(records, Save({4}, {})).Changes.empty());
}

TEST(SaveImport, SaysWhatTheSaveHolds) {
    TGameSave save = Save({1, 2, 3, 7, 25}, {3, 151, 152});
    EXPECT_EQ(SaveSummary(save), "Save of KRIS (ID 01234), Crystal, main copy: 7 seen, 3 caught");
    save.Copy = TSaveCopy::Backup;
    save.TrainerId = 65535;
    EXPECT_EQ(SaveSummary(save),
              "Save of KRIS (ID 65535), Crystal, backup copy (the main copy is damaged): 7 seen, "
              "3 caught");
    EXPECT_EQ(FlaggedNumbers(SeenOrOwned(save)), "1-3, 7, 25, 151-152");
    EXPECT_EQ(FlaggedNumbers(Save({251}, {}).Seen), "251");
    EXPECT_EQ(FlaggedNumbers(Save({}, {}).Seen), "none");
}
