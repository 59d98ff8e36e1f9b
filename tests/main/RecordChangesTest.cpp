/*
 * Checks that edits to a creature's notes and marks reach the data file as exactly the bytes they
 * should. NotesFieldText is tested on its own, as the conversion from memo text to the stored
 * field. The other tests write records into a temporary folder, apply a change through
 * ChangeRecordsOf and look at the file again, either byte by byte or as records read back.
 */
#include "main/RecordChanges.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "TestDataFolder.h"

namespace {

// Offsets from the start of a record. The two marks are one byte each, and the notes follow with a
// length byte at 4374 and their text from 4375.
constexpr size_t SeenOffset = 4372;
constexpr size_t CaughtOffset = 4373;
constexpr size_t NotesOffset = 4374;

}  // namespace

// The limit of 70 applies to the converted bytes, not to the memo. 40 letters, a line break and 30
// letters become 40 + 2 + 30 = 72, so two letters are lost. After 69 letters only the first half
// of the line break still fits.
TEST(RecordChanges, NotesFieldTextJoinsLinesAndCutsToTheField) {
    const struct {
        std::string memo;
        std::string field;
    } cases[] = {
        {"", ""},
        {"Seen at dusk", "Seen at dusk"},
        {"one\ntwo", "one\r\ntwo"},
        {"\n\n", "\r\n\r\n"},
        {"Pok\xc3\xa9mon \xe2\x82\xac", "Pok\xe9mon \x80"},  // é and € have Windows-1252 bytes
        {"\xe4\xb8\xad", "?"},                               // a character the code page lacks
        {std::string(71, 'a'), std::string(70, 'a')},
        {std::string(40, 'a') + "\n" + std::string(30, 'b'),
         std::string(40, 'a') + "\r\n" + std::string(28, 'b')},
        {std::string(69, 'a') + "\nb", std::string(69, 'a') + "\r"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NotesFieldText(c.memo), c.field) << c.memo;
    }
}

TEST(RecordChanges, EachChangeWritesItsOwnBytesOfEveryRecordOfTheNumber) {
    TPokemonRecord pikachu = MakeCreature(25, "Pikachu");
    pikachu.Raw.fill(0xEE);  // filler and padding that must stay as they are
    pikachu.Notes = "An old note, longer than the new one";
    // Number 25 stands at indices 0 and 2 with another creature between them, so a change that
    // stops at the first match or touches a neighbour shows up.
    const std::vector<TPokemonRecord> records = {pikachu, MakeCreature(7, "Squirtle"), pikachu};
    const auto inRecords = [](std::initializer_list<size_t> indices, size_t offset,
                              size_t count = 1) {
        std::vector<size_t> offsets;
        for (const size_t record : indices) {
            for (size_t i = 0; i < count; ++i) {
                // Position in the whole file. For the notes this gives 4374, 4375 and 4376 in
                // record 0, and the same plus twice the record size in record 2.
                offsets.push_back(record * TPokemonRecord::Size + offset + i);
            }
        }
        return offsets;
    };
    const struct {
        const char* name;
        TRecordChange change;
        std::vector<size_t> changed;
    } cases[] = {
        {"seen", SeenChange(true), inRecords({0, 2}, SeenOffset)},
        {"caught", CaughtChange(true), inRecords({0, 2}, CaughtOffset)},
        // The length byte and the two characters; the old note's rest stays as filler.
        {"notes", NotesChange("Hi"), inRecords({0, 2}, NotesOffset, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that no case sees the bytes changed by the one before.
        TestDataFolder folder;
        folder.WriteRecords(records);
        const std::string before = folder.ReadFile("Data.JLD");
        TMonsterFile file(folder.DataFile());
        int written = 0;
        // The callback runs once for each record written, here twice.
        EXPECT_TRUE(ChangeRecordsOf(file, 25, c.change, [&] { ++written; }));
        EXPECT_EQ(written, 2);
        // Only bytes that differ are listed, so the new note must differ from the old at each
        // place: length 36 becomes 2, "An" becomes "Hi".
        EXPECT_EQ(ChangedBytes(before, folder.ReadFile("Data.JLD")), c.changed);
    }
}

TEST(RecordChanges, ClearingAMarkWritesZero) {
    TPokemonRecord caught = MakeCreature(25, "Pikachu");
    // Both marks start at 1, so the zeros read back must come from the two changes.
    caught.Seen = 1;
    caught.Caught = 1;
    TestDataFolder folder;
    folder.WriteRecords({caught});
    TMonsterFile file(folder.DataFile());
    EXPECT_TRUE(ChangeRecordsOf(file, 25, CaughtChange(false)));
    EXPECT_TRUE(ChangeRecordsOf(file, 25, SeenChange(false)));
    const TPokemonRecord stored = folder.ReadRecords().at(0);
    EXPECT_EQ(stored.Seen, 0);
    EXPECT_EQ(stored.Caught, 0);
}

TEST(RecordChanges, NothingIsChangedWithoutADataFileOrARecordOfTheNumber) {
    TestDataFolder folder;
    TMonsterFile missing(folder.DataFile());
    int written = 0;
    EXPECT_FALSE(ChangeRecordsOf(missing, 25, SeenChange(true), [&] { ++written; }));
    // The failed change must not leave a new, empty data file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.DataFile()));

    folder.WriteRecords({MakeCreature(7, "Squirtle")});
    const std::string before = folder.ReadFile("Data.JLD");
    TMonsterFile file(folder.DataFile());
    // A number that is not in the file is no error: the result is true, but the callback never
    // runs and the bytes stay the same.
    EXPECT_TRUE(ChangeRecordsOf(file, 25, SeenChange(true), [&] { ++written; }));
    EXPECT_EQ(written, 0);
    EXPECT_EQ(folder.ReadFile("Data.JLD"), before);
}
