#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// One creature as stored in "Data.JLD": a fixed record of 4448 bytes. Texts are
// Windows-1252 bytes. Decoding keeps the raw bytes in Raw, and encoding writes every field
// over a copy of them, so the filler behind each text and the padding at the end survive a
// round trip unchanged.

struct TAttackEntry {
    static constexpr size_t Size = 36;
    std::string Name;        // string[20]
    std::string AttackType;  // string[8]
    std::string LevelRB;     // string[2]; the slot is in use exactly when this is not empty
    std::string LevelY;      // string[2]
};

struct TMachineEntry {
    static constexpr size_t Size = 36;
    std::string MachineNo;   // string[5]; the slot is in use exactly when this is not empty
    std::string Name;        // string[20]
    std::string AttackType;  // string[8]
};

struct TEvolutionEntry {
    static constexpr size_t Size = 19;
    std::string Name;   // string[15], exactly as the creature's own Name
    std::string Level;  // string[2]: a level or an evolution code; in use when not empty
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

// Texts longer than their field are cut to its capacity.
TRecordBytes EncodeRecord(const TPokemonRecord& record);
