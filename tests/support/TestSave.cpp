/*
 * Builds save images in memory at fixed offsets. WriteTestSave picks the builder for the game,
 * which fills a zeroed image, and SealTestSave then computes the checksums. Sealing comes last
 * because the sums cover the bytes written before; a test that changes such bytes afterwards has
 * to seal again.
 */
#include "TestSave.h"

#include <stdexcept>

namespace {

// A stretch of the save, its first and its last byte included.
struct TStretch {
    size_t First;
    size_t Last;
};

struct TCopy {
    size_t FirstMark;  // set to 0x63
    size_t LastMark;   // set to 0x7F
    size_t Checksum;   // the 16-bit sum of the stretches, little-endian
    // For a backup, the order is that of the main copy's bytes, not of the addresses. A main copy
    // has a single stretch, since Gen2Save reads only the first.
    std::vector<TStretch> Stretches;
};

struct TGen2Layout {
    TCopy Main;
    TCopy Backup;
    size_t Owned;  // in the main copy
    size_t Seen;
};

const TGen2Layout& Gen2Layout(TSaveGame game) {
    static const TGen2Layout goldOrSilver{{0x2008, 0x2D6B, 0x2D69, {{0x2009, 0x2D68}}},
                                          {0x7E38,
                                           0x7E6F,
                                           0x7E6D,
                                           {{0x15C7, 0x17EC},
                                            {0x3D96, 0x3F3F},
                                            {0x0C6B, 0x10E7},
                                            {0x7E39, 0x7E6C},
                                            {0x10E8, 0x15C6}}},
                                          0x2A4C,
                                          0x2A6C};
    static const TGen2Layout crystal{{0x2008, 0x2D0F, 0x2D0D, {{0x2009, 0x2B82}}},
                                     {0x1208, 0x1F0F, 0x1F0D, {{0x1209, 0x1D82}}},
                                     0x2A27,
                                     0x2A47};
    // Every game but Crystal gets the Gold and Silver layout, so callers ask IsGen2 first.
    return game == TSaveGame::Crystal ? crystal : goldOrSilver;
}

bool IsGen2(TSaveGame game) {
    return game == TSaveGame::GoldOrSilver || game == TSaveGame::Crystal;
}

constexpr size_t Gen2Id = 0x2009;
constexpr size_t Gen2Name = 0x200B;
constexpr size_t Gen1Name = 0x2598;
constexpr size_t Gen1Id = 0x2605;
constexpr size_t Gen1Owned = 0x25A3;
constexpr size_t Gen1Seen = 0x25B6;
constexpr size_t Gen1Party = 0x2F2C;
constexpr size_t Gen1Box = 0x30C0;
constexpr size_t Gen1YellowMark = 0x29C3;

void Put(std::string& save, size_t at, uint8_t byte) {
    // Checked access: an offset past the end throws instead of writing outside the save.
    save.at(at) = static_cast<char>(byte);
}

void PutFlags(std::string& save, size_t at, const std::vector<int>& numbers) {
    for (const int number : numbers) {
        // Number 1 is the lowest bit of the first byte. Number 152 has index 151, so byte 18, bit
        // 7: from 0x25A3 that is 0x25B5, the last byte before Gen1Seen. Number 0 wraps to a huge
        // index and throws.
        const size_t index = static_cast<size_t>(number - 1);
        save.at(at + index / 8) |= static_cast<char>(1 << (index % 8));
    }
}

void PutCommon(std::string& save, size_t name, size_t id, const TSaveContents& contents) {
    // Padding first and cutting second makes the field 11 bytes for any name, so the replacement
    // never shifts the save. "ASH" gets eight closing 0x50 bytes; a name of 11 or more letters
    // keeps none.
    const std::string field = (contents.Trainer + std::string(11, '\x50')).substr(0, 11);
    save.replace(name, field.size(), field);
    // High byte first, unlike the checksum in SealCopy: 0x1234 is stored as 0x12, 0x34.
    Put(save, id, static_cast<uint8_t>(contents.TrainerId >> 8));
    Put(save, id + 1, static_cast<uint8_t>(contents.TrainerId & 0xFF));
}

unsigned Sum(const std::string& save, TStretch stretch) {
    unsigned sum = 0;
    for (size_t at = stretch.First; at <= stretch.Last; ++at) {
        // Without the cast, a byte such as 0xFF would count as -1 where char is signed.
        sum += static_cast<uint8_t>(save.at(at));
    }
    return sum;
}

void SealCopy(std::string& save, const TCopy& copy) {
    unsigned sum = 0;
    for (const TStretch& stretch : copy.Stretches) {
        sum += Sum(save, stretch);
    }
    // Only the low 16 bits are kept: a sum of 0x12345 is stored as 0x45, 0x23.
    Put(save, copy.Checksum, static_cast<uint8_t>(sum & 0xFF));
    Put(save, copy.Checksum + 1, static_cast<uint8_t>(sum >> 8 & 0xFF));
}

std::string Gen2Save(TSaveGame game, const TSaveContents& contents) {
    const TGen2Layout& layout = Gen2Layout(game);
    std::string save(SaveSize, '\0');
    PutCommon(save, Gen2Name, Gen2Id, contents);
    PutFlags(save, layout.Owned, contents.Owned);
    PutFlags(save, layout.Seen, contents.Seen);

    const TStretch main = layout.Main.Stretches.front();
    size_t from = main.First;
    // Cuts the filled main stretch into consecutive pieces. In Gold and Silver the first piece is
    // 0x226 bytes, 0x2009 to 0x222E, and goes to 0x15C7. The fields must therefore be in the main
    // copy before this loop.
    for (const TStretch& stretch : layout.Backup.Stretches) {
        const size_t length = stretch.Last - stretch.First + 1;
        save.replace(stretch.First, length, save.substr(from, length));
        from += length;
    }
    // Catches a mistyped layout table: the pieces must use up the main stretch exactly.
    if (from != main.Last + 1) {
        throw std::logic_error("the backup copy is not as long as the main copy");
    }
    for (const TCopy* copy : {&layout.Main, &layout.Backup}) {
        Put(save, copy->FirstMark, 0x63);
        Put(save, copy->LastMark, 0x7F);
    }
    return save;
}

std::string Gen1Save(TSaveGame game, const TSaveContents& contents) {
    std::string save(SaveSize, '\0');
    PutCommon(save, Gen1Name, Gen1Id, contents);
    PutFlags(save, Gen1Owned, contents.Owned);
    PutFlags(save, Gen1Seen, contents.Seen);
    save.replace(Gen1Party, 3, "\x01\x99\xFF");  // one Bulbasaur
    // The length is needed because the text starts with a zero byte; without it the two bytes
    // would be erased and all later offsets would shift.
    save.replace(Gen1Box, 2, "\x00\xFF", 2);
    if (game == TSaveGame::Yellow) {
        Put(save, Gen1YellowMark, 0x54);
    }
    return save;
}

}  // namespace

