#include "data/GameSave.h"

#include <optional>
#include <span>
#include <system_error>
#include <utility>

#include "data/RegularFile.h"

namespace {

// A stretch of the save, its first and its last byte included.
struct TStretch {
    size_t First;
    size_t Last;
};

constexpr size_t Length(TStretch stretch) {
    return stretch.Last - stretch.First + 1;
}

constexpr size_t Length(std::span<const TStretch> stretches) {
    size_t length = 0;
    for (const TStretch& stretch : stretches) {
        length += Length(stretch);
    }
    return length;
}

uint8_t Byte(std::string_view bytes, size_t at) {
    return static_cast<uint8_t>(bytes.at(at));
}

uint16_t BigEndian(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(Byte(bytes, at) << 8 | Byte(bytes, at + 1));
}

uint16_t LittleEndian(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(Byte(bytes, at) | Byte(bytes, at + 1) << 8);
}

unsigned Sum(std::string_view bytes) {
    unsigned sum = 0;
    for (const char byte : bytes) {
        sum += static_cast<uint8_t>(byte);
    }
    return sum;
}

// Where a copy of the game's data holds what is read, counted from the copy's first byte.
struct TFields {
    size_t Id;  // big-endian
    size_t Name;
    size_t Owned;
    size_t Seen;
    int Creatures;
};

// The trainer's name is up to ten letters closed by NameEnd, in NameLength bytes.
constexpr size_t NameLength = 11;
constexpr uint8_t NameEnd = 0x50;

// The signs of the games' naming screens besides A to Z, a to z and 0 to 9, which both
// generations code alike; the male and female signs and the times sign in UTF-8.
constexpr std::pair<uint8_t, std::string_view> Signs[] = {
    {0x7F, " "},
    {0x9A, "("},
    {0x9B, ")"},
    {0x9C, ":"},
    {0x9D, ";"},
    {0x9E, "["},
    {0x9F, "]"},
    {0xE0, "'"},
    {0xE1, "PK"},
    {0xE2, "MN"},
    {0xE3, "-"},
    {0xE6, "?"},
    {0xE7, "!"},
    {0xE8, "."},
    {0xEF, "\xE2\x99\x82"},
    {0xF1, "\xC3\x97"},
    {0xF3, "/"},
    {0xF4, ","},
    {0xF5, "\xE2\x99\x80"},
};

std::string Letter(uint8_t code) {
    if (code >= 0x80 && code <= 0x99) {
        return std::string(1, static_cast<char>('A' + (code - 0x80)));
    }
    if (code >= 0xA0 && code <= 0xB9) {
        return std::string(1, static_cast<char>('a' + (code - 0xA0)));
    }
    if (code >= 0xF6) {
        return std::string(1, static_cast<char>('0' + (code - 0xF6)));
    }
    for (const auto& [sign, text] : Signs) {
        if (sign == code) {
            return std::string(text);
        }
    }
    return "?";
}

// Nothing when the name has no letter or no end.
std::optional<std::string> TrainerName(std::string_view data, size_t at) {
    std::string name;
    for (size_t i = 0; i < NameLength; ++i) {
        const uint8_t code = Byte(data, at + i);
        if (code == NameEnd) {
            return name.empty() ? std::nullopt : std::optional(name);
        }
        name += Letter(code);
    }
    return std::nullopt;
}

// Creature N is bit (N - 1) & 7, the lowest first, of byte (N - 1) >> 3. The top bits of the
// last byte name no creature.
std::vector<bool> Flags(std::string_view data, size_t at, int creatures) {
    std::vector<bool> flags(static_cast<size_t>(creatures));
    for (size_t i = 0; i < flags.size(); ++i) {
        flags[i] = (Byte(data, at + i / 8) >> (i % 8) & 1) != 0;
    }
    return flags;
}

TSaveReading Refuse(std::string reason) {
    return TSaveRefusal{std::move(reason)};
}

TSaveReading Save(TSaveGame game, TSaveCopy copy, std::string_view data, const TFields& at) {
    std::optional<std::string> name = TrainerName(data, at.Name);
    if (!name) {
        return Refuse("The save file is damaged: it holds no trainer name that can be read.");
    }
    return TGameSave{game,
                     std::move(*name),
                     BigEndian(data, at.Id),
                     copy,
                     at.Creatures,
                     Flags(data, at.Seen, at.Creatures),
                     Flags(data, at.Owned, at.Creatures)};
}

// Gold, Silver and Crystal. Each keeps its game data twice: in the main copy, one stretch from
// GameData on, and in the backup copy, which may be cut into stretches that, in their order,
// hold the main copy's bytes. A copy was saved when its marks are set, and is whole when its
// checksum, the 16-bit sum of its bytes stored little-endian, matches.

constexpr size_t GameData = 0x2009;
constexpr uint8_t FirstMarkValue = 0x63;
constexpr uint8_t LastMarkValue = 0x7F;

constexpr size_t InGameData(size_t mainOffset) {
    return mainOffset - GameData;
}

struct TCopyPlace {
    size_t FirstMark;
    size_t LastMark;
    size_t Checksum;
    std::span<const TStretch> Stretches;
};

struct TGen2Layout {
    TSaveGame Game;
    TCopyPlace Main;
    TCopyPlace Backup;
    TFields Fields;
};

constexpr TStretch GoldMain[] = {{GameData, 0x2D68}};
constexpr TStretch GoldBackup[] = {
    {0x15C7, 0x17EC}, {0x3D96, 0x3F3F}, {0x0C6B, 0x10E7}, {0x7E39, 0x7E6C}, {0x10E8, 0x15C6},
};
constexpr TStretch CrystalMain[] = {{GameData, 0x2B82}};
constexpr TStretch CrystalBackup[] = {{0x1209, 0x1D82}};

constexpr TGen2Layout Gen2Layouts[] = {
    {TSaveGame::GoldOrSilver,
     {0x2008, 0x2D6B, 0x2D69, GoldMain},
     {0x7E38, 0x7E6F, 0x7E6D, GoldBackup},
     {InGameData(0x2009), InGameData(0x200B), InGameData(0x2A4C), InGameData(0x2A6C), 251}},
    {TSaveGame::Crystal,
     {0x2008, 0x2D0F, 0x2D0D, CrystalMain},
     {0x1208, 0x1F0F, 0x1F0D, CrystalBackup},
     {InGameData(0x2009), InGameData(0x200B), InGameData(0x2A27), InGameData(0x2A47), 251}},
};

constexpr bool CopiesAgree(const TGen2Layout& layout) {
    const size_t length = Length(layout.Main.Stretches);
    const TFields& at = layout.Fields;
    return Length(layout.Backup.Stretches) == length && at.Name + NameLength <= length &&
           at.Owned + 32 <= length && at.Seen + 32 <= length;
}
static_assert(CopiesAgree(Gen2Layouts[0]) && CopiesAgree(Gen2Layouts[1]),
              "both copies are as long, and the fields lie inside them");

bool Marked(std::string_view save, const TCopyPlace& copy) {
    return Byte(save, copy.FirstMark) == FirstMarkValue &&
           Byte(save, copy.LastMark) == LastMarkValue;
}

struct TLoadedCopy {
    TSaveCopy Copy;
    std::string Data;
};

// The copy the game loads: the main one when it was saved and is whole, else the backup when
// it was saved and is whole.
std::optional<TLoadedCopy> LoadedCopy(std::string_view save, const TGen2Layout& layout) {
    for (const auto& [copy, place] :
         {std::pair(TSaveCopy::Main, layout.Main), std::pair(TSaveCopy::Backup, layout.Backup)}) {
        if (!Marked(save, place)) {
            continue;
        }
        std::string data;
        for (const TStretch& stretch : place.Stretches) {
            data += save.substr(stretch.First, Length(stretch));
        }
        if (static_cast<uint16_t>(Sum(data)) == LittleEndian(save, place.Checksum)) {
            return TLoadedCopy{copy, std::move(data)};
        }
    }
    return std::nullopt;
}

bool AnyCopyMarked(std::string_view save) {
    for (const TGen2Layout& layout : Gen2Layouts) {
        if (Marked(save, layout.Main) || Marked(save, layout.Backup)) {
            return true;
        }
    }
    return false;
}

// Red, Blue and Yellow keep one copy, whose checksum is one byte. A file of noise matches it
// once in 256 times, so the party's and the current box's lists are checked as well.

constexpr TFields Gen1Fields{0x2605, 0x2598, 0x25A3, 0x25B6, 151};
constexpr TStretch Gen1Checked{0x2598, 0x3522};
constexpr size_t Gen1Checksum = 0x3523;

bool Gen1ChecksumHolds(std::string_view save) {
    return static_cast<uint8_t>(~Sum(save.substr(Gen1Checked.First, Length(Gen1Checked)))) ==
           Byte(save, Gen1Checksum);
}

// A count no larger than the list's capacity, that many species and 0xFF.
bool ListHolds(std::string_view save, size_t at, uint8_t capacity) {
    const uint8_t count = Byte(save, at);
    return count <= capacity && Byte(save, at + 1 + count) == 0xFF;
}

bool Gen1ListsHold(std::string_view save) {
    return ListHolds(save, 0x2F2C, 6) && ListHolds(save, 0x30C0, 20);
}

TSaveGame Gen1Game(std::string_view save) {
    const uint8_t yellowMark = Byte(save, 0x29C3);
    const bool yellow = yellowMark == 0x54 || (yellowMark == 0 && Byte(save, 0x271C) != 0);
    return yellow ? TSaveGame::Yellow : TSaveGame::RedOrBlue;
}

const std::string TooLong =
    "The file is too long for a save: a save of the games holds 32,768 bytes, followed at most "
    "by 48 bytes of clock data.";

TSaveReading ReadPlainSave(std::string_view bytes) {
    if (bytes.empty()) {
        return Refuse("The file is empty.");
    }
    if (bytes.size() < SaveSize) {
        return Refuse("The file is too short for a save: a save of the games holds 32,768 bytes.");
    }
    if (bytes.size() > SaveSize + LongestClock) {
        return Refuse(TooLong);
    }
    const std::string_view save = bytes.substr(0, SaveSize);
    if (save.find_first_not_of('\0') == save.npos || save.find_first_not_of('\xFF') == save.npos) {
        return Refuse("The save file is blank: the game has never saved to it.");
    }

    std::optional<TSaveReading> gen2;
    for (const TGen2Layout& layout : Gen2Layouts) {
        if (const std::optional<TLoadedCopy> loaded = LoadedCopy(save, layout)) {
            if (gen2) {
                return Refuse(
                    "The save file reads both as a save of Gold or Silver and as one of Crystal, "
                    "so which game wrote it cannot be told.");
            }
            gen2 = Save(layout.Game, loaded->Copy, loaded->Data, layout.Fields);
        }
    }
    if (gen2) {
        return *gen2;
    }

    const bool listsHold = Gen1ListsHold(save);
    if (listsHold && Gen1ChecksumHolds(save)) {
        return Save(Gen1Game(save), TSaveCopy::Main, save, Gen1Fields);
    }
    if (AnyCopyMarked(save)) {
        return Refuse(
            "The save file is damaged: no copy of the game's data in it has a matching checksum.");
    }
    if (listsHold) {
        return Refuse("The save file is damaged: its checksum does not match.");
    }
    return Refuse(
        "The file is not a save of the international editions of Red, Blue, Yellow, Gold, "
        "Silver or Crystal, or the game has not saved to it yet.");
}

}  // namespace

