/*
 * Pins the byte layout of a record by running EncodeRecord and DecodeRecord over patterned bytes
 * and over records filled field by field. A text is stored as a length byte followed by its
 * characters in a field of fixed capacity, and the bytes behind a short text are carried along
 * from the decoded record. The offsets are literals here, so a field that shifts in the record
 * code fails a test instead of taking the expectation with it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "data/PokemonRecord.h"

namespace {

// The offset is that of the length byte, so the characters start at offset + 1 and the field takes
// capacity + 1 bytes. The member pointer lets one loop read and write the matching field of a
// record.
struct TextField {
    const char* name;
    size_t offset;
    size_t capacity;
    std::string TPokemonRecord::*member;
};

// Name starts at 2 and takes 1 + 15 bytes, up to 17, and Type1 follows at 18. Height ends at 275,
// just before the weight at 276, and LocationSilver ends at 738, just before the rarity codes at
// 739.
const TextField TextFields[] = {
    {"Name", 2, 15, &TPokemonRecord::Name},
    {"Type1", 18, 8, &TPokemonRecord::Type1},
    {"Type2", 27, 8, &TPokemonRecord::Type2},
    {"DescriptionRB", 36, 115, &TPokemonRecord::DescriptionRB},
    {"DescriptionY", 152, 115, &TPokemonRecord::DescriptionY},
    {"Height", 268, 7, &TPokemonRecord::Height},
    {"LocationRed", 284, 90, &TPokemonRecord::LocationRed},
    {"LocationBlue", 375, 90, &TPokemonRecord::LocationBlue},
    {"LocationYellow", 466, 90, &TPokemonRecord::LocationYellow},
    {"LocationGold", 557, 90, &TPokemonRecord::LocationGold},
    {"LocationSilver", 648, 90, &TPokemonRecord::LocationSilver},
    {"Notes", 4374, 70, &TPokemonRecord::Notes},
};

// Offset and capacity of every text of the record, those of the slot arrays included.
std::vector<std::pair<size_t, size_t>> EveryTextField() {
    std::vector<std::pair<size_t, size_t>> fields;
    for (const TextField& field : TextFields) {
        fields.emplace_back(field.offset, field.capacity);
    }
    // The offsets in texts count from the start of a slot. The by-value parameter at moves on by
    // one slot size per round: the second slot of the array at 744 starts at 780, so its text at
    // 30 lies at 810.
    auto addSlots = [&](size_t at, int count, size_t size,
                        std::initializer_list<std::pair<size_t, size_t>> texts) {
        for (int slot = 0; slot < count; ++slot, at += size) {
            for (const auto& [offset, capacity] : texts) {
                fields.emplace_back(at + offset, capacity);
            }
        }
    };
    // The arrays follow each other without a gap: 744 + 15 * 36 = 1284, where the next one starts.
    // Within a slot the texts also fill all 36 bytes, the last one being 33 + 1 + 2.
    addSlots(744, 15, 36, {{0, 20}, {21, 8}, {30, 2}, {33, 2}});
    for (const auto& [at, count] :
         {std::pair<size_t, int>{1284, 50}, {3084, 8}, {3372, 20}, {4092, 5}}) {
        addSlots(at, count, 36, {{0, 5}, {6, 20}, {27, 8}});
    }
    addSlots(4272, 5, 19, {{0, 15}, {16, 2}});
    return fields;
}

// Record bytes in which every byte, filler and padding included, is non-zero, and every
// text is half as long as its field, so that filler follows it.
TRecordBytes PatternedBytes() {
    TRecordBytes bytes;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Gives the letters A to Z over and over, so a text moved by a few bytes no longer
        // matches.
        bytes[i] = static_cast<uint8_t>(0x41 + i % 26);
    }
    for (const auto& [offset, capacity] : EveryTextField()) {
        // Must come after the pattern, whose values of 65 and more would exceed most capacities as
        // lengths. Half of the smallest capacity, 2, is still 1, so no text is empty.
        bytes[offset] = static_cast<uint8_t>(capacity / 2);
    }
    return bytes;
}

}  // namespace

TEST(PokemonRecord, DecodingAndEncodingGivesBackEveryByte) {
    const TRecordBytes bytes = PatternedBytes();
    // This holds only if the decoded record also carries the bytes that none of its fields covers.
    EXPECT_EQ(EncodeRecord(DecodeRecord(bytes)), bytes);
}

TEST(PokemonRecord, ChangingOneFieldLeavesEveryOtherByteAlone) {
    const TRecordBytes bytes = PatternedBytes();
    TPokemonRecord record = DecodeRecord(bytes);
    // The pattern has a letter at this byte, so writing 1 is a real change.
    record.Seen = 1;
    const TRecordBytes written = EncodeRecord(record);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4372) {
            EXPECT_EQ(written[i], 1);
        } else {
            ASSERT_EQ(written[i], bytes[i]) << "byte " << i;
        }
    }
}

TEST(PokemonRecord, TextFieldsSitAtTheirOffsets) {
    for (const TextField& field : TextFields) {
        SCOPED_TRACE(field.name);
        TPokemonRecord record;
        record.*field.member = "Ab";
        const TRecordBytes bytes = EncodeRecord(record);
        EXPECT_EQ(bytes[field.offset], 2);
        EXPECT_EQ(bytes[field.offset + 1], 'A');
        EXPECT_EQ(bytes[field.offset + 2], 'b');
    }
}

TEST(PokemonRecord, TooLongLengthBytesAreReadAsTheCapacity) {
    for (const TextField& field : TextFields) {
        SCOPED_TRACE(field.name);
        TRecordBytes bytes = PatternedBytes();
        // 255 is the largest value a length byte can hold and above every capacity in the table.
        // Taken at its word, it would pull the following fields into the text.
        bytes[field.offset] = 255;
        const TPokemonRecord record = DecodeRecord(bytes);
        const std::string& text = record.*field.member;
        ASSERT_EQ(text.size(), field.capacity);
        EXPECT_EQ(0, std::memcmp(text.data(), bytes.data() + field.offset + 1, field.capacity));
    }
}

TEST(PokemonRecord, LongTextsAreCutAndShortOnesKeepTheFiller) {
    for (const TextField& field : TextFields) {
        SCOPED_TRACE(field.name);
        const TRecordBytes original = PatternedBytes();
        TPokemonRecord record = DecodeRecord(original);
        // Ten characters too many must not spill over. For Name, byte 2 becomes 15, byte 17 is the
        // last x, and byte 18, the length of Type1, stays as it was.
        record.*field.member = std::string(field.capacity + 10, 'x');
        TRecordBytes bytes = EncodeRecord(record);
        EXPECT_EQ(bytes[field.offset], field.capacity);
        EXPECT_EQ(bytes[field.offset + field.capacity], 'x');
        EXPECT_EQ(bytes[field.offset + field.capacity + 1],
                  original[field.offset + field.capacity + 1]);

        // The same record is encoded again. Its filler must come from the bytes it was decoded
        // from, not from the long text of the previous encoding, so no x may show up behind the z.
        record.*field.member = "z";
        bytes = EncodeRecord(record);
        EXPECT_EQ(bytes[field.offset], 1);
        EXPECT_EQ(bytes[field.offset + 1], 'z');
        // The characters behind the new text are whatever the record held there.
        EXPECT_EQ(bytes[field.offset + 2], original[field.offset + 2]);
    }
}

TEST(PokemonRecord, NumbersWeightFlagsAndRatingsUseTheirBytes) {
    TPokemonRecord record;
    record.Number = 0x1234;
    record.Weight = 13.2;
    record.RarityRed = 'R';
    record.RaritySilver = '2';
    record.StatHP = 1;
    record.StatSpecial = 5;
    record.Seen = 1;
    record.Caught = 2;
    const TRecordBytes bytes = EncodeRecord(record);
    // The number is stored with its low byte first.
    EXPECT_EQ(bytes[0], 0x34);
    EXPECT_EQ(bytes[1], 0x12);
    double weight = 0;
    // Offset 276 is not a multiple of 8, so the double is copied out instead of being read through
    // a cast pointer.
    std::memcpy(&weight, bytes.data() + 276, sizeof weight);
    EXPECT_EQ(weight, 13.2);
    EXPECT_EQ(bytes[739], 'R');
    EXPECT_EQ(bytes[743], '2');
    EXPECT_EQ(bytes[4367], 1);
    EXPECT_EQ(bytes[4371], 5);
    EXPECT_EQ(bytes[4372], 1);
    EXPECT_EQ(bytes[4373], 2);
    // The byte 2 is stored unchanged but does not count as a set flag.
    EXPECT_FALSE(IsFlagSet(DecodeRecord(bytes).Caught));
    EXPECT_EQ(DecodeRecord(bytes).Weight, 13.2);
}

TEST(PokemonRecord, SlotArraysStartAtTheirOffsets) {
    TPokemonRecord record;
    record.Attacks[1].Name = "Growl";        // slot 2
    record.Attacks[14].LevelY = "48";        // slot 15
    record.TMs[0].MachineNo = "TM01";        // slot 1
    record.HMs[7].AttackType = "Water";      // slot 8
    record.YellowTMs[19].Name = "Swift";     // slot 20
    record.YellowHMs[4].MachineNo = "HM05";  // slot 5
    record.Evolutions[4].Level = "TS";       // slot 5
    const TRecordBytes bytes = EncodeRecord(record);
    // Each offset is array start + slot size * index + place within the slot. LevelY of attack
    // slot 15 is at 744 + 36 * 14 + 33 = 1281.
    const struct {
        size_t offset;
        const char* text;
    } expected[] = {
        {744 + 36 * 1, "Growl"},       {744 + 36 * 14 + 33, "48"},    {1284, "TM01"},
        {3084 + 36 * 7 + 27, "Water"}, {3372 + 36 * 19 + 6, "Swift"}, {4092 + 36 * 4, "HM05"},
        {4272 + 19 * 4 + 16, "TS"},
    };
    for (const auto& field : expected) {
        SCOPED_TRACE(field.text);
        // Has to stop the test on a mismatch, because the next line uses this byte as the length
        // to compare and could read past the end of the literal.
        ASSERT_EQ(bytes[field.offset], std::strlen(field.text));
        EXPECT_EQ(0, std::memcmp(bytes.data() + field.offset + 1, field.text, bytes[field.offset]));
    }
    const TPokemonRecord decoded = DecodeRecord(bytes);
    EXPECT_EQ(decoded.Attacks[1].Name, "Growl");
    EXPECT_EQ(decoded.YellowHMs[4].MachineNo, "HM05");
    EXPECT_EQ(decoded.Evolutions[4].Level, "TS");
}
