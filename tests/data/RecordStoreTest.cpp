#include "data/RecordStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <system_error>
#include <vector>

#include "HeldRecordLock.h"
#include "TestDataFolder.h"
#include "tests/faults/FailingFileCalls.h"

namespace {

TPokemonRecord Marked(uint16_t number, const std::string& name, uint8_t seen = 0,
                      uint8_t caught = 0) {
    TPokemonRecord record = MakeCreature(number, name);
    record.Seen = seen;
    record.Caught = caught;
    return record;
}

// Pikachu twice, as a data file may hold a number.
std::vector<TPokemonRecord> Records() {
    return {Marked(1, "Bulbasaur"), Marked(25, "Pikachu"), Marked(7, "Squirtle"),
            Marked(25, "Pikachu")};
}

std::vector<std::pair<bool, bool>> MarksOf(const TCollection& collection) {
    std::vector<std::pair<bool, bool>> marks;
    for (const TCollectionEntry& entry : collection.Entries) {
        marks.emplace_back(entry.Seen, entry.Caught);
    }
    return marks;
}

}  // namespace

// A change writes the records of its number, both of them, and nothing else; the store then
// holds them as written, counted.
TEST(RecordStore, AChangeWritesEveryRecordOfTheNumberAndNothingElse) {
    TestDataFolder folder;
    folder.WriteRecords(Records());
    const std::string before = folder.ReadFile("Data.JLD");
    TRecordStore store(folder.DataFile());
    ASSERT_EQ(store.Refresh(), std::optional(true));

    EXPECT_EQ(store.Change(25, CaughtChange(true)), std::optional(2));

    for (const size_t at : ChangedBytes(before, folder.ReadFile("Data.JLD"))) {
        const size_t record = at / TPokemonRecord::Size;
        EXPECT_TRUE(record == 1 || record == 3) << at;
    }
    const std::vector<TPokemonRecord> read = folder.ReadRecords();
    EXPECT_EQ(read[1].Caught, 1);
    EXPECT_EQ(read[3].Caught, 1);
    EXPECT_EQ(MarksOf(store.Collection()),
              (std::vector<std::pair<bool, bool>>{{0, 0}, {1, 1}, {0, 0}, {1, 1}}));
    EXPECT_EQ(store.Collection().All.Caught, 2);

    EXPECT_EQ(store.Change(300, SeenChange(true)), std::optional(0));  // no record
    EXPECT_EQ(store.Collection().All.Seen, 2);
}

// What another program writes is read at the next look, and a change goes to the records
// where the file holds them now, also when they moved.
TEST(RecordStore, WhatAnotherProgramWroteIsReadAgain) {
    TestDataFolder folder;
    folder.WriteRecords(Records());
    TRecordStore store(folder.DataFile());
    ASSERT_EQ(store.Refresh(), std::optional(true));

    folder.WriteRecords({Marked(7, "Squirtle", 1), Marked(25, "Pikachu"), Marked(1, "Bulbasaur")});
    EXPECT_EQ(store.Refresh(), std::optional(true));
    EXPECT_EQ(MarksOf(store.Collection()),
              (std::vector<std::pair<bool, bool>>{{1, 0}, {0, 0}, {0, 0}}));

    folder.WriteRecords({Marked(25, "Pikachu"), Marked(1, "Bulbasaur"), Marked(7, "Squirtle")});
    EXPECT_EQ(store.Change(1, SeenChange(true)), std::optional(1));
    const std::vector<TPokemonRecord> read = folder.ReadRecords();
    EXPECT_EQ(read[0].Seen, 0);
    EXPECT_EQ(read[1].Seen, 1);
    EXPECT_EQ(read[2].Seen, 0);
    EXPECT_EQ(store.Collection().Entries[1].Name, "Bulbasaur");
    EXPECT_TRUE(store.Collection().Entries[1].Seen);
}

// A record locked elsewhere leaves both the file and the store as they were; a failed write
// leaves the store as it was and says why.
TEST(RecordStore, AChangeThatFailsChangesNothingTheStoreHolds) {
    TestDataFolder folder;
    folder.WriteRecords(Records());
    const std::string before = folder.ReadFile("Data.JLD");
    FailingFileCalls calls;
    TRecordStore store(folder.DataFile(), calls);
    store.DataFile().UseLockWait([](std::chrono::milliseconds) {});
    ASSERT_EQ(store.Refresh(), std::optional(true));
    {
        HeldRecordLock other(folder.DataFile(), 3);
        ASSERT_TRUE(other.IsHeld());
        EXPECT_THROW(store.Change(25, SeenChange(true)), TRecordBusy);
    }
    EXPECT_EQ(folder.ReadFile("Data.JLD"), before);
    EXPECT_EQ(store.Collection().All.Seen, 0);

    calls.WriteError = ENOSPC;
    EXPECT_THROW(store.Change(7, SeenChange(true)), std::system_error);
    EXPECT_EQ(store.Collection().All.Seen, 0);
}

TEST(RecordStore, WithoutADataFileNothingIsRead) {
    TestDataFolder folder;
    TRecordStore store(folder.DataFile());
    EXPECT_EQ(store.Refresh(), std::nullopt);
    EXPECT_EQ(store.Change(1, SeenChange(true)), std::nullopt);
    EXPECT_TRUE(store.Collection().Entries.empty());
}
