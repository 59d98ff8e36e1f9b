/*
 * Converts text between Windows-1252 and UTF-8 in both directions, including input that one side
 * cannot represent.
 */
#include "data/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteSurvivesAWayThroughUtf8) {
    std::string all;
    // An int counter, since an unsigned char could never reach 256 and end the loop.
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(all)), all);
}

TEST(Windows1252, MapsTheCodePageCharacters) {
    // Bytes from 0x80 to 0x9F need a table; from 0xA0 on, byte and code point are equal.
    const struct {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {'A', "A"},       {0xE9, "\u00e9"}, {0x80, "\u20ac"}, {0x92, "\u2019"},
        {0x9F, "\u0178"}, {0xA0, "\u00a0"}, {0xFF, "\u00ff"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Win1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
        EXPECT_EQ(Utf8ToWin1252(c.utf8), std::string(1, static_cast<char>(c.byte)));
    }
    EXPECT_EQ(Utf8ToWin1252("Pok\u00e9mon"), "Pok\xe9mon");
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToWin1252("a\u0101b"), "a?b");  // a with macron
    // The character's four UTF-8 bytes give one question mark, not four.
    EXPECT_EQ(Utf8ToWin1252("\U0001F600"), "?");  // outside the basic plane
    EXPECT_EQ(Utf8ToWin1252("x\xff"
                            "y"),
              "x?y");                       // not UTF-8 at all
    EXPECT_EQ(Utf8ToWin1252("\xc3"), "?");  // a cut sequence
}
