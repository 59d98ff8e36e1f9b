/*
 * Feeds ReadGameSave with whole save files held in strings and checks the game, trainer, flags and
 * copy it finds, or the reason it gives for a refusal. The shared saves are built by WriteTestSave
 * before the tests run, and further cases are made from them: Changed leaves the checksum as it
 * was, Resealed makes it fit the change, WithClock appends bytes. A reading is a variant that
 * holds a TGameSave or a TSaveRefusal, so the tests ask for the one they expect. The last test
 * takes the same path through files on disk.
 */
#include "data/GameSave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "TestDataFolder.h"
#include "TestSave.h"

namespace {

// Flags are indexed from 0 and creatures are numbered from 1: {true, false, true} gives {1, 3}.
std::vector<int> Flagged(const std::vector<bool>& flags) {
    std::vector<int> numbers;
    for (size_t i = 0; i < flags.size(); ++i) {
        if (flags[i]) {
            numbers.push_back(static_cast<int>(i + 1));
        }
    }
    return numbers;
}

// Works on a copy, as the save comes by value, so the shared saves stay as built. An offset past
// the end throws from at() instead of writing outside. The checksum is left alone, so changing a
// byte it covers damages that copy of the save.
std::string Changed(std::string save, size_t at, uint8_t byte) {
    save.at(at) = static_cast<char>(byte);
    return save;
}

// A change to the bytes of a save after which its checksums match again.
std::string Resealed(std::string save, TSaveGame game, size_t at, uint8_t byte) {
    save = Changed(std::move(save), at, byte);
    // Sealed after the change, as the checksum has to cover the bytes as they now stand. In nested
    // calls the outermost seal comes last and takes in the inner changes.
    SealTestSave(save, game);
    return save;
}

// The tests below have 44 and 48 extra bytes read as a clock, while 49 are refused as too long.
std::string WithClock(const std::string& save, size_t length) {
    return save + std::string(length, '\x5A');
}

// The seed is fixed and the standard lays down the sequence of std::mt19937, so each run gets the
// same bytes.
std::string Noise(size_t length) {
    std::mt19937 random(20240607);
    std::string bytes(length, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// In order: the name, the trainer's number, the creatures seen and those owned. 152 is one past
// the 151 creatures of these games: its flag is written to the save, but a reading must leave it
// out.
const TSaveContents Red{GameLetters("RED"), 0xBEEF, {1, 25, 150, 151, 152}, {1, 151, 152}};
// 252, 253 and 256 lie past the 251 creatures of these games; 256 is the last flag that fits in 32
// bytes.
const TSaveContents Gold{GameLetters("Gold"), 0x0102, {1, 9, 251, 252, 256}, {1, 251, 253}};

// The saves are built from Red and Gold, which must stay above them: such objects of one file are
// initialised in the order of their definitions.
const std::string RedSave = WriteTestSave(TSaveGame::RedOrBlue, Red);
const std::string YellowSave = WriteTestSave(TSaveGame::Yellow, Red);
const std::string GoldSave = WriteTestSave(TSaveGame::GoldOrSilver, Gold);
const std::string CrystalSave = WriteTestSave(TSaveGame::Crystal, Gold);

// Offsets in the file, from the games' layout.
constexpr size_t RedPartyCount = 0x2F2C;
// A list follows its count. Seven in the party stand 1 to 7 bytes past the count, with the end
// mark at 8; 21 in the box stand at 1 to 21, with the end mark at 22.
constexpr size_t RedBoxCount = 0x30C0;
constexpr size_t RedChecksum = 0x3523;
constexpr size_t YellowMark = 0x29C3;
constexpr size_t YellowOtherMark = 0x271C;
// Used for Gold or Silver and for Crystal alike. A copy that lacks its first or its last mark
// counts as unsaved.
constexpr size_t FirstMark = 0x2008;
// The last mark stands right after the two bytes of the checksum: 0x2D69 + 2 = 0x2D6B here, 0x2D0D
// + 2 = 0x2D0F in Crystal and 0x1F0D + 2 = 0x1F0F in Crystal's backup.
constexpr size_t GoldLastMark = 0x2D6B;
constexpr size_t GoldChecksum = 0x2D69;
// 0xFF written here flags creatures 1 to 8 as owned under the old checksum, so a reading that took
// the damaged main copy would show in the owned list as well.
constexpr size_t GoldOwned = 0x2A4C;
constexpr size_t GoldBackupChecksum = 0x7E6D;
constexpr size_t GoldBackupFirstMark = 0x7E38;
constexpr size_t CrystalLastMark = 0x2D0F;
constexpr size_t CrystalChecksum = 0x2D0D;
constexpr size_t CrystalOwned = 0x2A27;
constexpr size_t CrystalBackupChecksum = 0x1F0D;
constexpr size_t CrystalBackupLastMark = 0x1F0F;

// Null when the save was read. The pointer leads into the reading, so the reading must outlive it.
const TSaveRefusal* Refusal(const TSaveReading& reading) {
    return std::get_if<TSaveRefusal>(&reading);
}

}  // namespace

TEST(GameSave, ReadsTheSavesOfEveryGame) {
    const std::vector<int> redSeen{1, 25, 150, 151};
    const std::vector<int> redOwned{1, 151};
    const std::vector<int> goldSeen{1, 9, 251};
    const std::vector<int> goldOwned{1, 251};
    // "SRAM" written over the first four bytes keeps the size of a save, and the file is still
    // read; put in front of a save it is refused, as a test below shows. YellowOtherMark alone
    // turns RedSave into Yellow, but with 0x12 at YellowMark it does not. When the main copy is
    // damaged or unsaved, the backup gives the same trainer and flags, and only Copy differs.
    const struct {
        const char* name;
        std::string bytes;
        TSaveGame game;
        std::string trainer;
        uint16_t id;
        TSaveCopy copy;
    } cases[] = {
        {"Red or Blue", RedSave, TSaveGame::RedOrBlue, "RED", 0xBEEF, TSaveCopy::Main},
        {"Red or Blue with a clock", WithClock(RedSave, 44), TSaveGame::RedOrBlue, "RED", 0xBEEF,
         TSaveCopy::Main},
        {"Red or Blue beginning with SRAM", "SRAM" + RedSave.substr(4), TSaveGame::RedOrBlue, "RED",
         0xBEEF, TSaveCopy::Main},
        {"Red or Blue with another mark of Yellow's",
         Resealed(Changed(RedSave, YellowMark, 0x12), TSaveGame::RedOrBlue, YellowOtherMark, 1),
         TSaveGame::RedOrBlue, "RED", 0xBEEF, TSaveCopy::Main},
        {"Yellow", YellowSave, TSaveGame::Yellow, "RED", 0xBEEF, TSaveCopy::Main},
        {"Yellow told by its other mark", Resealed(RedSave, TSaveGame::Yellow, YellowOtherMark, 1),
         TSaveGame::Yellow, "RED", 0xBEEF, TSaveCopy::Main},
        {"Gold or Silver", GoldSave, TSaveGame::GoldOrSilver, "Gold", 0x0102, TSaveCopy::Main},
        {"Gold or Silver with a clock", WithClock(GoldSave, 44), TSaveGame::GoldOrSilver, "Gold",
         0x0102, TSaveCopy::Main},
        {"Gold or Silver, main copy damaged", Changed(GoldSave, GoldOwned, 0xFF),
         TSaveGame::GoldOrSilver, "Gold", 0x0102, TSaveCopy::Backup},
        {"Gold or Silver, main copy unsaved, with a clock",
         WithClock(Changed(GoldSave, GoldLastMark, 0), 48), TSaveGame::GoldOrSilver, "Gold", 0x0102,
         TSaveCopy::Backup},
        {"Crystal", CrystalSave, TSaveGame::Crystal, "Gold", 0x0102, TSaveCopy::Main},
        {"Crystal with a clock", WithClock(CrystalSave, 48), TSaveGame::Crystal, "Gold", 0x0102,
         TSaveCopy::Main},
        {"Crystal, main copy damaged, with a clock",
         WithClock(Changed(CrystalSave, CrystalOwned, 0xFF), 44), TSaveGame::Crystal, "Gold",
         0x0102, TSaveCopy::Backup},
        {"Crystal, main copy unsaved", Changed(CrystalSave, FirstMark, 0), TSaveGame::Crystal,
         "Gold", 0x0102, TSaveCopy::Backup},
    };
    for (const auto& c : cases) {
        const TSaveReading reading = ReadGameSave(c.bytes);
        const auto* save = std::get_if<TGameSave>(&reading);
        // The message is evaluated only when the assertion fails, so the null that Refusal gives
        // for a save that was read is not followed.
        ASSERT_NE(save, nullptr) << c.name << ": " << Refusal(reading)->Reason;
        const bool gen2 = c.game == TSaveGame::GoldOrSilver || c.game == TSaveGame::Crystal;
        EXPECT_EQ(save->Game, c.game) << c.name;
        EXPECT_EQ(save->Trainer, c.trainer) << c.name;
        EXPECT_EQ(save->TrainerId, c.id) << c.name;
        EXPECT_EQ(save->Copy, c.copy) << c.name;
        EXPECT_EQ(save->Creatures, gen2 ? 251 : 151) << c.name;
        // One flag for each creature, without the spare bits of the last byte: 151 of the 152 bits
        // in 19 bytes, 251 of the 256 bits in 32.
        EXPECT_EQ(save->Seen.size(), size_t(save->Creatures)) << c.name;
        EXPECT_EQ(save->Owned.size(), size_t(save->Creatures)) << c.name;
        EXPECT_EQ(Flagged(save->Seen), gen2 ? goldSeen : redSeen) << c.name;
        EXPECT_EQ(Flagged(save->Owned), gen2 ? goldOwned : redOwned) << c.name;
    }
}

TEST(GameSave, ReadsTheTrainersNameAsText) {
    // The codes are the games' own, the names are UTF-8. One code may give several characters: the
    // five codes E8 F3 F4 E1 E2 become the seven of "./,PKMN". A code without a letter becomes a
    // question mark. The last string is given its length, as its first byte is zero and would
    // otherwise end it.
    const struct {
        std::string codes;
        const char* name;
    } cases[] = {
        {GameLetters("Zz09 A"), "Zz09 A"},
        {GameLetters("ABCDEFGHIJ"), "ABCDEFGHIJ"},
        {"\x9A\x9B\x9C\x9D\x9E\x9F\xE0\xE3\xE6\xE7", "():;[]'-?!"},
        {"\xE8\xF3\xF4\xE1\xE2", "./,PKMN"},
        {"\xEF\xF5\xF1", "\xE2\x99\x82\xE2\x99\x80\xC3\x97"},
        {std::string("\x00\x01\x7E\xBA\xF0", 5), "?????"},
    };
    for (const auto& c : cases) {
        const TSaveContents contents{c.codes, 7, {}, {}};
        for (const TSaveGame game : {TSaveGame::RedOrBlue, TSaveGame::Crystal}) {
            const TSaveReading reading = ReadGameSave(WriteTestSave(game, contents));
            const auto* save = std::get_if<TGameSave>(&reading);
            ASSERT_NE(save, nullptr) << c.name;
            EXPECT_EQ(save->Trainer, c.name) << GameName(game);
        }
    }
}

TEST(GameSave, RefusesWhatItCannotRead) {
    // A Gold save that also passes for Crystal. Gold is sealed last: Crystal's checksum at 0x2D0D
    // lies before Gold's at 0x2D69, among the bytes that Gold's covers, so sealing Crystal
    // afterwards would break Gold's again.
    std::string bothLayouts = Changed(GoldSave, CrystalLastMark, 0x7F);
    SealTestSave(bothLayouts, TSaveGame::Crystal);
    SealTestSave(bothLayouts, TSaveGame::GoldOrSilver);
    // One byte less than SaveSize is too short and 49 more are too long, but "SRAM" in front is
    // named first, even in a file that is too long. Zeros are blank although the clock after them
    // is not. Marks with a wrong checksum give "matching checksum"; no marks in either copy give
    // "not a save". Seven in the party and 21 in the box get an end mark in the right place, so
    // only the count is wrong. Ten letters are read in the test above, but eleven leave the name
    // without an end.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;  // words the reason holds
    } cases[] = {
        {"empty", "", "empty"},
        {"a byte", "\x01", "too short"},
        {"a save cut short", CrystalSave.substr(0, SaveSize - 1), "too short"},
        {"a clock of 49 bytes", WithClock(CrystalSave, 49), "too long"},
        {"64 KiB", CrystalSave + CrystalSave, "too long"},
        {"zeros", std::string(SaveSize, '\0'), "blank"},
        {"zeros with a clock",
         std::string(SaveSize + 44, '\0').replace(SaveSize, 4, "\x01\x02\x03\x04"), "blank"},
        {"0xFF", std::string(SaveSize, '\xFF'), "blank"},
        {"noise", Noise(SaveSize), "not a save"},
        {"noise with a clock", Noise(SaveSize + 48), "not a save"},
        {"in a container", "SRAM" + GoldSave, "SRAM"},
        {"in a long container", "SRAM" + GoldSave + GoldSave, "SRAM"},
        {"Gold or Silver, both copies damaged",
         Changed(Changed(GoldSave, GoldChecksum, 0), GoldBackupChecksum, 0), "matching checksum"},
        {"Gold or Silver, main damaged, backup unsaved",
         Changed(Changed(GoldSave, GoldOwned, 0xFF), GoldBackupFirstMark, 0), "matching checksum"},
        {"Gold or Silver, never saved",
         Changed(Changed(GoldSave, FirstMark, 0), GoldBackupFirstMark, 0), "not a save"},
        {"Gold or Silver, no name", Resealed(GoldSave, TSaveGame::GoldOrSilver, 0x200B, 0x50),
         "name"},
        {"Crystal, both copies damaged",
         Changed(Changed(CrystalSave, CrystalChecksum, 0), CrystalBackupChecksum, 0),
         "matching checksum"},
        {"Crystal, main damaged, backup unsaved",
         Changed(Changed(CrystalSave, CrystalOwned, 0xFF), CrystalBackupLastMark, 0),
         "matching checksum"},
        {"both Gold or Silver and Crystal", bothLayouts, "cannot be told"},
        {"Red or Blue, checksum", Changed(RedSave, RedChecksum, 0), "checksum does not match"},
        {"Red or Blue, seven in the party",
         Resealed(Resealed(RedSave, TSaveGame::RedOrBlue, RedPartyCount, 7), TSaveGame::RedOrBlue,
                  RedPartyCount + 8, 0xFF),
         "not a save"},
        {"Red or Blue, party list not ended",
         Resealed(RedSave, TSaveGame::RedOrBlue, RedPartyCount + 2, 0x99), "not a save"},
        {"Red or Blue, 21 in the box",
         Resealed(Resealed(RedSave, TSaveGame::RedOrBlue, RedBoxCount, 21), TSaveGame::RedOrBlue,
                  RedBoxCount + 22, 0xFF),
         "not a save"},
        {"Red or Blue, box list not ended",
         Resealed(RedSave, TSaveGame::RedOrBlue, RedBoxCount + 1, 0x99), "not a save"},
        {"Red or Blue, no name", Resealed(RedSave, TSaveGame::RedOrBlue, 0x2598, 0x50), "name"},
        {"Red or Blue, name not ended",
         WriteTestSave(TSaveGame::RedOrBlue, {GameLetters("ABCDEFGHIJK"), 1, {}, {}}), "name"},
    };
    for (const auto& c : cases) {
        const TSaveReading reading = ReadGameSave(c.bytes);
        const TSaveRefusal* refusal = Refusal(reading);
        ASSERT_NE(refusal, nullptr) << c.name;
        EXPECT_NE(refusal->Reason.find(c.reason), std::string::npos)
            << c.name << ": " << refusal->Reason;
    }
}

// The backup copy of Gold and Silver is cut into five stretches that, in their order, hold the
// main copy's bytes; the flags then lie where the games' backup keeps them.
TEST(GameSave, BackupFlagsLieWhereTheGamesKeepThem) {
    // Creature n has bit (n - 1) % 8 of byte (n - 1) / 8, the lowest bit first. Owned 1 and 3 set
    // bits 0 and 2, which is 0x05; seen 2 and 3 set bits 1 and 2, which is 0x06.
    const TSaveContents contents{GameLetters("ASH"), 1, {2, 3}, {1, 3}};
    const struct {
        TSaveGame game;
        size_t owned;
        size_t seen;
        size_t backupOwned;
        size_t backupSeen;
    } cases[] = {
        {TSaveGame::GoldOrSilver, 0x2A4C, 0x2A6C, 0x12AA, 0x12CA},
        {TSaveGame::Crystal, 0x2A27, 0x2A47, 0x1C27, 0x1C47},
    };
    for (const auto& c : cases) {
        // Looks at the bytes WriteTestSave makes, not at a reading, so the writer and the reader
        // cannot agree on a wrong place unnoticed.
        const std::string save = WriteTestSave(c.game, contents);
        for (const size_t owned : {c.owned, c.backupOwned}) {
            EXPECT_EQ(save.at(owned), '\x05') << GameName(c.game) << " " << owned;
        }
        for (const size_t seen : {c.seen, c.backupSeen}) {
            EXPECT_EQ(save.at(seen), '\x06') << GameName(c.game) << " " << seen;
        }
    }
}

TEST(GameSave, NamesTheGames) {
    EXPECT_EQ(GameName(TSaveGame::RedOrBlue), "Red or Blue");
    EXPECT_EQ(GameName(TSaveGame::Yellow), "Yellow");
    EXPECT_EQ(GameName(TSaveGame::GoldOrSilver), "Gold or Silver");
    EXPECT_EQ(GameName(TSaveGame::Crystal), "Crystal");
}

TEST(GameSave, ReadsOnlyRegularFilesOfASaveSize) {
    TestDataFolder folder;
    const auto path = [&](const char* name) { return (folder.Path() / name).string(); };
    folder.WriteFile("crystal.sav", WithClock(CrystalSave, 48));
    const TSaveReading read = ReadGameSaveFile(path("crystal.sav"));
    ASSERT_TRUE(std::holds_alternative<TGameSave>(read));
    EXPECT_EQ(std::get<TGameSave>(read).Game, TSaveGame::Crystal);

    // 40004 bytes are too long for a save, so the reason shows that the beginning of the file
    // counts before its length.
    folder.WriteFile("switch.sav", "SRAM" + std::string(40000, '\x01'));
    std::filesystem::create_directory(folder.Path() / "folder.sav");
    // A plain open of a pipe for reading waits until a writer comes, and here none does.
    ASSERT_EQ(::mkfifo(path("pipe.sav").c_str(), 0644), 0);
    folder.WriteFile("huge.sav", "");
    // 2 to the power of 36 bytes are 64 GiB. The shift needs the wide type, as it would overflow
    // an int.
    std::filesystem::resize_file(folder.Path() / "huge.sav", uintmax_t{1} << 36);  // sparse
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing.sav", "cannot be opened"},
        {"folder.sav", "not a file"},
        {"pipe.sav", "not a file"},
        {"huge.sav", "too long"},
        {"switch.sav", "SRAM"},
    };
    for (const auto& c : cases) {
        // The limit tells a refusal by size from an attempt to read the huge file, which would
        // take far longer than a second.
        const auto start = std::chrono::steady_clock::now();
        const TSaveReading reading = ReadGameSaveFile(path(c.name));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.name;
        const TSaveRefusal* refusal = Refusal(reading);
        ASSERT_NE(refusal, nullptr) << c.name;
        EXPECT_NE(refusal->Reason.find(c.reason), std::string::npos)
            << c.name << ": " << refusal->Reason;
    }
}
