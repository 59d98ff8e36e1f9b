#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The settings file "Config.JLC": one record of 24 bytes, little-endian, that keeps the
// creature shown at start-up, the background fade and the main window's position.

// A colour as three bytes. A colour value is red + 256 × green + 65536 × blue.
struct TColorBytes {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    bool operator==(const TColorBytes&) const = default;
};

TColorBytes ColorToBytes(uint32_t colorValue);
uint32_t BytesToColor(TColorBytes bytes);

struct TConfigRecord {
    static constexpr size_t Size = 24;
    uint16_t StartNumber = 1;
    uint8_t FadeDirection = 0;  // 0 vertical, 1 horizontal
    uint8_t ColorCount = 1;     // 1, 2 or 3 colours
    int32_t WindowLeft = 0;
    int32_t WindowTop = 0;
    TColorBytes FirstColor;   // the start of the fade
    TColorBytes LastColor;    // the end of the fade, with two or three colours
    TColorBytes MiddleColor;  // the middle of the fade, with three colours
};

// Nothing when fewer than 24 bytes are given. Bytes after the first 24 are not read.
std::optional<TConfigRecord> DecodeConfig(std::span<const uint8_t> bytes);

// The colours that the colour count does not use are written as zeros, as is the unused tail.
std::array<uint8_t, TConfigRecord::Size> EncodeConfig(const TConfigRecord& record);

// The settings as the main window holds them: the starting-number box's text, the chosen
// direction (0 vertical, 1 horizontal), the number of colours chosen (1 to 3), the window's
// position and the three colour panels' colour values.
struct TWindowSettings {
    std::string StartNumberText;
    int FadeIndex = 0;
    int ColourCount = 1;
    int32_t Left = 0;
    int32_t Top = 0;
    std::array<uint32_t, 3> PanelColours{};
    bool operator==(const TWindowSettings&) const = default;
};

// The record to store: a starting-number text that is not a whole number is stored as 1,
// a number out of range modulo 65536. The colours go by their place in the fade.
TConfigRecord ConfigFromWindow(const TWindowSettings& window);

// The window state a record gives. Panels the record does not set keep the colours of
// current; a direction other than 0 reads as horizontal; a colour count other than 1 or 2
// reads as three colours.
TWindowSettings WindowFromConfig(const TConfigRecord& record, const TWindowSettings& current);

// The parts of the settings, as the start-up applies them to the window one after the other.
enum TConfigPart : unsigned {
    StartNumberPart = 1,  // the starting-number box
    FadePart = 2,         // the fade direction
    ColoursPart = 4,      // the colour count and the colour panels
    PositionPart = 8,     // the window's position
    AllConfigParts = 15,
};

// The record to store when the window closes. The window's own settings (now) count for
// the parts that the start-up applied and for those the user changed since the start-up
// ended (afterStartup); the window's position counts only when it was applied, since the
// window system may move a window by itself. The other parts keep what the record read at
// start-up held, so that a start-up that ended early never loses the user's settings; with
// no record read, the window's settings count for every part.
TConfigRecord ConfigToStore(const TWindowSettings& now, const TWindowSettings& afterStartup,
                            const std::optional<TConfigRecord>& readAtStartup,
                            unsigned appliedParts);