std::string GameName(TSaveGame game) {
    switch (game) {
        case TSaveGame::RedOrBlue:
            return "Red or Blue";
        case TSaveGame::Yellow:
            return "Yellow";
        case TSaveGame::GoldOrSilver:
            return "Gold or Silver";
        case TSaveGame::Crystal:
            return "Crystal";
    }
    return {};
}

TSaveReading ReadGameSave(std::string_view bytes) {
    TSaveReading reading = ReadPlainSave(bytes);
    // Whatever else keeps such a file from being read, its container is the reason to give. A
    // plain save that happens to begin so is read all the same.
    if (std::holds_alternative<TSaveRefusal>(reading) && bytes.starts_with("SRAM")) {
        return Refuse(
            "The file holds a save inside another format (it begins with \"SRAM\", as a "
            "Nintendo Switch Online save does); only a plain save, such as an emulator's .sav "
            "file, can be read.");
    }
    return reading;
}

TSaveReading ReadGameSaveFile(const std::string& path) {
    TRegularFile file(path);
    if (file.State() == TFileState::Missing) {
        return Refuse("The file cannot be opened.");
    }
    if (!file.IsOpen()) {
        return Refuse("It is not a file but a folder, a pipe or a device.");
    }
    if (file.Size() > SaveFileLimit) {
        return Refuse(TooLong);
    }
    std::string bytes;
    try {
        bytes = file.Read(SaveFileLimit + 1);  // a byte more shows a file that grew too long
    } catch (const std::system_error& error) {
        return Refuse("The file cannot be read: " + error.code().message() + ".");
    }
    if (bytes.size() > SaveFileLimit) {
        return Refuse(TooLong);
    }
    return ReadGameSave(bytes);
}
