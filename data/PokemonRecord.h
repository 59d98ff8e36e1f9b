#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

// One creature as stored in "Data.JLD": a fixed record of 4448 bytes. Texts are
// Windows-1252 bytes. Decoding keeps the raw bytes in Raw, and encoding writes every field
// over a copy of them, so the filler behind each text and the padding at the end survive a
// round trip unchanged.

// A text of at most N characters held in place, as the record stores it. The slot arrays
// hold hundreds of these per record, and keeping them in place makes reading a record little
// more than copying its bytes. A longer text is cut to N characters.
template <size_t N>
class TFixedText {
  public:
    TFixedText() = default;
    TFixedText(std::string_view text) : Length(static_cast<uint8_t>(std::min(text.size(), N))) {
        std::memcpy(Chars.data(), text.data(), Length);
    }
    TFixedText(const char* text) : TFixedText(std::string_view(text)) {}
    TFixedText(const std::string& text) : TFixedText(std::string_view(text)) {}

    std::string_view View() const { return {Chars.data(), Length}; }
    std::string str() const { return std::string(View()); }
    operator std::string() const { return str(); }
    bool empty() const { return Length == 0; }
    size_t size() const { return Length; }

    // A string[N] field: its length byte (read as at most N) and its N characters.
    void ReadField(const uint8_t* field) {
        Length = static_cast<uint8_t>(std::min<size_t>(field[0], N));
        std::memcpy(Chars.data(), field + 1, N);
    }
    void WriteField(uint8_t* field) const {
        field[0] = Length;
        std::memcpy(field + 1, Chars.data(), Length);
    }

    friend bool operator==(const TFixedText& a, std::string_view b) { return a.View() == b; }
    friend std::ostream& operator<<(std::ostream& out, const TFixedText& text) {
        return out << text.View();
    }

  private:
    uint8_t Length = 0;
    std::array<char, N> Chars{};
};

struct TAttackEntry {
    static constexpr size_t Size = 36;
    TFixedText<20> Name;
    TFixedText<8> AttackType;
    TFixedText<2> LevelRB;  // the slot is in use exactly when this is not empty
    TFixedText<2> LevelY;
};

struct TMachineEntry {
    static constexpr size_t Size = 36;
    TFixedText<5> MachineNo;  // the slot is in use exactly when this is not empty
    TFixedText<20> Name;
    TFixedText<8> AttackType;
};

struct TEvolutionEntry {
    static constexpr size_t Size = 19;
    TFixedText<15> Name;  // exactly as the creature's own Name
    TFixedText<2> Level;  // a level or an evolution code; in use when not empty
};

struct TPokemonRecord {
    static constexpr size_t Size = 4448;

    uint16_t Number = 0;
    std::string Name;           // string[15]
    std::string Type1;          // string[8]
    std::string Type2;          // string[8], a type name or "None"
    std::string DescriptionRB;  // string[115]
    std::string DescriptionY;   // string[115]
    std::string Height;         // string[7], the text to display
    double Weight = 0;          // pounds
    std::string LocationRed;    // string[90] each
    std::string LocationBlue;
    std::string LocationYellow;
    std::string LocationGold;
    std::string LocationSilver;
    char RarityRed = ' ';
    char RarityBlue = ' ';
    char RarityYellow = ' ';
    char RarityGold = ' ';
    char RaritySilver = ' ';
    std::array<TAttackEntry, 15> Attacks;
    std::array<TMachineEntry, 50> TMs;
    std::array<TMachineEntry, 8> HMs;
    std::array<TMachineEntry, 20> YellowTMs;
    std::array<TMachineEntry, 5> YellowHMs;
    std::array<TEvolutionEntry, 5> Evolutions;
    uint8_t StatHP = 0;
    uint8_t StatAttack = 0;
    uint8_t StatDefence = 0;
    uint8_t StatSpeed = 0;
    uint8_t StatSpecial = 0;
    uint8_t Seen = 0;    // flag byte: only 1 counts as set
    uint8_t Caught = 0;  // flag byte: only 1 counts as set
    std::string Notes;   // string[70]

    std::array<uint8_t, Size> Raw{};  // the bytes the record was decoded from
};

using TRecordBytes = std::array<uint8_t, TPokemonRecord::Size>;

// Only the byte 1 means true; any other byte counts as not set.
inline bool IsFlagSet(uint8_t flag) {
    return flag == 1;
}

// Text lengths above a field's capacity are read as the capacity.
TPokemonRecord DecodeRecord(const TRecordBytes& bytes);

// Reads every field of the record from its Raw bytes, reusing the record's own storage.
void DecodeFields(TPokemonRecord& record);

// Texts longer than their field are cut to its capacity.
TRecordBytes EncodeRecord(const TPokemonRecord& record);
