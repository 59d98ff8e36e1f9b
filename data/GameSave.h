#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The seen and owned flags of the creature list, read from a save file of the games: the
// 32 KiB battery memory that an emulator keeps as a .sav or .srm file. The international
// editions of Red, Blue, Yellow, Gold, Silver and Crystal are read; Japanese and Korean saves,
// laid out otherwise, are refused. A save is only read, never written.

// The two games of a pair write the same save, so a save tells only the pair.
enum class TSaveGame { RedOrBlue, Yellow, GoldOrSilver, Crystal };

// "Red or Blue", "Yellow", "Gold or Silver" or "Crystal".
std::string GameName(TSaveGame game);

// The copy of the game's data that was read. Gold, Silver and Crystal keep a backup copy, which
// they load when the main copy is damaged; Red, Blue and Yellow keep the main copy only.
enum class TSaveCopy { Main, Backup };

struct TGameSave {
    TSaveGame Game = TSaveGame::RedOrBlue;
    std::string Trainer;  // UTF-8; a letter the program does not know shows as '?'
    uint16_t TrainerId = 0;
    TSaveCopy Copy = TSaveCopy::Main;
    int Creatures = 0;  // how many the game's list has: 151 or 251
    // Index 0 is creature 1; both hold Creatures flags. They are given as the save holds them:
    // the games flag an owned creature seen as well, but nothing in the save makes it so, and
    // an import counts every owned creature as seen.
    std::vector<bool> Seen;
    std::vector<bool> Owned;
};

// Why a file is not read, as a sentence for the player.
struct TSaveRefusal {
    std::string Reason;
};

using TSaveReading = std::variant<TGameSave, TSaveRefusal>;

// A save is this long; emulators may append to it up to LongestClock bytes of the cartridge's
// clock, which are not read.
inline constexpr size_t SaveSize = 0x8000;
inline constexpr size_t LongestClock = 48;

// The bytes of a save file, clock included. Gold, Silver and Crystal are told by their "save
// exists" marks and checksums, and only when neither layout holds are Red, Blue and Yellow
// tried, whose checksum is the weaker. Nothing outside the bytes is read.
TSaveReading ReadGameSave(std::string_view bytes);

// The largest file that ReadGameSaveFile reads: a larger one is refused unread.
inline constexpr size_t SaveFileLimit = 64 * 1024;

// The save file at path: a regular file (TRegularFile) of at most SaveFileLimit bytes. A file
// that cannot be opened or read is refused with the reason.
TSaveReading ReadGameSaveFile(const std::string& path);
