#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameSave.h"

// Save files of the games, written from the games' layout, for the tests of the save reader.

// The games' letter codes for a text of A to Z, a to z, 0 to 9 and spaces.
std::string GameLetters(std::string_view text);

struct TSaveContents {
    std::string Trainer = GameLetters("ASH");  // letter codes, without the closing 0x50
    uint16_t TrainerId = 0;
    // Creature numbers to flag, up to those of the top bits of the last flag byte (152 for Red,
    // Blue and Yellow, 256 for Gold, Silver and Crystal), which name no creature.
    std::vector<int> Seen;
    std::vector<int> Owned;
};

// A save of the game holding the contents, with every copy saved: its marks set and its
// checksum matching. Gold, Silver and Crystal's backup copy holds the main copy's bytes in its
// stretches, in their order. Red, Blue and Yellow have one creature in the party and none in
// the current box.
std::string WriteTestSave(TSaveGame game, const TSaveContents& contents);

// Makes the checksum of every copy of the game's layout match again, after a test changed the
// save's bytes.
void SealTestSave(std::string& save, TSaveGame game);
