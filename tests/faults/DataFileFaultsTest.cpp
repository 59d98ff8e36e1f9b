// The data file when the file system or the file itself is not what the program expects.
// Covered elsewhere: a file whose length is not a whole number of records
// (MonsterFileTest.ReadsOnlyWholeRecords), a missing file and a missing folder
// (MonsterFileTest.OpeningAMissingFileFailsAndCreatesNothing,
// MonsterFileTest.CreatingInAMissingFolderIsAnError).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <system_error>

#include "HeldRecordLock.h"
#include "TestDataFolder.h"
#include "data/MonsterFile.h"
#include "tests/faults/FailingFileCalls.h"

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

namespace {

// Changes every record numbered 25 with change, as the seen, caught and notes writers do.
void ChangeCreature25(TMonsterFile& file, const std::function<void(TPokemonRecord&)>& change) {
    file.Scan([&](const TPokemonRecord& record) {
        if (record.Number == 25) {
            file.ChangeLastRecord(change);
        }
        return true;
    });
}

// Whether another open of the file would have to wait to lock the given record for writing.
bool RecordIsLocked(const std::string& path, uint64_t index) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = static_cast<off_t>(index * TPokemonRecord::Size);
    range.l_len = static_cast<off_t>(TPokemonRecord::Size);
    const bool asked = ::fcntl(fd, F_OFD_GETLK, &range) == 0;
    ::close(fd);
    return asked && range.l_type != F_UNLCK;
}

int Counter(const TPokemonRecord& record) {
    return record.Notes.empty() ? 0 : std::stoi(record.Notes);
}

}  // namespace

// Another instance of the program saves a note while this one's scan holds an older copy of
// the record: the seen mark written afterwards keeps the note.
TEST(DataFileFaults, AChangeWrittenByAnotherOpenSinceTheScanReadTheRecordIsKept) {
    TestDataFolder folder;
    folder.WriteRecords(ThreeCreatures());
    TMonsterFile mine(folder.DataFile());
    TMonsterFile other(folder.DataFile());
    mine.Scan([&](const TPokemonRecord& record) {
        if (record.Number == 25) {
            ChangeCreature25(other, [](TPokemonRecord& r) { r.Notes = "seen at dawn"; });
            mine.ChangeLastRecord([](TPokemonRecord& r) { r.Seen = 1; });
        }
        return true;
    });
    const TPokemonRecord pikachu = folder.ReadRecords()[1];
    EXPECT_EQ(pikachu.Seen, 1);
    EXPECT_EQ(pikachu.Notes, "seen at dawn");
}

TEST(DataFileFaults, OnlyTheChangedRecordIsLockedAndOnlyWhileItChanges) {
    TestDataFolder folder;
    folder.WriteRecords(ThreeCreatures());
    TMonsterFile file(folder.DataFile());
    bool lockedDuringChange = false;
    bool othersLockedDuringChange = true;
    ChangeCreature25(file, [&](TPokemonRecord& record) {
        record.Caught = 1;
        lockedDuringChange = RecordIsLocked(folder.DataFile(), 1);
        othersLockedDuringChange =
            RecordIsLocked(folder.DataFile(), 0) || RecordIsLocked(folder.DataFile(), 2);
    });
    EXPECT_TRUE(lockedDuringChange);
    EXPECT_FALSE(othersLockedDuringChange);
    EXPECT_FALSE(RecordIsLocked(folder.DataFile(), 1));
    EXPECT_EQ(folder.ReadRecords()[1].Caught, 1);
}

// Two processes count in the same record, each in read, change, write steps: no step of
// either is lost.
TEST(DataFileFaults, TwoProcessesChangingOneRecordNeverLoseAChange) {
    TestDataFolder folder;
    folder.WriteRecords(ThreeCreatures());
    constexpr int Steps = 300;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int status = 0;
            try {
                TMonsterFile file(folder.DataFile());
                for (int step = 0; step < Steps; ++step) {
                    ChangeCreature25(file, [](TPokemonRecord& record) {
                        record.Notes = std::to_string(Counter(record) + 1);
                    });
                }
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(Counter(folder.ReadRecords()[1]), 2 * Steps);
}

// A lock that is never released ends the change after a bounded number of waits, with the
// record as it was; a lock released while the change waits lets it through.
TEST(DataFileFaults, AChangeWaitsABoundedTimeForARecordLockedElsewhere) {
    const struct {
        const char* name;
        int releaseAfterWaits;  // 0: never
        bool changed;
    } cases[] = {
        {"held for ever", 0, false},
        {"released after three waits", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDataFolder folder;
        folder.WriteRecords(ThreeCreatures());
        const std::string before = folder.ReadFile("Data.JLD");
        HeldRecordLock other(folder.DataFile(), 1);
        ASSERT_TRUE(other.IsHeld());
        TMonsterFile file(folder.DataFile());
        int waits = 0;
        file.UseLockWait([&](std::chrono::milliseconds interval) {
            EXPECT_EQ(interval, LockRetryInterval);
            if (++waits == c.releaseAfterWaits) {
                other.Release();
            }
        });
        bool busy = false;
        try {
            ChangeCreature25(file, [](TPokemonRecord& record) { record.Seen = 1; });
        } catch (const TRecordBusy&) {
            busy = true;
        }
        EXPECT_EQ(busy, !c.changed);
        EXPECT_EQ(waits, c.changed ? c.releaseAfterWaits : LockAttempts - 1);
        EXPECT_EQ(folder.ReadFile("Data.JLD") != before, c.changed);
        EXPECT_FALSE(file.IsOpen());
    }
}
