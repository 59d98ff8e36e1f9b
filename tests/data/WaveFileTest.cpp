/*
 * Builds small wave files in memory and checks which of them IsCompleteWave accepts. Le32, Format
 * and Wave put the bytes together, so that each case differs from a whole file in one respect.
 */
#include "data/WaveFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Le32(uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

// The lengths are given because the literals hold zero bytes, at which a plain conversion would
// stop. The body adds up to the announced 16 bytes: 4 + 4 + 4 + 4.
const std::string Format = "fmt " + Le32(16) + std::string("\x01\x00\x01\x00", 4) + Le32(8000) +
                           Le32(8000) + std::string("\x01\x00\x08\x00", 4);

std::string Wave(const std::string& chunks) {
    // The RIFF size counts "WAVE" and the chunks, but not the 8 bytes before it.
    return "RIFF" + Le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

bool Check(const std::string& bytes) {
    return IsCompleteWave(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace

TEST(WaveFile, OnlyWholeWavesPass) {
    const std::string sound(100, '\x80');
    // "LIST" has an odd size of 3, so a padding byte follows that the size leaves out.
    const struct {
        const char* name;
        std::string bytes;
        bool complete;
    } cases[] = {
        {"a whole wave", Wave(Format + "data" + Le32(100) + sound), true},
        {"another chunk first",
         Wave(Format + "LIST" + Le32(3) + "abc" + std::string(1, '\0') + "data" + Le32(100) +
              sound),
         true},
        {"empty file", "", false},
        {"not RIFF", "RIFX" + Wave(Format).substr(4), false},
        {"no format", Wave("data" + Le32(100) + sound), false},
        {"no data", Wave(Format), false},
        {"data announces more than it holds", Wave(Format + "data" + Le32(5000) + sound), false},
        {"no sound at all", Wave(Format + "data" + Le32(0)), false},
        {"a chunk size near 4 GiB", Wave(Format + "data" + Le32(0xFFFFFFFF) + sound), false},
        {"header cut off", Wave(Format).substr(0, 20), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Check(c.bytes), c.complete) << c.name;
    }
}
