/*
 * Converts a creature record between its fixed block of bytes and its fields. VisitRecord walks
 * the layout once, handing each offset and field to an Io object: FieldReader fills the fields
 * from the bytes, FieldWriter puts the fields into the bytes. Since both directions share that
 * walk, they cannot disagree about an offset. Decoding reads the record's Raw bytes, and encoding
 * starts from a copy of them.
 */
#include "data/PokemonRecord.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

// Reads the fields out of the record bytes.
class FieldReader {
  public:
    explicit FieldReader(const TRecordBytes& bytes) : Bytes(bytes) {}

    void Word(size_t offset, uint16_t& value) const {
        // Low byte first, whatever the machine's own order: the bytes 0x19 0x01 give 0x0119, which
        // is 281.
        value = static_cast<uint16_t>(Bytes[offset] | (Bytes[offset + 1] << 8));
    }
    void Byte(size_t offset, uint8_t& value) const { value = Bytes[offset]; }
    void Char(size_t offset, char& value) const { value = static_cast<char>(Bytes[offset]); }
    void Real(size_t offset, double& value) const {
        // Copied bytewise, because the offset carries no promise of alignment for a double; the
        // bytes are taken in the machine's own order.
        std::memcpy(&value, Bytes.data() + offset, sizeof value);
    }
    void Text(size_t offset, size_t capacity, std::string& value) const {
        // A length byte above the capacity, such as 200 in a field of 15, counts as 15, so the
        // text never runs into the next field.
        const size_t length = std::min<size_t>(Bytes[offset], capacity);
        // clear and append reuse the storage of a record that a scan fills again and again
        value.clear();
        value.append(reinterpret_cast<const char*>(Bytes.data() + offset + 1), length);
    }
    template <size_t N>
    void Text(size_t offset, size_t, TFixedText<N>& value) const {
        value.ReadField(Bytes.data() + offset);
    }

  private:
    const TRecordBytes& Bytes;
};

// Writes the fields into the record bytes, leaving every other byte as it is. A text that
// reads the same as before is not written at all.
class FieldWriter {
  public:
    explicit FieldWriter(TRecordBytes& bytes) : Bytes(bytes) {}

    void Word(size_t offset, uint16_t value) {
        Bytes[offset] = static_cast<uint8_t>(value & 0xFF);
        Bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
    }
    void Byte(size_t offset, uint8_t value) { Bytes[offset] = value; }
    void Char(size_t offset, char value) { Bytes[offset] = static_cast<uint8_t>(value); }
    void Real(size_t offset, double value) {
        std::memcpy(Bytes.data() + offset, &value, sizeof value);
    }
    void Text(size_t offset, size_t capacity, std::string_view value) {
        // Cut before the comparison, so that Holds sees exactly what would be stored.
        value = value.substr(0, capacity);
        if (Holds(offset, capacity, value)) {
            return;  // unchanged: a length byte above the capacity stays as the file has it
        }
        Bytes[offset] = static_cast<uint8_t>(value.size());
        std::memcpy(Bytes.data() + offset + 1, value.data(), value.size());
    }
    template <size_t N>
    void Text(size_t offset, size_t, const TFixedText<N>& value) {
        // ReadField has already lowered an oversized length to N, so writing without this test
        // would alter the length byte of an untouched field.
        if (!Holds(offset, N, value.View())) {
            value.WriteField(Bytes.data() + offset);
        }
    }

  private:
    // Whether the field already reads as the text.
    bool Holds(size_t offset, size_t capacity, std::string_view text) const {
        const size_t length = std::min<size_t>(Bytes[offset], capacity);
        return text ==
               std::string_view(reinterpret_cast<const char*>(Bytes.data() + offset + 1), length);
    }

    TRecordBytes& Bytes;
};

// Decoding passes a mutable entry and encoding a const one, so const is stripped before the types
// are compared. A type other than the first two is laid out as an evolution.
template <class Io, class Entry>
void VisitEntry(Io& io, size_t at, Entry& e) {
    if constexpr (std::is_same_v<std::remove_const_t<Entry>, TAttackEntry>) {
        io.Text(at + 0, 20, e.Name);
        io.Text(at + 21, 8, e.AttackType);
        io.Text(at + 30, 2, e.LevelRB);
        io.Text(at + 33, 2, e.LevelY);
    } else if constexpr (std::is_same_v<std::remove_const_t<Entry>, TMachineEntry>) {
        io.Text(at + 0, 5, e.MachineNo);
        io.Text(at + 6, 20, e.Name);
        io.Text(at + 27, 8, e.AttackType);
    } else {
        io.Text(at + 0, 15, e.Name);
        io.Text(at + 16, 2, e.Level);
    }
}

template <class Io, class Slots>
void VisitSlots(Io& io, size_t at, Slots& slots) {
    for (auto& entry : slots) {
        VisitEntry(io, at, entry);
        at += std::remove_reference_t<decltype(entry)>::Size;
    }
}

// The one description of the record layout, used for reading and for writing.
template <class Io, class Record>
void VisitRecord(Io& io, Record& r) {
    io.Word(0, r.Number);
    // A text takes one byte more than its capacity, for the length: 2 + 1 + 15 = 18, where Type1
    // starts.
    io.Text(2, 15, r.Name);
    io.Text(18, 8, r.Type1);
    io.Text(27, 8, r.Type2);
    io.Text(36, 115, r.DescriptionRB);
    io.Text(152, 115, r.DescriptionY);
    io.Text(268, 7, r.Height);
    io.Real(276, r.Weight);
    io.Text(284, 90, r.LocationRed);
    io.Text(375, 90, r.LocationBlue);
    io.Text(466, 90, r.LocationYellow);
    io.Text(557, 90, r.LocationGold);
    io.Text(648, 90, r.LocationSilver);
    io.Char(739, r.RarityRed);
    io.Char(740, r.RarityBlue);
    io.Char(741, r.RarityYellow);
    io.Char(742, r.RarityGold);
    io.Char(743, r.RaritySilver);
    // 15 slots of 36 bytes: 744 + 540 = 1284, where the TMs begin. A different slot count or Size
    // would shift every offset after it.
    VisitSlots(io, 744, r.Attacks);
    VisitSlots(io, 1284, r.TMs);
    VisitSlots(io, 3084, r.HMs);
    VisitSlots(io, 3372, r.YellowTMs);
    VisitSlots(io, 4092, r.YellowHMs);
    VisitSlots(io, 4272, r.Evolutions);
    io.Byte(4367, r.StatHP);
    io.Byte(4368, r.StatAttack);
    io.Byte(4369, r.StatDefence);
    io.Byte(4370, r.StatSpeed);
    io.Byte(4371, r.StatSpecial);
    io.Byte(4372, r.Seen);
    io.Byte(4373, r.Caught);
    io.Text(4374, 70, r.Notes);
}

}  // namespace

TPokemonRecord DecodeRecord(const TRecordBytes& bytes) {
    TPokemonRecord record;
    // DecodeFields takes its input from Raw, so the bytes must be in place first.
    record.Raw = bytes;
    DecodeFields(record);
    return record;
}

void DecodeFields(TPokemonRecord& record) {
    FieldReader reader(record.Raw);
    VisitRecord(reader, record);
}

TRecordBytes EncodeRecord(const TPokemonRecord& record) {
    // Only this copy is changed: record.Raw still holds the old bytes after encoding.
    TRecordBytes bytes = record.Raw;
    FieldWriter writer(bytes);
    VisitRecord(writer, record);
    return bytes;
}