std::string GameLetters(std::string_view text) {
    std::string codes;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            // "ASH" becomes 0x80, 0x92, 0x87.
            codes += static_cast<char>(0x80 + (c - 'A'));
        } else if (c >= 'a' && c <= 'z') {
            codes += static_cast<char>(0xA0 + (c - 'a'));
        } else if (c >= '0' && c <= '9') {
            codes += static_cast<char>(0xF6 + (c - '0'));
        } else if (c == ' ') {
            codes += '\x7F';
        } else {
            throw std::invalid_argument("no letter code for " + std::string(1, c));
        }
    }
    return codes;
}

std::string WriteTestSave(TSaveGame game, const TSaveContents& contents) {
    std::string save = IsGen2(game) ? Gen2Save(game, contents) : Gen1Save(game, contents);
    SealTestSave(save, game);
    return save;
}

void SealTestSave(std::string& save, TSaveGame game) {
    // Each copy is summed from its own bytes, so a change to one copy is not carried to the other,
    // and the marks stay as the test left them.
    if (IsGen2(game)) {
        SealCopy(save, Gen2Layout(game).Main);
        SealCopy(save, Gen2Layout(game).Backup);
        return;
    }
    // One byte: the sum of the player's name up to the checksum, every bit inverted.
    Put(save, 0x3523, static_cast<uint8_t>(~Sum(save, {0x2598, 0x3522})));
}
