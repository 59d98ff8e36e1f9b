/*
 * Checks how TMonsterFile opens, creates, walks and rewrites a data file of fixed-size records.
 * Each test sets up its own TestDataFolder and hands a path in it to a TMonsterFile, then judges
 * the outcome by the records delivered, the open state or the bytes on disk. Scan opens the file
 * itself, calls back record by record until the callback returns false, and closes it again, while
 * a successful OpenMonsterFile or CreateMonsterFile leaves the closing to the caller.
 */
#include "data/MonsterFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "TestDataFolder.h"

namespace {

// Collects the numbers in file order. The result of Scan is dropped, so a missing file gives an
// empty list just as an empty file does.
std::vector<uint16_t> ScanNumbers(TMonsterFile& file) {
    std::vector<uint16_t> numbers;
    file.Scan([&](const TPokemonRecord& record) {
        numbers.push_back(record.Number);
        return true;
    });
    return numbers;
}

}  // namespace

TEST(MonsterFile, ReadsOnlyWholeRecords) {
    TestDataFolder folder;
    folder.WriteRecords(
        {MakeCreature(150, "Mewtwo"), MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
    // The 100 extra bytes are far fewer than a record needs, so they form a torn tail that must
    // not be delivered as a fourth creature.
    folder.WriteFile("Data.JLD", folder.ReadFile("Data.JLD") + std::string(100, 'x'));
    TMonsterFile file(folder.DataFile());
    EXPECT_EQ(ScanNumbers(file), (std::vector<uint16_t>{150, 1, 25}));
}

TEST(MonsterFile, AnEmptyFileHasNoRecords) {
    TestDataFolder folder;
    folder.WriteFile("Data.JLD", "");
    TMonsterFile file(folder.DataFile());
    ASSERT_TRUE(file.OpenMonsterFile());
    EXPECT_TRUE(file.AtEndOfFile());
    file.CloseMonsterFile();
}

TEST(MonsterFile, OpeningAMissingFileFailsAndCreatesNothing) {
    TestDataFolder folder;
    TMonsterFile file(folder.DataFile());
    EXPECT_FALSE(file.OpenMonsterFile());
    // The callback would let the scan go on, so false here can only report that the file did not
    // open.
    EXPECT_FALSE(file.Scan([](const TPokemonRecord&) { return true; }));
    EXPECT_FALSE(std::filesystem::exists(folder.DataFile()));
}

TEST(MonsterFile, CreatingMakesAnEmptyOpenFile) {
    TestDataFolder folder;
    TMonsterFile file(folder.DataFile());
    file.CreateMonsterFile();
    EXPECT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.AtEndOfFile());
    file.CloseMonsterFile();
    EXPECT_EQ(std::filesystem::file_size(folder.DataFile()), 0u);
}

TEST(MonsterFile, CreatingNeverEmptiesAnExistingFile) {
    TestDataFolder folder;
    folder.WriteRecords({MakeCreature(25, "Pikachu")});
    TMonsterFile file(folder.DataFile());
    file.CreateMonsterFile();
    // An existing file is no exception, just a file that stays closed: after CreateMonsterFile a
    // caller has to ask IsOpen before reading.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(std::filesystem::file_size(folder.DataFile()), TPokemonRecord::Size);
}

TEST(MonsterFile, CreatingInAMissingFolderIsAnError) {
    TestDataFolder folder;
    TMonsterFile file((folder.Path() / "missing" / "Data.JLD").string());
    EXPECT_THROW(file.CreateMonsterFile(), std::system_error);
}

TEST(MonsterFile, RewritingChangesOnlyTheLastRecordReadAndTheScanGoesOn) {
    TestDataFolder folder;
    TPokemonRecord second = MakeCreature(2, "Ivysaur");
    second.Raw.fill(0xEE);  // filler and padding the rewrite must keep
    folder.WriteRecords({MakeCreature(1, "Bulbasaur"), second, MakeCreature(3, "Venusaur")});
    const std::string before = folder.ReadFile("Data.JLD");

    TMonsterFile file(folder.DataFile());
    std::vector<uint16_t> visited;
    file.Scan([&](const TPokemonRecord& record) {
        visited.push_back(record.Number);
        if (record.Number == 2) {
            TPokemonRecord changed = record;
            changed.Seen = 1;
            // The rewrite goes to the record just read, in the middle of the scan. Afterwards the
            // read position must again be behind record 2, or Venusaur would be skipped or Ivysaur
            // visited twice.
            file.RewriteLastRecord(changed);
        }
        return true;
    });
    EXPECT_EQ(visited, (std::vector<uint16_t>{1, 2, 3}));

    const std::string after = folder.ReadFile("Data.JLD");
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        // Seen is byte 4372 of a record and the changed record is the second, so this is the one
        // position allowed to differ.
        if (i != TPokemonRecord::Size + 4372) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(after[TPokemonRecord::Size + 4372], 1);
    // The last byte of the second record is padding. Without the cast, a signed char would compare
    // as -18 instead of 0xEE.
    EXPECT_EQ(static_cast<uint8_t>(after[2 * TPokemonRecord::Size - 1]), 0xEE);
}

TEST(MonsterFile, AScanCanStopEarly) {
    TestDataFolder folder;
    folder.WriteRecords({MakeCreature(1, "A"), MakeCreature(2, "B"), MakeCreature(3, "C")});
    TMonsterFile file(folder.DataFile());
    int visits = 0;
    EXPECT_TRUE(file.Scan([&](const TPokemonRecord& record) {
        ++visits;
        // Stopping at record 2 is not a failure: Scan still returns true, and the third record is
        // not visited.
        return record.Number != 2;
    }));
    EXPECT_EQ(visits, 2);
    EXPECT_FALSE(file.IsOpen());
}

TEST(MonsterFile, OnlyOneScanAtATime) {
    TestDataFolder folder;
    folder.WriteRecords({MakeCreature(1, "A")});
    TMonsterFile file(folder.DataFile());
    EXPECT_THROW(file.Scan([&](const TPokemonRecord&) { return file.OpenMonsterFile(); }),
                 std::logic_error);
    EXPECT_THROW(file.Scan([&](const TPokemonRecord&) {
        file.Scan([](const TPokemonRecord&) { return true; });
        return true;
    }),
                 std::logic_error);
    // The failed scans closed the file: a new scan works.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ScanNumbers(file), std::vector<uint16_t>{1});
}

TEST(MonsterFile, OpeningAgainStartsAfresh) {
    TestDataFolder folder;
    folder.WriteRecords({MakeCreature(1, "A"), MakeCreature(2, "B")});
    TMonsterFile file(folder.DataFile());
    TPokemonRecord record;
    ASSERT_TRUE(file.OpenMonsterFile());
    file.ReadNextRecord(record);
    EXPECT_EQ(record.Number, 1);
    // Outside a scan, opening an open file is allowed and goes back to the start, so the next read
    // gives number 1 again and not 2.
    ASSERT_TRUE(file.OpenMonsterFile());
    file.ReadNextRecord(record);
    EXPECT_EQ(record.Number, 1);
    file.CloseMonsterFile();
}
