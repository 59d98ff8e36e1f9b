// Records whose bytes no writer of the program would produce. Covered elsewhere: each text's
// length byte above its capacity on its own
// (PokemonRecordTest.TooLongLengthBytesAreReadAsTheCapacity) and every byte through the
// Windows-1252 conversion (Windows1252Test).

#include <gtest/gtest.h>

#include "data/PokemonRecord.h"

namespace {

// Writes the flags and the note over a decoded record and gives the bytes that changed.
std::vector<size_t> ChangedByMarks(const TRecordBytes& bytes, bool keepNotes) {
    TPokemonRecord record = DecodeRecord(bytes);
    record.Seen = 1;
    record.Caught = 1;
    if (!keepNotes) {
        record.Notes = "ok";
    }
    const TRecordBytes written = EncodeRecord(record);
    std::vector<size_t> changed;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (written[i] != bytes[i]) {
            changed.push_back(i);
        }
    }
    return changed;
}

}  // namespace

TEST(RecordFaults, EveryLengthByteAt255IsReadAsFullAndRewrittenAsItWas) {
    TRecordBytes bytes;
    bytes.fill(0xFF);
    const TPokemonRecord record = DecodeRecord(bytes);
    EXPECT_EQ(record.Name, std::string(15, '\xff'));
    EXPECT_EQ(record.DescriptionRB.size(), 115u);
    EXPECT_EQ(record.Attacks[14].LevelY.size(), 2u);
    EXPECT_EQ(record.Evolutions[4].Name.size(), 15u);
    EXPECT_EQ(record.Notes.size(), 70u);

    // Only the bytes the user changed are written: the flags, and the note when it is saved.
    EXPECT_EQ(ChangedByMarks(bytes, true), (std::vector<size_t>{4372, 4373}));
    EXPECT_EQ(ChangedByMarks(bytes, false), (std::vector<size_t>{4372, 4373, 4374, 4375, 4376}));
}

TEST(RecordFaults, NulAndUndefinedCodePageBytesInEveryTextSurviveARewrite) {
    const std::string odd("\0\x81\x8d\x8f\x90\x9d", 6);
    TRecordBytes bytes;
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(odd[i % odd.size()]);
    }
    // Texts of every length up to the capacity: the length bytes count from 0 upwards.
    for (size_t i = 0; i < bytes.size(); i += 7) {
        bytes[i] = static_cast<uint8_t>(i % 120);
    }
    const TPokemonRecord record = DecodeRecord(bytes);
    EXPECT_EQ(EncodeRecord(record), bytes);
    EXPECT_EQ(ChangedByMarks(bytes, true), (std::vector<size_t>{4372, 4373}));
}
