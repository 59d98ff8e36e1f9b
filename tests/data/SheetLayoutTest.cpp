/*
 * Prints data sheets and machine sheets onto a recording surface instead of a printer, then checks
 * the recorded texts, lines, pictures and page starts against positions worked out by hand.
 * Creature() supplies a filled-in sheet, which a test alters before printing it through
 * DataSheetOf or the print functions themselves; lookups by text then give the place and face of
 * what was drawn. The expected numbers rest on the surface's fixed metrics, 10 units of width for
 * a byte of label or body text and line heights of 70, 50 and 30, so a change to those metrics
 * shifts expectations throughout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "RecordingSurface.h"
#include "data/SheetLayout.h"

namespace {

// Heights of the recording surface: 70 in the title face, 50 in the 10-point faces.
constexpr int TitleHeight = 70;
constexpr int LineStep = 55;  // a 10-point line and its gap
// The title stands one title line down, at 70, and ends at 140; the gap of 5 below it puts the
// sheet's first row at 145.
constexpr int SheetTop = 2 * TitleHeight + 5;

// Descriptions, locations, evolutions, notes and the picture are not set here, so a test fills in
// just the block whose lines it measures.
TSheetData Creature() {
    TSheetData sheet;
    sheet.Name = "Bulbasaur";
    sheet.Number = "001";
    sheet.Type1 = "Grass";
    sheet.Type2 = "Poison";
    sheet.Height = "2'04\"";
    sheet.Weight = "15.2 lb";
    sheet.Attacks = {{"L 1", "L 1", "Tackle", "Normal"}};
    // An entry with only its middle cell filled is a divider between machines: it takes a row of
    // its own, with its text in the name column.
    sheet.TMs = {{"", "Yellow Tm's", ""}};
    sheet.HMs = {{"", "Yellow Hm's", ""}};
    sheet.CreditLine = "Printed by the program";
    return sheet;
}

// Dpi has to be set before printing, because the scale of the picture is taken from it. The text
// metrics do not follow it, so rows keep their height at each resolution.
RecordingSurface DataSheetOf(const TSheetData& sheet, int dpi = 600) {
    RecordingSurface surface;
    surface.Dpi = dpi;
    PrintDataSheet(surface, sheet);
    return surface;
}

// The value drawn right of a label row's label.
std::string ValueAfter(const RecordingSurface& surface, const std::string& label) {
    // Relies on the order of drawing, not on coordinates: a value must be the very next text after
    // its label. The loop stops one short of the end because a label drawn last has no successor
    // to return.
    for (size_t i = 0; i + 1 < surface.Texts.size(); ++i) {
        if (surface.Texts[i].Value == label) {
            return surface.Texts[i + 1].Value;
        }
    }
    // ADD_FAILURE marks the test as failed without returning, so it can be used in a function that
    // returns a value, where the ASSERT macros cannot.
    ADD_FAILURE() << "no label " << label;
    return {};
}

}  // namespace

// A missing picture still reserves room, 270 by 230 screen pixels times the whole-number scale,
// and the text column begins 155 beyond that room. At 600 dpi the scale is 6, so 150 + 1620 + 155
// = 1925; at 300 dpi it is 3, so 150 + 810 + 155 = 1115.
TEST(SheetLayout, TextColumnStandsRightOfTheMissingPicture) {
    struct Case {
        int Dpi;
        int TextX;
    };
    for (const Case& c : {Case{600, 1925}, Case{300, 1115}, Case{72, 305}}) {
        SCOPED_TRACE(c.Dpi);
        const RecordingSurface surface = DataSheetOf(Creature(), c.Dpi);
        const auto placeholder = surface.Find("Picture not Found");
        EXPECT_EQ(placeholder.X, 150);
        EXPECT_EQ(placeholder.Y, SheetTop);
        EXPECT_EQ(placeholder.Face, TitleFace);
        const auto number = surface.Find("Pokémon's Number :");
        EXPECT_EQ(number.X, c.TextX);
        EXPECT_EQ(number.Y, SheetTop);
        EXPECT_TRUE(surface.Pictures.empty());
        // Integer division: 72 / 96 is 0, so at 72 dpi the reserved room has no width and the text
        // column starts at 150 + 155 = 305.
        const int scale = c.Dpi / 96;
        // A lower bound only, since the rule lies below the longer of the picture's room and the
        // text column, and at scale 0 the text is the longer one.
        EXPECT_GE(surface.Lines.front().Y1, SheetTop + 230 * scale + 10);
    }
}

TEST(SheetLayout, PictureIsStretchedByThePrinterToScreenScale) {
    TSheetData sheet = Creature();
    sheet.Picture = TPictureSize{100, 80};
    const RecordingSurface surface = DataSheetOf(sheet);
    // ASSERT rather than EXPECT, because the next line reads element 0.
    ASSERT_EQ(surface.Pictures.size(), 1u);
    // At 600 / 96 = 6 printer dots to a screen pixel, 100 by 80 becomes 600 by 480: right edge 150
    // + 600 = 750, bottom 145 + 480 = 625.
    EXPECT_EQ(surface.Pictures[0], (TRect{150, SheetTop, 750, SheetTop + 480}));
    // The picture's right edge at 750 plus the same gap of 155 that follows the placeholder's
    // room.
    EXPECT_EQ(surface.Find("Pokémon's Number :").X, 905);
    // The first rule lies below the picture, which is longer than the text column.
    EXPECT_EQ(surface.Lines.front().Y1, SheetTop + 480 + 10);
}

TEST(SheetLayout, TitleAndLabelRows) {
    const RecordingSurface surface = DataSheetOf(Creature());
    const auto title = surface.Find("Pokémon Data Sheet for Bulbasaur");
    EXPECT_EQ(title.X, 150);
    EXPECT_EQ(title.Y, TitleHeight);
    EXPECT_EQ(title.Face, TitleFace);
    const auto label = surface.Find("Pokémon's Number :");
    const auto value = surface.Find("001");
    EXPECT_EQ(label.Face, LabelFace);
    EXPECT_EQ(value.Face, BodyFace);
    // The surface measures bytes, not characters: the é takes two in UTF-8, so these 18 characters
    // count as 19 and the value starts 190 + 5 units right of the label.
    EXPECT_EQ(value.X, label.X + int(std::string("Pokémon's Number :").size()) * 10 + 5);
    EXPECT_EQ(value.Y, label.Y);
    EXPECT_EQ(ValueAfter(surface, "Pokémon's Height :"), "2'04\"");
    EXPECT_EQ(ValueAfter(surface, "Pokémon's Weight :"), "15.2 lb");
}

// The second type is left out only when it is spelt exactly "None". In lower case it is printed
// like the name of a type, so the comparison is case-sensitive.
TEST(SheetLayout, TypesText) {
    struct Case {
        const char* Type1;
        const char* Type2;
        const char* Printed;
    };
    for (const Case& c : {Case{"Grass", "Poison", "Grass and Poison"}, Case{"Fire", "None", "Fire"},
                          Case{"Water", "none", "Water and none"}}) {
        TSheetData sheet = Creature();
        sheet.Type1 = c.Type1;
        sheet.Type2 = c.Type2;
        EXPECT_EQ(ValueAfter(DataSheetOf(sheet), "Pokémon's Types :"), c.Printed);
    }
}

// Caught outranks Seen: once Caught is set, the text is the same whether or not Seen is.
TEST(SheetLayout, StateText) {
    struct Case {
        bool Seen;
        bool Caught;
        const char* Printed;
    };
    for (const Case& c :
         {Case{false, false, "Not Seen or Caught"}, Case{true, false, "Pokémon's Seen"},
          Case{false, true, "Pokémon's Caught"}, Case{true, true, "Pokémon's Caught"}}) {
        TSheetData sheet = Creature();
        sheet.Seen = c.Seen;
        sheet.Caught = c.Caught;
        EXPECT_EQ(ValueAfter(DataSheetOf(sheet), "Pokémon's State :"), c.Printed);
    }
}

// An empty block still takes its heading, 50 high, and a gap of 10. Each description line adds one
// LineStep, so two lines put the next heading at 60 + 2 * 55 = 170.
TEST(SheetLayout, DescriptionBlocksTakeTheirLines) {
    struct Case {
        TLines Lines;
        int NextHeadingOffset;
    };
    for (const Case& c : {Case{{}, 50 + 10}, Case{{"One", "Two"}, 50 + 5 + 2 * LineStep + 5}}) {
        TSheetData sheet = Creature();
        sheet.DescriptionRB = c.Lines;
        const RecordingSurface surface = DataSheetOf(sheet);
        const auto heading = surface.Find("Pokémon's Description for Red & Blue:");
        EXPECT_EQ(surface.Find("Pokémon's Description for Yellow:").Y,
                  heading.Y + c.NextHeadingOffset);
        for (size_t i = 0; i < c.Lines.size(); ++i) {
            const auto line = surface.Find(c.Lines[i]);
            EXPECT_EQ(line.X, heading.X);
            EXPECT_EQ(line.Y, heading.Y + LineStep * int(i + 1));
            EXPECT_EQ(line.Face, BodyFace);
        }
    }
}

// The blocks stand in pairs, Red beside Blue and Gold beside Silver, with Yellow alone between
// them. A row must clear the longer block of the pair above it, so both 3 against 1 and 1 against
// 3 are tried, besides two empty blocks.
TEST(SheetLayout, LocationRowsFollowTheLongerBlock) {
    struct Case {
        int RedLines;
        int BlueLines;
    };
    for (const Case& c : {Case{3, 1}, Case{1, 3}, Case{0, 0}}) {
        TSheetData sheet = Creature();
        sheet.Red.assign(c.RedLines, "Route 01");
        sheet.Blue.assign(c.BlueLines, "Route 02");
        sheet.Gold = {"Route 29"};
        const RecordingSurface surface = DataSheetOf(sheet);
        const auto red = surface.Find("Pokémon's Location & Rarity for Red:");
        const auto blue = surface.Find("Pokémon's Location & Rarity for Blue:");
        const auto yellow = surface.Find("Pokémon's Location & Rarity for Yellow:");
        const auto gold = surface.Find("Pokémon's Location & Rarity for Gold:");
        const auto silver = surface.Find("Pokémon's Location & Rarity for Silver:");
        const int firstRule = surface.Lines[0].Y1;
        EXPECT_EQ(red.Y, firstRule + 56);
        EXPECT_EQ(red.X, 150);
        EXPECT_EQ(blue.Y, red.Y);
        // The Yellow heading sets the width of the left column: 40 bytes make 400 units, and the
        // right column starts at 200 + 400 = 600.
        const int rightColumn = 200 + int(yellow.Value.size()) * 10;
        EXPECT_EQ(blue.X, rightColumn);
        // One step for the heading, one for each line of the longer block, then a gap of 20: with
        // 3 lines Yellow stands 4 * 55 + 20 = 240 below Red, with none 75.
        EXPECT_EQ(yellow.Y, red.Y + LineStep * (1 + std::max(c.RedLines, c.BlueLines)) + 20);
        // Yellow has no lines in this sheet, so only its heading and the gap separate it from
        // Gold.
        EXPECT_EQ(gold.Y, yellow.Y + LineStep + 20);
        EXPECT_EQ(silver.Y, gold.Y);
        EXPECT_EQ(silver.X, rightColumn);
        // The second rule: 20 below the Gold block, the longer of Gold and Silver.
        ASSERT_EQ(surface.Lines.size(), 6u);
        // Rules are drawn as pairs of strokes, so index 2 is the first stroke of the second rule.
        // Gold's heading and its single line take the two steps.
        EXPECT_EQ(surface.Lines[2].Y1, gold.Y + 2 * LineStep + 20);
        EXPECT_EQ(surface.Find("Pokémon's Attacks:").Y, surface.Lines[2].Y1 + 56);
    }
}

// A column is as wide as the wider of its heading with three characters of padding and its longest
// cell with two. "Tackle__" is 80 against 70 for "Name___", which moves Type from 390 to 400;
// "Thunderbolt Extra__" is 190 and moves it to 510. The evolutions start 20 beyond the table's
// end, as in 510 + 100 + 20 = 630.
TEST(SheetLayout, AttackTableAndTheColumnRightOfIt) {
    struct Case {
        const char* Label;
        TTableRows Attacks;
        std::vector<int> ColumnX;  // R & B, Yellow, Name, Type; then the evolutions' x
    };
    // Widths: "R & B___" 80, "Yellow___" 90, "Name___" 70, "Type___" 70.
    const std::vector<Case> cases = {
        {"no attacks", {}, {150, 230, 320, 390, 480}},
        {"short cells", {{"L 1", "L 5", "Tackle", "Normal"}}, {150, 230, 320, 400, 500}},
        {"a cell wider than its heading",
         {{"L 1", "L", "Thunderbolt Extra", "Electric"}},
         {150, 230, 320, 510, 630}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        TSheetData sheet = Creature();
        sheet.Attacks = c.Attacks;
        sheet.Evolutions = {"L NA, Bulbasaur", "L 16, Ivysaur"};
        sheet.Notes = {"A note"};
        const RecordingSurface surface = DataSheetOf(sheet);
        const auto heading = surface.Find("Pokémon's Attacks:");
        // The column headings stand one 10-point line and its gap below the section heading; the
        // attack rows follow at LineStep.
        const int headingRow = heading.Y + 50 + 5;
        const char* headings[] = {"R & B", "Yellow", "Name", "Type"};
        for (int column = 0; column < 4; ++column) {
            const auto drawn = surface.Find(headings[column]);
            EXPECT_EQ(drawn.X, c.ColumnX[column]) << headings[column];
            EXPECT_EQ(drawn.Y, headingRow);
            EXPECT_EQ(drawn.Face, ColumnHeadingFace);
            // The cells of a row have different texts, because they are looked up by text and the
            // two level columns could not be told apart otherwise.
            for (const auto& row : c.Attacks) {
                const auto cell = surface.Find(row[column]);
                EXPECT_EQ(cell.X, c.ColumnX[column]);
                EXPECT_EQ(cell.Y, headingRow + LineStep);
            }
        }
        const auto evolutions = surface.Find("Pokémon's Evolutions:");
        EXPECT_EQ(evolutions.X, c.ColumnX[4]);
        EXPECT_EQ(evolutions.Y, heading.Y);
        // The second evolution stands on the second line below the heading, which is level with
        // the heading of the attacks.
        EXPECT_EQ(surface.Find("L 16, Ivysaur").Y, heading.Y + 2 * LineStep);
        const auto notes = surface.Find("Pokémon's Notes:");
        EXPECT_EQ(notes.X, c.ColumnX[4]);
        // The evolutions' heading and two lines take three steps, and a gap of 20 follows: the
        // notes begin 185 below the heading.
        EXPECT_EQ(notes.Y, heading.Y + 3 * LineStep + 20);
    }
}

// Both pages are recorded on one surface and share the same coordinates, so the footers show up as
// repeated strokes and texts at equal heights, told apart by their order.
TEST(SheetLayout, FooterLiesAtTheBottomOfBothPages) {
    RecordingSurface surface;
    PrintSheets(surface, Creature(), true);
    ASSERT_EQ(surface.PageStarts.size(), 1u);
    // The surface is 6851 high and 4792 wide by default. The rule therefore lies at 6621, and the
    // rules of the sheet's body, being higher up, are filtered out below.
    const int rule = 6851 - 30 - 200;  // the footer face is 6 points: 30 high
    std::vector<RecordingSurface::Line> footerLines;
    for (const auto& line : surface.Lines) {
        if (line.Y1 >= rule) {
            footerLines.push_back(line);
        }
    }
    ASSERT_EQ(footerLines.size(), 4u);  // two double rules
    for (int page = 0; page < 2; ++page) {
        // Each page adds its black stroke before its grey one, so the strokes of page n are at 2n
        // and 2n + 1. The grey stroke is shifted 10 to the right and 6 down, like a shadow.
        const auto& black = footerLines[2 * page];
        const auto& grey = footerLines[2 * page + 1];
        EXPECT_EQ(std::tie(black.X1, black.Y1, black.X2, black.Y2),
                  std::make_tuple(125, rule, 4792 - 110, rule));
        EXPECT_EQ(black.Colour, TPenColour::Black);
        EXPECT_EQ(std::tie(grey.X1, grey.Y1, grey.X2, grey.Y2),
                  std::make_tuple(135, rule + 6, 4792 - 100, rule + 6));
        EXPECT_EQ(grey.Colour, TPenColour::Grey);
        EXPECT_EQ(black.Width, 8);
        EXPECT_EQ(grey.Width, 8);
    }
    int credits = 0;
    for (const auto& text : surface.Texts) {
        if (text.Value == "Printed by the program") {
            ++credits;
            EXPECT_EQ(text.X, 150);
            EXPECT_EQ(text.Y, rule + 26);
            EXPECT_EQ(text.Face, FooterFace);
        }
    }
    EXPECT_EQ(credits, 2);
    // The grey stroke comes last in a rule, so the pen has to be set back to black for whatever is
    // drawn next.
    EXPECT_EQ(surface.PenColour, TPenColour::Black);
}

// Both tables start on the same row, and the divider rows count like any other row: "TM21" is the
// third entry, so it stands three steps below the column headings.
TEST(SheetLayout, MachineSheetTablesSideBySide) {
    TSheetData sheet = Creature();
    sheet.TMs = {{"TM03", "Swords Dance", "Normal"},
                 {"", "Yellow Tm's", ""},
                 {"TM21", "Mega Drain", "Grass"}};
    sheet.HMs = {{"HM01", "Cut", "Normal"}, {"", "Yellow Hm's", ""}};
    RecordingSurface surface;
    PrintMachineSheet(surface, sheet);

    const auto title = surface.Find("Pokémon Tm's & Hm's Sheet for Bulbasaur");
    EXPECT_EQ(title.Y, TitleHeight);
    const auto tms = surface.Find("Pokémon's Tm's:");
    const auto hms = surface.Find("Pokémon's Hm's:");
    EXPECT_EQ(tms.X, 150);
    EXPECT_EQ(tms.Y, SheetTop);
    EXPECT_EQ(hms.Y, tms.Y);
    const int headingRow = SheetTop + 55;
    // No. 150, width "No.___" 60; Name at 210, widest "Swords Dance__" 140; Type at 350,
    // widest "Normal__" 80: the TM table ends at 430 and the HM table starts 20 further.
    EXPECT_EQ(surface.Find("Name").X, 210);
    const auto yellow = surface.Find("Yellow Tm's");
    // The divider's first cell is empty, so its text starts in the name column at 210 and not at
    // the margin.
    EXPECT_EQ(yellow.X, 210);
    EXPECT_EQ(yellow.Y, headingRow + 2 * LineStep);
    const auto yellowMachine = surface.Find("TM21");
    EXPECT_EQ(yellowMachine.X, 150);
    EXPECT_EQ(yellowMachine.Y, headingRow + 3 * LineStep);
    EXPECT_EQ(surface.Find("Grass").X, 350);
    EXPECT_EQ(hms.X, 450);
    EXPECT_EQ(surface.Find("HM01").X, 450);
    EXPECT_EQ(surface.Find("HM01").Y, headingRow + LineStep);
    EXPECT_EQ(surface.Find("Yellow Hm's").Y, headingRow + 2 * LineStep);
}

TEST(SheetLayout, OneSheetUnlessTheMachinesAreAskedFor) {
    for (bool withMachines : {false, true}) {
        RecordingSurface surface;
        PrintSheets(surface, Creature(), withMachines);
        // PageStarts gets an entry only when a further page begins, so two printed pages leave one
        // entry.
        EXPECT_EQ(surface.PageStarts.size(), withMachines ? 1u : 0u);
        if (withMachines) {
            // An entry in PageStarts is the index in Texts of the first text on that page, which
            // is the sheet's title.
            EXPECT_EQ(surface.Texts[surface.PageStarts[0]].Value,
                      "Pokémon Tm's & Hm's Sheet for Bulbasaur");
        }
    }
}

// Every copy on pages of its own, and only the pages of the range asked for.
TEST(SheetLayout, EveryCopyOnPagesOfItsOwn) {
    const std::string data = "Pokémon Data Sheet for Bulbasaur";
    const std::string machines = "Pokémon Tm's & Hm's Sheet for Bulbasaur";
    struct Case {
        bool WithMachines;
        int Copies;
        bool Collate;
        TPageRange Range;
        std::vector<std::string> Pages;
    };
    const std::vector<Case> cases = {
        {false, 1, true, {}, {data}},
        {false, 3, false, {}, {data, data, data}},
        {true, 1, false, {}, {data, machines}},
        {true, 2, true, {}, {data, machines, data, machines}},
        {true, 2, false, {}, {data, data, machines, machines}},
        {true, 1, true, {2, 2}, {machines}},
        {true, 2, true, {2, 2}, {machines, machines}},
        {true, 2, false, {1, 1}, {data, data}},
        {true, 1, true, {1, 2}, {data, machines}},
        {false, 1, true, {2, 2}, {}},
    };
    // Collated copies repeat the whole run, data then machines; otherwise each page is repeated
    // before the next one comes. The range picks pages within a copy, so pages 2 to 2 of two
    // copies give the machine sheet twice, and page 2 of a one-page printout gives nothing.
    for (const Case& c : cases) {
        RecordingSurface surface;
        PrintSheets(surface, Creature(), c.WithMachines, c.Copies, c.Collate, c.Range);
        std::vector<std::string> titles;
        // The first printed page has no entry in PageStarts, so its title is the first text of
        // all. An empty range leaves no texts, and front() must not be called then.
        if (!surface.Texts.empty()) {
            titles.push_back(surface.Texts.front().Value);
        }
        for (size_t start : surface.PageStarts) {
            titles.push_back(surface.Texts[start].Value);
        }
        EXPECT_EQ(titles, c.Pages) << c.Copies << " copies, collated " << c.Collate << ", pages "
                                   << c.Range.First << " to " << c.Range.Last;
    }
}

// Counts of 256 are one past the limit of 255. The two exception types are siblings under
// std::runtime_error, so EXPECT_THROW does not accept one in place of the other.
TEST(SheetLayout, OutOfRangeEndsThePrintout) {
    struct Case {
        const char* Label;
        std::function<void(TSheetData&, RecordingSurface&)> Change;
        bool Overflow;  // otherwise a range error
    };
    const std::vector<Case> cases = {
        {"256 note lines", [](TSheetData& s, auto&) { s.Notes.assign(256, "x"); }, false},
        {"256 attack rows",
         [](TSheetData& s, auto&) {
             s.Attacks.assign(256, {"", "", "", ""});
         },
         false},
        {"256 evolutions", [](TSheetData& s, auto&) { s.Evolutions.assign(256, "x"); }, false},
        {"page beyond 16 bits", [](auto&, RecordingSurface& p) { p.Height = 70000; }, false},
        {"page too short for the footer", [](auto&, RecordingSurface& p) { p.Height = 100; },
         false},
        {"picture beyond 16 bits",
         [](TSheetData& s, auto&) {
             // At the scale of 6 the width becomes 66000, which is more than 65535.
             s.Picture = {11000, 10};
         },
         false},
        {"picture beyond 32 bits",
         [](TSheetData& s, auto&) {
             // 400,000,000 * 6 is 2,400,000,000, beyond the 2,147,483,647 of a signed 32-bit
             // number, so the multiplication itself is reported as an overflow.
             s.Picture = {400'000'000, 10};
         },
         true},
        {"no screen resolution", [](TSheetData& s, auto&) { s.ScreenPixelsPerInch = 0; }, false},
        {"256 TM rows",
         [](TSheetData& s, auto&) {
             s.TMs.assign(256, {"", "", ""});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        TSheetData sheet = Creature();
        // Sheet and surface are made anew for each case, so that only one value is out of range at
        // a time.
        RecordingSurface surface;
        c.Change(sheet, surface);
        if (c.Overflow) {
            EXPECT_THROW(PrintSheets(surface, sheet, true), std::overflow_error);
        } else {
            // The machine sheet is asked for so that the TM table is printed too. A page 100 high
            // fails because its footer would lie at 100 - 30 - 200 = -130.
            EXPECT_THROW(PrintSheets(surface, sheet, true), std::range_error);
        }
    }
    // 255 lines are still allowed.
    TSheetData sheet = Creature();
    sheet.Notes.assign(255, "x");
    RecordingSurface surface;
    EXPECT_NO_THROW(PrintSheets(surface, sheet, true));
}
