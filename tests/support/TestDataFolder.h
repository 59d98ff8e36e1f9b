#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/PokemonRecord.h"

// A data folder in a new temporary directory, removed again when the object goes.
class TestDataFolder {
  public:
    TestDataFolder();
    ~TestDataFolder();
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    const std::filesystem::path& Path() const { return Folder; }
    std::string DataFile() const { return (Folder / "Data.JLD").string(); }

    // Writes "Data.JLD" with the records in the given order, each through the record codec.
    void WriteRecords(const std::vector<TPokemonRecord>& records) const;
    std::vector<TPokemonRecord> ReadRecords() const;

    // Writes a file of the folder, given by its path relative to the folder.
    void WriteFile(const std::string& relative, const std::string& bytes) const;
    std::string ReadFile(const std::string& relative) const;

  private:
    std::filesystem::path Folder;
};

// The names of the entries of a folder, sorted.
std::vector<std::string> EntryNames(const std::filesystem::path& folder);

// The offsets at which two contents of equal length differ.
std::vector<size_t> ChangedBytes(const std::string& before, const std::string& after);

// A silent 8-bit mono wave file at 8000 Hz of the given number of samples: a cry that opens.
std::string WaveBytes(uint32_t samples = 800);

// What the collection keeps of a creature with those marks and notes; caught counts as seen.
struct TCollectionEntry;
TCollectionEntry MarkedEntry(uint16_t number, const std::string& name, bool seen, bool caught,
                             const std::string& notes = "");

// A creature with the given number, name and types and nothing else filled in.
TPokemonRecord MakeCreature(uint16_t number, const std::string& name,
                            const std::string& type1 = "Normal", const std::string& type2 = "None");
