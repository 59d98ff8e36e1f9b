/*
 * Checks with a table that VisibleOnConsole replaces control characters and bytes that are not
 * valid UTF-8 with readable escapes, and leaves other text alone.
 */
#include "data/ConsoleText.h"

#include <gtest/gtest.h>

#include <string>

TEST(ConsoleText, ControlCharactersAndBrokenBytesShowAsEscapes) {
    // The csi literal is split because the 2 would otherwise be read as part of the hex escape.
    // The length given for nul keeps its zero byte.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Pikachu", "Pikachu"},
        {"Pok\xC3\xA9mon \xE2\x82\xAC", "Pok\xC3\xA9mon \xE2\x82\xAC"},  // é and € stay
        {"\x1B]52;c;c2VjcmV0\x07", "\\x1B]52;c;c2VjcmV0\\x07"},          // sets the clipboard
        {"\x1B[2J", "\\x1B[2J"},                                         // clears the screen
        {"one\ntwo\r\tthree", "one\\x0Atwo\\x0D\\x09three"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"del\x7F", "del\\x7F"},
        {"csi\xC2\x9B"
         "2J",
         "csi\\u009B2J"},  // C1, as UTF-8
        {"\xC2\x85\xC2\x9F\xC2\xA0", "\\u0085\\u009F\xC2\xA0"},
        {"caf\xE9", "caf\\xE9"},  // no UTF-8
        {"\x9B", "\\x9B"},
        {"back\\slash", "back\\slash"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VisibleOnConsole(c.text), c.shown) << c.shown;
    }
}
