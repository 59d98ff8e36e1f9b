/*
 * Checks the way of an edit from UTF-8 text or a mark to the bytes of the data file.
 * NotesFieldText, NotesLength, NotesThatFit and NotesCanHold deal with what the notes field of 70
 * Windows-1252 characters can take. SeenChange, CaughtChange, CaughtAndSeenChange and NotesChange
 * each build a change, which ChangeRecordsOf applies through a TMonsterFile to the records of one
 * number. Those tests look at the stored bytes or records afterwards and count the calls of the
 * callback, one per record written.
 */
#include "data/RecordChanges.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "HeldRecordLock.h"
#include "TestDataFolder.h"

namespace {

// Offsets within a record; the place in the file is record index * TPokemonRecord::Size more. Seen
// and Caught are neighbours, so a range of two bytes covers both marks. The notes start with their
// length byte.
constexpr size_t SeenOffset = 4372;
constexpr size_t CaughtOffset = 4373;
constexpr size_t NotesOffset = 4374;

}  // namespace

TEST(RecordChanges, NotesFieldTextJoinsLinesAndKeepsWhatTheFieldHolds) {
    // The memo is UTF-8 with \n, the field Windows-1252 with \r\n, and the limit of 70 counts
    // field bytes. Forty a, a line break and thirty b would need 72, so two b are lost. After 69 a
    // the break would end at 71, so it goes, and the b behind it too.
    const struct {
        std::string memo;
        std::string field;
    } cases[] = {
        {"", ""},
        {"Seen at dusk", "Seen at dusk"},
        {"one\ntwo", "one\r\ntwo"},
        {"\n\n", "\r\n\r\n"},
        {"Pok\xc3\xa9mon \xe2\x82\xac", "Pok\xe9mon \x80"},  // é and € have Windows-1252 bytes
        {"\xe4\xb8\xad", ""},                                // a character the code page lacks
        {"a?b", "a?b"},                                      // a question mark is kept
        {std::string(71, 'a'), std::string(70, 'a')},
        {std::string(40, 'a') + "\n" + std::string(30, 'b'),
         std::string(40, 'a') + "\r\n" + std::string(28, 'b')},
        {std::string(69, 'a') + "\nb", std::string(69, 'a')},  // no half line break
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NotesFieldText(c.memo), c.field) << c.memo;
    }
}

TEST(RecordChanges, NotesKeepOnlyWhatTheFieldCanHold) {
    const std::string e = "\xc3\xa9";              // é
    const std::string euro = "\xe2\x82\xac";       // €
    const std::string sCaron = "\xc5\xa0";         // Š
    const std::string lStroke = "\xc5\x81";        // Ł
    const std::string smiley = "\xe2\x98\xba";     // ☺
    const std::string middle = "\xe4\xb8\xad";     // 中
    const std::string emoji = "\xf0\x9f\x98\x80";  // 😀, outside the basic plane
    // Some inserted texts are joined from several literals because a hexadecimal escape takes in
    // every hexadecimal digit that follows: "\xff" directly followed by b would be read as one
    // escape.
    const struct {
        std::string inserted;
        // Characters the field already holds, which leaves 70 - used for the insertion.
        int used;
        // Counts characters before anything is dropped, with a line break as two. An emoji of four
        // UTF-8 bytes counts as one, and so does an invalid byte. The text with Ł, ź and ☺ has 14,
        // of which 11 are kept.
        int length;  // of the inserted text
        // Still UTF-8 with \n, unlike the result of NotesFieldText.
        std::string kept;
        // Set when a character was dropped because the code page lacks it or the UTF-8 is invalid,
        // whatever room is left.
        bool refused;
        // Set when room ran out. Refused characters take no room, so dropping them alone does not
        // set it.
        bool cut;
    } cases[] = {
        {"", 0, 0, "", false, false},
        {std::string(70, 'a'), 0, 70, std::string(70, 'a'), false, false},
        {std::string(71, 'a'), 0, 71, std::string(70, 'a'), false, true},
        {std::string(107, 'a'), 0, 107, std::string(70, 'a'), false, true},
        {"a\nb", 0, 4, "a\nb", false, false},
        {"\n", 69, 2, "", false, true},  // a line break needs two
        {"ab", 69, 2, "a", false, true},
        {"a", 70, 1, "", false, true},
        {e + euro + sCaron, 0, 3, e + euro + sCaron, false, false},
        {std::string(68, 'a') + e + euro + sCaron, 0, 71, std::string(68, 'a') + e + euro, false,
         true},
        {lStroke + "\xc3\xb3" + "d\xc5\xba caf" + e + " " + smiley + " 5" + euro, 0, 14,
         "\xc3\xb3" + std::string("d caf") + e + "  5" + euro, true, false},
        {middle + emoji, 0, 2, "", true, false},
        {"a\xff" + std::string("b"), 0, 3, "ab", true, false},  // invalid UTF-8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NotesLength(c.inserted), c.length) << c.inserted;
        const TNotesFit fit = NotesThatFit(c.inserted, c.used);
        EXPECT_EQ(fit.Kept, c.kept) << c.inserted;
        EXPECT_EQ(fit.Refused, c.refused) << c.inserted;
        EXPECT_EQ(fit.Cut, c.cut) << c.inserted;
    }
    // A line break can be held although it is stored as two characters.
    for (const char32_t held : {U'a', U'\n', U'?', U'\u00e9', U'\u20ac', U'\u0160'}) {
        EXPECT_TRUE(NotesCanHold(held)) << uint32_t(held);
    }
    for (const char32_t lacking : {U'\u0141', U'\u263a', U'\u4e2d', U'\U0001F600'}) {
        EXPECT_FALSE(NotesCanHold(lacking)) << uint32_t(lacking);
    }
}

