/*
 * Tests the conversion between the window's settings, the config record and the bytes of its file.
 * Settings go through ConfigFromWindow and EncodeConfig to bytes, and back through DecodeConfig
 * and WindowFromConfig, which lays the record over settings that already exist. ConfigToStore then
 * decides, part by part, whether the window or the record read earlier supplies what is stored.
 */
#include "data/ConfigRecord.h"

#include <gtest/gtest.h>

namespace {

// Colour values hold red in the lowest byte and blue in the third, so 0x0000FF is red and the
// bytes {1, 2, 3} make 0x030201.
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t Blue = 0xFF0000;
constexpr uint32_t Silver = 0xC0C0C0;
constexpr uint32_t ButtonFace = 0xEFEFEF;

// All three panels get a colour whatever the count, so a test can tell that the panels beyond the
// count are not stored. The left edge is negative to exercise the sign.
TWindowSettings Window(int colours) {
    TWindowSettings window;
    window.StartNumberText = "25";
    window.FadeIndex = 1;
    window.ColourCount = colours;
    window.Left = -40;
    window.Top = 300;
    window.PanelColours = {Red, Blue, Silver};
    return window;
}

}  // namespace

// Where a panel's colour goes depends on the count. With two colours the blue of the second panel
// is at offsets 15 to 17. With three it moves to 18 to 20, and the silver of the third panel takes
// its former place.
TEST(ConfigRecord, ColoursAreStoredByTheirPlaceInTheFade) {
    const struct {
        int colours;
        std::array<uint8_t, 9> colourBytes;  // offsets 12 to 20
    } cases[] = {
        {1, {255, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, {255, 0, 0, 0, 0, 255, 0, 0, 0}},
        {3, {255, 0, 0, 192, 192, 192, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colours);
        const auto bytes = EncodeConfig(ConfigFromWindow(Window(c.colours)));
        EXPECT_EQ(bytes[0], 25);
        EXPECT_EQ(bytes[1], 0);
        EXPECT_EQ(bytes[2], 1);
        EXPECT_EQ(bytes[3], c.colours);
        // Numbers are stored low byte first. -40 is 0xFFFFFFD8, so offset 4 holds D8 and offset 7
        // still holds FF from the sign; 300 is 0x012C, stored as 2C 01.
        EXPECT_EQ(bytes[4], 0xD8);  // -40
        EXPECT_EQ(bytes[7], 0xFF);
        EXPECT_EQ(bytes[8], 0x2C);  // 300
        EXPECT_EQ(bytes[9], 0x01);
        EXPECT_TRUE(std::equal(c.colourBytes.begin(), c.colourBytes.end(), bytes.begin() + 12));

        // Reading the file back restores every panel the count uses; the others keep
        // the colour they had.
        TWindowSettings fresh;
        // A colour that the record doesn't contain, so a panel left alone can be told from one
        // restored as black.
        fresh.PanelColours = {ButtonFace, ButtonFace, ButtonFace};
        const TWindowSettings restored = WindowFromConfig(*DecodeConfig(bytes), fresh);
        TWindowSettings expected = Window(c.colours);
        for (int panel = c.colours; panel < 3; ++panel) {
            expected.PanelColours[panel] = ButtonFace;
        }
        EXPECT_EQ(restored, expected);
    }
}

// Text that is no number gives 1. A number too large for 16 bits wraps: 70000 - 65536 = 4464, and
// -1 becomes 65535. A leading $ marks hexadecimal, so $19 is 25.
TEST(ConfigRecord, StartingNumberTexts) {
    const struct {
        const char* text;
        uint16_t stored;
    } cases[] = {{"25", 25}, {"abc", 1}, {"", 1}, {"70000", 4464}, {"-1", 65535}, {"$19", 25}};
    for (const auto& c : cases) {
        TWindowSettings window = Window(1);
        window.StartNumberText = c.text;
        EXPECT_EQ(ConfigFromWindow(window).StartNumber, c.stored) << c.text;
    }
}

TEST(ConfigRecord, OddValuesReadAsHorizontalAndThreeColours) {
    TConfigRecord record;
    record.FadeDirection = 7;
    record.ColorCount = 9;
    const TWindowSettings window = WindowFromConfig(record, TWindowSettings{});
    EXPECT_EQ(window.FadeIndex, 1);
    EXPECT_EQ(window.ColourCount, 3);
}

// Too few bytes give no record at all rather than a partly filled one, while extra bytes at the
// end are accepted.
TEST(ConfigRecord, AShortFileIsNoRecord) {
    const std::array<uint8_t, 23> shortFile{};
    EXPECT_FALSE(DecodeConfig(shortFile).has_value());
    EXPECT_FALSE(DecodeConfig(std::span<const uint8_t>()).has_value());
    const std::array<uint8_t, 30> longFile{};
    EXPECT_TRUE(DecodeConfig(longFile).has_value());
}

TEST(ConfigRecord, ColourValuesSplitIntoRedGreenBlue) {
    EXPECT_EQ(ColorToBytes(Red), (TColorBytes{255, 0, 0}));
    EXPECT_EQ(ColorToBytes(Blue), (TColorBytes{0, 0, 255}));
    EXPECT_EQ(ColorToBytes(Silver), (TColorBytes{192, 192, 192}));
    EXPECT_EQ(BytesToColor({1, 2, 3}), 0x030201u);
}

// The close stores the window's own settings for the parts the start-up applied and for
// those the user changed since; the record read at start-up keeps the others.
TEST(ConfigRecord, TheCloseKeepsWhatTheStartUpNeverApplied) {
    // What the file held: creature 150, a horizontal fade from red to blue, at 40,30.
    const TConfigRecord read{.StartNumber = 150,
                             .FadeDirection = 1,
                             .ColorCount = 2,
                             .WindowLeft = 40,
                             .WindowTop = 30,
                             .FirstColor = {255, 0, 0},
                             .LastColor = {0, 0, 255}};
    TWindowSettings started;  // the window when a start-up ended early
    started.StartNumberText = "150";
    started.Left = 371;
    started.Top = 379;
    started.PanelColours = {ButtonFace, ButtonFace, ButtonFace};
    TWindowSettings userChanges = started;
    userChanges.FadeIndex = 1;
    userChanges.Left = 500;  // the window system may move it too: not taken as a change
    userChanges.ColourCount = 3;
    userChanges.PanelColours = {Silver, Red, Blue};
    const TConfigRecord windowRecord = ConfigFromWindow(started);

    const struct {
        const char* what;
        TWindowSettings now;
        unsigned applied;
        TConfigRecord stored;
    } cases[] = {
        {"nothing applied", started, 0, read},
        {"the start number applied", started, StartNumberPart, read},
        {"every part applied", started, AllConfigParts, windowRecord},
        {"the user changed fade and colours", userChanges, StartNumberPart,
         [&] {
             // The window's record would hold the position 500,379. That part was not applied, so
             // the position read from the file goes back in.
             TConfigRecord stored = ConfigFromWindow(userChanges);
             stored.WindowLeft = 40;
             stored.WindowTop = 30;
             return stored;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Records are compared by their encoded bytes, that is, by what would be written to the
        // file.
        EXPECT_EQ(EncodeConfig(ConfigToStore(c.now, started, read, c.applied)),
                  EncodeConfig(c.stored));
    }
    // With no record read, the window's settings are stored whole.
    EXPECT_EQ(EncodeConfig(ConfigToStore(userChanges, started, std::nullopt, 0)),
              EncodeConfig(ConfigFromWindow(userChanges)));
}
