/*
 * Converts the settings between three forms: the bytes of the file, TConfigRecord, and the
 * window's own TWindowSettings. Reading goes through DecodeConfig and WindowFromConfig; storing
 * goes through ConfigToStore, which starts from ConfigFromWindow and puts back the parts the
 * window may not decide, and then EncodeConfig. Two pairs must stay mirror images: the byte
 * offsets of decoding and encoding, and the places of the colours in the panels and in the record.
 */
#include "data/ConfigRecord.h"

#include <cstring>

#include "data/NumberConversion.h"

TColorBytes ColorToBytes(uint32_t colorValue) {
    // Red is the lowest byte, and bits above the lowest 24 are dropped: 0xFF8040 gives red 0x40,
    // green 0x80 and blue 0xFF.
    return {static_cast<uint8_t>(colorValue & 0xFF), static_cast<uint8_t>((colorValue >> 8) & 0xFF),
            static_cast<uint8_t>((colorValue >> 16) & 0xFF)};
}

uint32_t BytesToColor(TColorBytes bytes) {
    return bytes.Red + 256u * bytes.Green + 65536u * bytes.Blue;
}

namespace {

int32_t ReadInt32(std::span<const uint8_t> bytes, size_t at) {
    // The highest byte is widened to unsigned before the shift, since as an int a byte of 0x80 or
    // more would be shifted into the sign bit. The caller makes sure that four bytes follow at.
    const uint32_t value = bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                           (static_cast<uint32_t>(bytes[at + 3]) << 24);
    int32_t signedValue = 0;
    // Copies the bits unchanged, so the bytes FF FF FF FF give -1; a window may stand left of or
    // above the origin.
    std::memcpy(&signedValue, &value, sizeof value);
    return signedValue;
}

void WriteInt32(std::array<uint8_t, TConfigRecord::Size>& bytes, size_t at, int32_t value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (size_t i = 0; i < 4; ++i) {
        // Lowest byte first, whatever the machine's own byte order: -2 is written as FE FF FF FF.
        bytes[at + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

TColorBytes ReadColor(std::span<const uint8_t> bytes, size_t at) {
    return {bytes[at], bytes[at + 1], bytes[at + 2]};
}

void WriteColor(std::array<uint8_t, TConfigRecord::Size>& bytes, size_t at, TColorBytes color) {
    bytes[at] = color.Red;
    bytes[at + 1] = color.Green;
    bytes[at + 2] = color.Blue;
}

}  // namespace

std::optional<TConfigRecord> DecodeConfig(std::span<const uint8_t> bytes) {
    // This one check covers every fixed offset below, the highest being 20, the blue of the middle
    // colour.
    if (bytes.size() < TConfigRecord::Size) {
        return std::nullopt;
    }
    TConfigRecord record;
    record.StartNumber = static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
    record.FadeDirection = bytes[2];
    record.ColorCount = bytes[3];
    record.WindowLeft = ReadInt32(bytes, 4);
    record.WindowTop = ReadInt32(bytes, 8);
    record.FirstColor = ReadColor(bytes, 12);
    record.LastColor = ReadColor(bytes, 15);
    record.MiddleColor = ReadColor(bytes, 18);
    return record;
}

std::array<uint8_t, TConfigRecord::Size> EncodeConfig(const TConfigRecord& record) {
    // Starts as zeros, which is what leaves the unused colours and bytes 21 to 23 at zero.
    std::array<uint8_t, TConfigRecord::Size> bytes{};
    bytes[0] = static_cast<uint8_t>(record.StartNumber & 0xFF);
    bytes[1] = static_cast<uint8_t>(record.StartNumber >> 8);
    bytes[2] = record.FadeDirection;
    bytes[3] = record.ColorCount;
    WriteInt32(bytes, 4, record.WindowLeft);
    WriteInt32(bytes, 8, record.WindowTop);
    WriteColor(bytes, 12, record.FirstColor);
    // The last colour comes into use before the middle one: a fade of two colours has a start and
    // an end but no middle.
    if (record.ColorCount >= 2) {
        WriteColor(bytes, 15, record.LastColor);
    }
    if (record.ColorCount >= 3) {
        WriteColor(bytes, 18, record.MiddleColor);
    }
    return bytes;
}

TConfigRecord ConfigFromWindow(const TWindowSettings& window) {
    TConfigRecord record;
    const std::optional<int32_t> start = ParseWholeNumber(window.StartNumberText);
    // Going through unsigned keeps the low 16 bits: 65537 is stored as 1, and -1 as 65535.
    record.StartNumber = static_cast<uint16_t>(start ? static_cast<uint32_t>(*start) : 1u);
    record.FadeDirection = static_cast<uint8_t>(window.FadeIndex == 1 ? 1 : 0);
    record.WindowLeft = window.Left;
    record.WindowTop = window.Top;
    const auto& colours = window.PanelColours;
    record.FirstColor = ColorToBytes(colours[0]);
    if (window.ColourCount == 1) {
        record.ColorCount = 1;
    } else if (window.ColourCount == 2) {
        record.ColorCount = 2;
        record.LastColor = ColorToBytes(colours[1]);
    } else {
        record.ColorCount = 3;
        // The second panel is the end of a two-colour fade but the middle of a three-colour one,
        // where the third panel holds the end. WindowFromConfig undoes the same exchange.
        record.MiddleColor = ColorToBytes(colours[1]);
        record.LastColor = ColorToBytes(colours[2]);
    }
    return record;
}

TWindowSettings WindowFromConfig(const TConfigRecord& record, const TWindowSettings& current) {
    TWindowSettings window = current;
    window.StartNumberText = std::to_string(record.StartNumber);
    window.FadeIndex = record.FadeDirection == 0 ? 0 : 1;
    window.Left = record.WindowLeft;
    window.Top = record.WindowTop;
    window.PanelColours[0] = BytesToColor(record.FirstColor);
    if (record.ColorCount == 1) {
        window.ColourCount = 1;
    } else if (record.ColorCount == 2) {
        window.ColourCount = 2;
        window.PanelColours[1] = BytesToColor(record.LastColor);
    } else {
        window.ColourCount = 3;
        window.PanelColours[1] = BytesToColor(record.MiddleColor);
        window.PanelColours[2] = BytesToColor(record.LastColor);
    }
    return window;
}

TConfigRecord ConfigToStore(const TWindowSettings& now, const TWindowSettings& afterStartup,
                            const std::optional<TConfigRecord>& readAtStartup,
                            unsigned appliedParts) {
    TConfigRecord record = ConfigFromWindow(now);
    // With no record read there is nothing to preserve.
    if (!readAtStartup) {
        return record;
    }
    // A set bit means that the window decides that part. The comparisons below only add bits, so a
    // part that was applied stays the window's even when the user left it unchanged.
    unsigned held = appliedParts;
    held |= now.StartNumberText != afterStartup.StartNumberText ? StartNumberPart : 0;
    held |= now.FadeIndex != afterStartup.FadeIndex ? FadePart : 0;
    held |=
        now.ColourCount != afterStartup.ColourCount || now.PanelColours != afterStartup.PanelColours
            ? ColoursPart
            : 0;
    const TConfigRecord& kept = *readAtStartup;
    if (!(held & StartNumberPart)) {
        record.StartNumber = kept.StartNumber;
    }
    if (!(held & FadePart)) {
        record.FadeDirection = kept.FadeDirection;
    }
    // The count and the three colours are kept or replaced together, since the count decides what
    // each colour means; a mix of old and new would show a fade nobody chose.
    if (!(held & ColoursPart)) {
        record.ColorCount = kept.ColorCount;
        record.FirstColor = kept.FirstColor;
        record.LastColor = kept.LastColor;
        record.MiddleColor = kept.MiddleColor;
    }
    // No comparison above sets this bit, so it can only come from appliedParts.
    if (!(held & PositionPart)) {
        record.WindowLeft = kept.WindowLeft;
        record.WindowTop = kept.WindowTop;
    }
    return record;
}
