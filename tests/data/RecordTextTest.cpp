/*
 * Checks the texts made from a record's values: the padded number, the location with its rarity,
 * the list entry with its mark, and the weight. Each test runs a table of inputs and expected
 * strings through the functions.
 */
#include "data/RecordText.h"

#include <gtest/gtest.h>

TEST(RecordText, PadNumber) {
    // Three digits are a minimum width and not a limit: 65535, the largest 16-bit number, is given
    // in full.
    const struct {
        unsigned number;
        const char* text;
    } cases[] = {{0, "000"},  {7, "007"},   {9, "009"},   {10, "010"},     {42, "042"},
                 {99, "099"}, {100, "100"}, {150, "150"}, {65535, "65535"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PadNumber(c.number), c.text) << c.number;
    }
}

TEST(RecordText, LocationText) {
    // A blank, a zero byte and the digit 0 give no word, and then the separator goes too. A code
    // without a word of its own, even a letter such as Z, is put behind "Only".
    const struct {
        char code;
        const char* word;
        const char* text;
    } cases[] = {
        {' ', "", "Route 01"},
        {'\0', "", "Route 01"},
        {'0', "", "Route 01"},
        {'N', "None", "None - Route 01"},
        {'E', "None", "None - Route 01"},
        {'M', "Many", "Many - Route 01"},
        {'C', "Common", "Common - Route 01"},
        {'F', "Few", "Few - Route 01"},
        {'R', "Rare", "Rare - Route 01"},
        {'S', "Scarce", "Scarce - Route 01"},
        {'1', "Only 1", "Only 1 - Route 01"},
        {'2', "Only 2", "Only 2 - Route 01"},
        {'9', "Only 9", "Only 9 - Route 01"},
        {'Z', "Only Z", "Only Z - Route 01"},
    };
    for (const auto& c : cases) {
        // Printed as a number, since the zero byte would not be readable in a message.
        EXPECT_EQ(RarityText(c.code), c.word) << int(c.code);
        EXPECT_EQ(LocationText(c.code, "Route 01"), c.text) << int(c.code);
    }
}

TEST(RecordText, ListEntryTextShowsTheMarks) {
    // Caught wins over seen, even when the seen byte is 0. A caught byte of 2 does not count, so
    // with seen set the entry falls back to S. The spoken text has the word in place of the
    // letter.
    const struct {
        uint16_t number;
        uint8_t seen;
        uint8_t caught;
        const char* text;
        const char* spoken;
        char mark;
    } cases[] = {
        {25, 1, 1, "025 - Pikachu   C", "025 - Pikachu, caught", 'C'},
        {25, 0, 1, "025 - Pikachu   C", "025 - Pikachu, caught", 'C'},
        {25, 1, 0, "025 - Pikachu   S", "025 - Pikachu, seen", 'S'},
        {25, 0, 0, "025 - Pikachu", "025 - Pikachu", 0},
        {25, 2, 0, "025 - Pikachu", "025 - Pikachu", 0},  // only the byte 1 is a set flag
        {25, 1, 2, "025 - Pikachu   S", "025 - Pikachu, seen", 'S'},
    };
    for (const auto& c : cases) {
        TPokemonRecord record;
        record.Number = c.number;
        record.Name = "Pikachu";
        record.Seen = c.seen;
        record.Caught = c.caught;
        EXPECT_EQ(ListEntryText(record), c.text);
        EXPECT_EQ(ListEntrySpokenText(record), c.spoken);
        EXPECT_EQ(ListEntryMark(record), c.mark);
    }
}

TEST(RecordText, WeightText) {
    // There is one decimal even for 0. The double 2.25 is an exact tie and has to go up to 2.3,
    // where rounding ties to even would give 2.2; 99.96 carries over into 100.0.
    const struct {
        double pounds;
        const char* text;
    } cases[] = {
        {13.2, "13.2 lb"}, {0, "0.0 lb"},       {2204.4, "2204.4 lb"}, {2.25, "2.3 lb"},
        {0.05, "0.1 lb"},  {99.96, "100.0 lb"}, {6.9, "6.9 lb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeightText(c.pounds), c.text) << c.pounds;
    }
}