TEST(RecordChanges, EachChangeWritesItsOwnBytesOfEveryRecordOfTheNumber) {
    TPokemonRecord pikachu = MakeCreature(25, "Pikachu");
    pikachu.Raw.fill(0xEE);  // filler and padding that must stay as they are
    // Differs from "Hi" in its length, 36 against 2, and in both leading characters. A byte that
    // happened to be equal would be missing from the changed bytes and fail the notes case.
    pikachu.Notes = "An old note, longer than the new one";
    const std::vector<TPokemonRecord> records = {pikachu, MakeCreature(7, "Squirtle"), pikachu};
    // Lists the file offsets that a change should touch, record by record in ascending order. For
    // index 2 and SeenOffset that is 2 * TPokemonRecord::Size + 4372.
    const auto inRecords = [](std::initializer_list<size_t> indices, size_t offset,
                              size_t count = 1) {
        std::vector<size_t> offsets;
        for (const size_t record : indices) {
            for (size_t i = 0; i < count; ++i) {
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
        {"caught and seen", CaughtAndSeenChange(), inRecords({0, 2}, SeenOffset, 2)},
        // The length byte and the two characters; the old note's rest stays as filler.
        {"notes", NotesChange("Hi"), inRecords({0, 2}, NotesOffset, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per case, so that the bytes changed by one case are not already set for the
        // next.
        TestDataFolder folder;
        folder.WriteRecords(records);
        const std::string before = folder.ReadFile("Data.JLD");
        TMonsterFile file(folder.DataFile());
        int written = 0;
        EXPECT_TRUE(ChangeRecordsOf(file, 25, c.change, [&] { ++written; }));
        EXPECT_EQ(written, 2);
        EXPECT_EQ(ChangedBytes(before, folder.ReadFile("Data.JLD")), c.changed);
    }
}

TEST(RecordChanges, ClearingAMarkWritesZero) {
    TPokemonRecord caught = MakeCreature(25, "Pikachu");
    // Both marks start as 1, so each clearing below has something to change.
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
    // The return value tells whether there was a data file, not whether something was written:
    // false here, but true below, where the file merely has no record numbered 25.
    EXPECT_FALSE(ChangeRecordsOf(missing, 25, SeenChange(true), [&] { ++written; }));
    EXPECT_FALSE(std::filesystem::exists(folder.DataFile()));

    folder.WriteRecords({MakeCreature(7, "Squirtle")});
    const std::string before = folder.ReadFile("Data.JLD");
    TMonsterFile file(folder.DataFile());
    EXPECT_TRUE(ChangeRecordsOf(file, 25, SeenChange(true), [&] { ++written; }));
    EXPECT_EQ(written, 0);
    EXPECT_EQ(folder.ReadFile("Data.JLD"), before);
}

// A number with two records, the second locked by another copy of the program through every
// try: neither is written, so the file never holds a change the window then takes back. Once
// the other copy lets go, both are.
TEST(RecordChanges, AChangeIsWrittenToEveryRecordOfTheNumberOrToNone) {
    TestDataFolder folder;
    folder.WriteRecords(
        {MakeCreature(25, "Pikachu"), MakeCreature(7, "Squirtle"), MakeCreature(25, "Pikachu")});
    const std::string before = folder.ReadFile("Data.JLD");
    // The index counts from zero, so this locks the second Pikachu. The first one is free and
    // would be written if the records were locked and written one at a time.
    HeldRecordLock other(folder.DataFile(), 2);
    ASSERT_TRUE(other.IsHeld());
    TMonsterFile file(folder.DataFile());
    // Replaces the pause between lock tries with nothing, so the test runs through them without
    // sleeping.
    file.UseLockWait([](std::chrono::milliseconds) {});
    int written = 0;

    EXPECT_THROW(ChangeRecordsOf(file, 25, SeenChange(true), [&] { ++written; }), TRecordBusy);

    EXPECT_EQ(written, 0);
    EXPECT_EQ(folder.ReadFile("Data.JLD"), before);
    // The failed change must close the file too; the same object is used again below.
    EXPECT_FALSE(file.IsOpen());

    other.Release();
    EXPECT_TRUE(ChangeRecordsOf(file, 25, SeenChange(true), [&] { ++written; }));
    EXPECT_EQ(written, 2);
    const std::vector<TPokemonRecord> after = folder.ReadRecords();
    EXPECT_EQ(after[0].Seen, 1);
    EXPECT_EQ(after[1].Seen, 0);
    EXPECT_EQ(after[2].Seen, 1);
}
