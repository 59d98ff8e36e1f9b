/*
 * Gives tests a scratch directory and builders for the bytes and records they put in it.
 * WriteRecords encodes records into one string that leaves through WriteFile; ReadRecords takes it
 * back through ReadFile and decodes it, so both rely on the same name and on records standing back
 * to back. The free functions below need no folder object.
 */
#include "TestDataFolder.h"

#include "data/Collection.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

TestDataFolder::TestDataFolder() {
    std::random_device seed;
    for (int attempt = 0; attempt < 100 && Folder.empty(); ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("faunalog-test-" + std::to_string(seed()));
        // False means the directory already exists, so a folder of another test run is never taken
        // over; the loop then draws a new number.
        if (fs::create_directory(candidate)) {
            Folder = candidate;
        }
    }
    if (Folder.empty()) {
        throw std::runtime_error("cannot make a temporary data folder");
    }
}

TestDataFolder::~TestDataFolder() {
    // With an error code, a failed removal does not throw out of the destructor, which would end
    // the test program.
    std::error_code ignored;
    fs::remove_all(Folder, ignored);
}

void TestDataFolder::WriteRecords(const std::vector<TPokemonRecord>& records) const {
    std::string bytes;
    for (const TPokemonRecord& record : records) {
        const TRecordBytes encoded = EncodeRecord(record);
        bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    }
    WriteFile("Data.JLD", bytes);
}

std::vector<TPokemonRecord> TestDataFolder::ReadRecords() const {
    const std::string bytes = ReadFile("Data.JLD");
    std::vector<TPokemonRecord> records;
    // A tail shorter than one record is left out: Size + 1 bytes give one record.
    for (size_t at = 0; at + TPokemonRecord::Size <= bytes.size(); at += TPokemonRecord::Size) {
        TRecordBytes raw;
        std::copy_n(reinterpret_cast<const uint8_t*>(bytes.data()) + at, raw.size(), raw.begin());
        records.push_back(DecodeRecord(raw));
    }
    return records;
}

void TestDataFolder::WriteFile(const std::string& relative, const std::string& bytes) const {
    const fs::path path = Folder / relative;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TestDataFolder::ReadFile(const std::string& relative) const {
    std::ifstream in(Folder / relative, std::ios::binary);
    // A file that cannot be opened reads as an empty string, just like an empty file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> EntryNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator promises no order, so tests could not compare the list without this.
    std::ranges::sort(names);
    return names;
}

std::vector<size_t> ChangedBytes(const std::string& before, const std::string& after) {
    std::vector<size_t> changed;
    // Only the common length is compared: "abc" and "abXY" give just offset 2.
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i] != after[i]) {
            changed.push_back(i);
        }
    }
    return changed;
}

std::string WaveBytes(uint32_t samples) {
    auto le32 = [](uint32_t v) {
        return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                           char(v >> 24)};
    };
    // The lengths are passed because these literals hold zero bytes, where a plain conversion to a
    // string would stop.
    const std::string format = "fmt " + le32(16) + std::string("\x01\x00\x01\x00", 4) + le32(8000) +
                               le32(8000) + std::string("\x01\x00\x08\x00", 4);
    const std::string chunks = format + "data" + le32(samples) + std::string(samples, '\x80');
    // The size counts "WAVE" and the chunks but not the first eight bytes: 800 samples give 4 + 24
    // + 8 + 800 = 836.
    return "RIFF" + le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

TPokemonRecord MakeCreature(uint16_t number, const std::string& name, const std::string& type1,
                            const std::string& type2) {
    TPokemonRecord record;
    record.Number = number;
    record.Name = name;
    record.Type1 = type1;
    record.Type2 = type2;
    return record;
}

TCollectionEntry MarkedEntry(uint16_t number, const std::string& name, bool seen, bool caught,
                             const std::string& notes) {
    TCollectionEntry entry;
    entry.Number = number;
    entry.Name = name;
    entry.Seen = seen || caught;
    entry.Caught = caught;
    entry.Notes = notes;
    return entry;
}
