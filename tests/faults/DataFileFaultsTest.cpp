// The data file when the file system or the file itself is not what the program expects.
// Covered elsewhere: a file whose length is not a whole number of records
// (MonsterFileTest.ReadsOnlyWholeRecords), a missing file and a missing folder
// (MonsterFileTest.OpeningAMissingFileFailsAndCreatesNothing,
// MonsterFileTest.CreatingInAMissingFolderIsAnError).

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "FailingFileCalls.h"
#include "MonsterFile.h"
#include "TestDataFolder.h"

namespace {

std::vector<TPokemonRecord> ThreeCreatures() {
    TPokemonRecord second = MakeCreature(25, "Pikachu");
    second.Raw.fill(0xA5);  // filler and padding that must survive every write
    return {MakeCreature(1, "Bulbasaur"), second, MakeCreature(150, "Mewtwo")};
}

// Marks creature 25 seen; gives the error the scan ended with, if any.
std::error_code MarkSeen(TMonsterFile& file) {
    try {
        file.Scan([&](const TPokemonRecord& record) {
            if (record.Number == 25) {
                TPokemonRecord changed = record;
                changed.Seen = 1;
                file.RewriteLastRecord(changed);
            }
            return true;
        });
    } catch (const std::system_error& error) {
        return error.code();
    }
    return {};
}

size_t CountRecords(TMonsterFile& file) {
    size_t count = 0;
    file.Scan([&](const TPokemonRecord&) { return ++count > 0; });
    return count;
}

}  // namespace

TEST(DataFileFaults, AReadOnlyFileIsNotFoundAndNeverWritten) {
    TestDataFolder folder;
    folder.WriteRecords(ThreeCreatures());
    const std::string before = folder.ReadFile("Data.JLD");
    FailingFileCalls calls;
    calls.ReadOnly = true;
    TMonsterFile file(folder.DataFile());
    file.UseFileCalls(calls);
    EXPECT_FALSE(file.OpenMonsterFile());
    EXPECT_FALSE(file.Scan([](const TPokemonRecord&) { return true; }));
    file.CreateMonsterFile();  // the file exists: left alone, nothing open
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(folder.ReadFile("Data.JLD"), before);
}

TEST(DataFileFaults, ADirectoryInPlaceOfTheFileIsNotFoundAndLeftAlone) {
    TestDataFolder folder;
    folder.WriteFile("Data.JLD/keep.txt", "kept");
    TMonsterFile file(folder.DataFile());
    EXPECT_FALSE(file.OpenMonsterFile());
    file.CreateMonsterFile();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(std::filesystem::is_directory(folder.DataFile()));
    EXPECT_EQ(folder.ReadFile("Data.JLD/keep.txt"), "kept");
}

TEST(DataFileFaults, AFailedWriteReportsTheSystemErrorAndKeepsTheOtherRecords) {
    const struct {
        const char* what;
        size_t bytesBeforeError;
    } cases[] = {{"nothing written", 0}, {"a short write, then the error", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDataFolder folder;
        folder.WriteRecords(ThreeCreatures());
        const std::string before = folder.ReadFile("Data.JLD");
        FailingFileCalls calls;
        calls.WriteError = ENOSPC;
        calls.BytesBeforeWriteError = c.bytesBeforeError;
        TMonsterFile file(folder.DataFile());
        file.UseFileCalls(calls);

        EXPECT_EQ(MarkSeen(file), std::error_code(ENOSPC, std::generic_category()));
        EXPECT_FALSE(file.IsOpen());
        // The bytes that reached the file were those of the record as it was.
        EXPECT_EQ(folder.ReadFile("Data.JLD"), before);

        // The next scan opens the file afresh.
        calls.WriteError = 0;
        EXPECT_EQ(MarkSeen(file), std::error_code());
        EXPECT_EQ(folder.ReadRecords()[1].Seen, 1);
    }
}

TEST(DataFileFaults, AFailedReadEndsTheScanWithTheSystemError) {
    TestDataFolder folder;
    folder.WriteRecords(ThreeCreatures());
    FailingFileCalls calls;
    calls.ReadError = EIO;
    TMonsterFile file(folder.DataFile());
    file.UseFileCalls(calls);
    EXPECT_EQ(MarkSeen(file), std::error_code(EIO, std::generic_category()));
    EXPECT_FALSE(file.IsOpen());
    calls.ReadError = 0;
    EXPECT_EQ(CountRecords(file), 3u);
}

TEST(DataFileFaults, AFileCutShortDuringAScanIsAReadError) {
    TestDataFolder folder;
    std::vector<TPokemonRecord> many(40, MakeCreature(7, "Squirtle"));
    folder.WriteRecords(many);
    TMonsterFile file(folder.DataFile());
    size_t visited = 0;
    EXPECT_THROW(file.Scan([&](const TPokemonRecord&) {
        if (++visited == 1) {
            std::filesystem::resize_file(folder.DataFile(), TPokemonRecord::Size * 20 + 9);
        }
        return true;
    }),
                 std::system_error);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_LT(visited, many.size());
    EXPECT_EQ(CountRecords(file), 20u);
}
