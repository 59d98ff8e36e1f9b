/*
 * Lays out the two sheets by measuring each text on the surface and placing the next one from the
 * result. Texts are measured in the face set at that moment, so the order of SetFace, measuring
 * and drawing decides the positions. LabelRow and TextBlock move the running Y down, while
 * ColumnTable, Footer and Picture leave it alone and work from coordinates they are given or
 * derive from the page. The print functions use this to put blocks side by side, setting Y back to
 * a shared top where needed.
 */
#include "data/SheetLayout.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// A position on the page, kept in 16 bits.
uint16_t Position(int64_t value) {
    // Callers add in 64 bits, so a sum such as 65530 + 10 arrives whole and throws instead of
    // wrapping round to 4.
    if (value < 0 || value > std::numeric_limits<uint16_t>::max()) {
        throw std::range_error("Range check error");
    }
    return static_cast<uint16_t>(value);
}

// The number of lines, rows or entries of one source, counted in 8 bits.
void CheckCount(size_t count) {
    if (count > std::numeric_limits<uint8_t>::max()) {
        throw std::range_error("Range check error");
    }
}

int32_t Checked32(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        throw std::overflow_error("Integer overflow");
    }
    return static_cast<int32_t>(value);
}

}  // namespace

std::string TypesText(const std::string& type1, const std::string& type2) {
    return type2 == "None" ? type1 : type1 + " and " + type2;
}

std::string StateText(bool seen, bool caught) {
    if (caught) {
        return "Pokémon's Caught";
    }
    return seen ? "Pokémon's Seen" : "Not Seen or Caught";
}

std::string JobTitle(const std::string& name) {
    return "Pokémon Data Sheet for " + name;
}

void TPageLayout::LabelRow(const std::string& label, const std::string& value, uint16_t x) {
    Surface.SetFace(LabelFace);
    Surface.DrawText(x, Y, label);
    // Measured before the switch to the body face: a label 600 pixels wide at x 1000 puts its
    // value at 1605.
    const uint16_t valueX = Position(int64_t{x} + Surface.TextWidth(label) + 5);
    Surface.SetFace(BodyFace);
    Surface.DrawText(valueX, Y, value);
    // The label face must be back before the height is taken, since the label and not the value
    // sets the row's height. PrintDataSheet also relies on this face being left set.
    Surface.SetFace(LabelFace);
    Y = Position(int64_t{Y} + Surface.TextHeight(label) + 5);
}

void TPageLayout::TextBlock(const std::string& heading, const TLines& lines, uint16_t x) {
    CheckCount(lines.size());
    Surface.SetFace(LabelFace);
    Surface.DrawText(x, Y, heading);
    Y = Position(int64_t{Y} + Surface.TextHeight(heading) + 5);
    Surface.SetFace(BodyFace);
    for (const std::string& line : lines) {
        Surface.DrawText(x, Y, line);
        Y = Position(int64_t{Y} + Surface.TextHeight(line) + 5);
    }
}

void TPageLayout::DoubleRule(uint16_t r) {
    const int pageWidth = Surface.PageWidth();
    Surface.SetPen(8, TPenColour::Black);
    Surface.DrawLine(125, r, pageWidth - 110, r);
    Surface.SetPen(8, TPenColour::Grey);
    // The grey rule is shifted 10 pixels right as well as 6 down, so it looks like a shadow of the
    // black one.
    Surface.DrawLine(135, r + 6, pageWidth - 100, r + 6);
    Surface.SetPen(8, TPenColour::Black);
}

uint16_t TPageLayout::ColumnTable(uint16_t x0, uint16_t headingY, const TLines& headings,
                                  const TTableRows& rows) {
    CheckCount(rows.size());
    uint16_t x = x0;
    for (size_t column = 0; column < headings.size(); ++column) {
        const std::string& heading = headings[column];
        Surface.SetFace(ColumnHeadingFace);
        Surface.DrawText(x, headingY, heading);
        // The underscores are measured but never drawn; they make the gap to the next column. If
        // the heading with its underscores takes 300 pixels and the widest cell with its own takes
        // 420, the next column starts 420 further right.
        uint16_t right = Position(int64_t{x} + Surface.TextWidth(heading + "___"));
        uint16_t y = Position(int64_t{headingY} + Surface.TextHeight(heading) + 5);
        Surface.SetFace(BodyFace);
        for (const auto& row : rows) {
            // A row with fewer cells than there are headings throws std::out_of_range; cells
            // beyond the last heading are not printed.
            const std::string& cell = row.at(column);
            Surface.DrawText(x, y, cell);
            right = std::max(right, Position(int64_t{x} + Surface.TextWidth(cell + "__")));
            y = Position(int64_t{y} + Surface.TextHeight(cell + "__") + 5);
        }
        x = right;
    }
    return x;
}

uint16_t TPageLayout::FooterRule(const std::string& creditLine) {
    Surface.SetFace(FooterFace);
    return Position(int64_t{Surface.PageHeight()} - Surface.TextHeight(creditLine) - 200);
}

void TPageLayout::Footer(const std::string& creditLine) {
    const uint16_t rule = FooterRule(creditLine);
    DoubleRule(rule);
    Surface.SetFace(FooterFace);
    Surface.DrawText(SheetLeftMargin, Position(int64_t{rule} + 26), creditLine);
}

TRect TPageLayout::Picture(uint16_t x, uint16_t y, const std::optional<TPictureSize>& picture,
                           int screenPixelsPerInch) {
    if (screenPixelsPerInch <= 0) {
        throw std::range_error("Range check error");
    }
    // The scale is cut to a whole number: 600 dots per inch on a 96 pixel screen gives 6, so a
    // picture 270 wide covers 1620 dots.
    const int64_t scaleX = Surface.DotsPerInchX() / screenPixelsPerInch;
    const int64_t scaleY = Surface.DotsPerInchY() / screenPixelsPerInch;
    const bool shown = picture && picture->Width > 0 && picture->Height > 0;
    // Without a picture an area of 270 by 230 screen pixels is still reserved, so the texts beside
    // and below it keep a place relative to it.
    const int64_t width = shown ? picture->Width : 270;
    const int64_t height = shown ? picture->Height : 230;
    const TRect rect{x, y, Checked32(x + width * scaleX), Checked32(y + height * scaleY)};
    if (shown) {
        Surface.DrawPicture(rect);
    } else {
        Surface.DrawText(x, y, "Picture not Found");
    }
    return rect;
}

void PrintDataSheet(TPrintSurface& surface, const TSheetData& sheet) {
    TPageLayout page(surface);

    surface.SetFace(TitleFace);
    const std::string title = JobTitle(sheet.Name);
    const int titleHeight = surface.TextHeight(title);
    surface.DrawText(SheetLeftMargin, Position(titleHeight), title);
    page.Y = Position(2 * int64_t{titleHeight} + 5);
    // Picture does not move Y, so the text column to its right starts level with its top. The
    // title face is still set here, and the placeholder text would be drawn in it.
    const TRect pictureRect =
        page.Picture(SheetLeftMargin, page.Y, sheet.Picture, sheet.ScreenPixelsPerInch);

    surface.SetFace(LabelFace);
    const uint16_t textX = Position(int64_t{pictureRect.Right} + 155);
    page.LabelRow("Pokémon's Number :", sheet.Number, textX);
    page.TextBlock("Pokémon's Description for Red & Blue:", sheet.DescriptionRB, textX);
    page.Y = Position(int64_t{page.Y} + 5);
    page.TextBlock("Pokémon's Description for Yellow:", sheet.DescriptionY, textX);
    page.Y = Position(int64_t{page.Y} + 5);
    page.LabelRow("Pokémon's Types :", TypesText(sheet.Type1, sheet.Type2), textX);
    page.LabelRow("Pokémon's Height :", sheet.Height, textX);
    page.LabelRow("Pokémon's Weight :", sheet.Weight, textX);
    page.LabelRow("Pokémon's State :", StateText(sheet.Seen, sheet.Caught), textX);

    // Either the text column or the picture may reach further down; the rule goes 10 pixels below
    // the lower of the two.
    const uint16_t firstRule =
        Position(std::max<int64_t>(page.Y, pictureRect.Bottom) + int64_t{10});
    page.DoubleRule(firstRule);

    // Locations: Red and Blue side by side, Yellow alone, Gold and Silver side by side.
    const uint16_t rightColumnX =
        Position(200 + int64_t{surface.TextWidth("Pokémon's Location & Rarity for Yellow:")});
    const auto pair = [&](uint16_t top, const char* leftHeading, const TLines& left,
                          const char* rightHeading, const TLines& right) {
        // Both blocks start from the same top, so Y is set back before the second one. The larger
        // end is returned so that what follows clears the longer list.
        page.Y = top;
        page.TextBlock(leftHeading, left, SheetLeftMargin);
        const uint16_t leftEnd = page.Y;
        page.Y = top;
        page.TextBlock(rightHeading, right, rightColumnX);
        return std::max(leftEnd, page.Y);
    };
    const uint16_t redBlueEnd =
        pair(Position(int64_t{firstRule} + 56), "Pokémon's Location & Rarity for Red:", sheet.Red,
             "Pokémon's Location & Rarity for Blue:", sheet.Blue);
    page.Y = Position(int64_t{redBlueEnd} + 20);
    page.TextBlock("Pokémon's Location & Rarity for Yellow:", sheet.Yellow, SheetLeftMargin);
    const uint16_t goldSilverEnd =
        pair(Position(int64_t{page.Y} + 20), "Pokémon's Location & Rarity for Gold:", sheet.Gold,
             "Pokémon's Location & Rarity for Silver:", sheet.Silver);
    const uint16_t secondRule = Position(int64_t{goldSilverEnd} + 20);
    page.DoubleRule(secondRule);

    const uint16_t attacksTop = Position(int64_t{secondRule} + 56);
    surface.SetFace(LabelFace);
    const std::string attacksHeading = "Pokémon's Attacks:";
    surface.DrawText(SheetLeftMargin, attacksTop, attacksHeading);
    const uint16_t tableRight = page.ColumnTable(
        SheetLeftMargin, Position(int64_t{attacksTop} + surface.TextHeight(attacksHeading) + 5),
        {"R & B", "Yellow", "Name", "Type"}, sheet.Attacks);

    const uint16_t evolutionsX = Position(int64_t{tableRight} + 20);
    // The attacks table did not touch Y; setting it to the table's top puts the evolutions beside
    // the attacks, with the notes under them.
    page.Y = attacksTop;
    page.TextBlock("Pokémon's Evolutions:", sheet.Evolutions, evolutionsX);
    page.Y = Position(int64_t{page.Y} + 20);
    page.TextBlock("Pokémon's Notes:", sheet.Notes, evolutionsX);

    page.Footer(sheet.CreditLine);
}

void PrintMachineSheet(TPrintSurface& surface, const TSheetData& sheet) {
    TPageLayout page(surface);
    const TLines headings = {"No.", "Name", "Type"};

    surface.SetFace(TitleFace);
    const std::string title = "Pokémon Tm's & Hm's Sheet for " + sheet.Name;
    const int titleHeight = surface.TextHeight(title);
    surface.DrawText(SheetLeftMargin, Position(titleHeight), title);
    const uint16_t top = Position(2 * int64_t{titleHeight} + 5);

    // Each heading is measured without its colon; only its height counts.
    const auto table = [&](uint16_t x, const std::string& heading, const TTableRows& rows) {
        surface.SetFace(LabelFace);
        surface.DrawText(x, top, heading + ":");
        const uint16_t headingY = Position(int64_t{top} + surface.TextHeight(heading) + 5);
        return page.ColumnTable(x, headingY, headings, rows);
    };
    // The right edge of the first table decides where the second begins, so the TM table has to be
    // drawn first.
    const uint16_t tmRight = table(SheetLeftMargin, "Pokémon's Tm's", sheet.TMs);
    table(Position(int64_t{tmRight} + 20), "Pokémon's Hm's", sheet.HMs);

    page.Footer(sheet.CreditLine);
}

void PrintSheets(TPrintSurface& surface, const TSheetData& sheet, bool withMachines, int copies,
                 bool collate, TPageRange range) {
    const std::vector<int> order = PrintOrder(withMachines ? 2 : 1, range, copies, collate);
    for (size_t page = 0; page < order.size(); ++page) {
        // A new page is asked for only between two pages, so the surface must already be on its
        // first one. An order of 1, 1, 2, 2 makes three calls, and an empty order draws nothing.
        if (page > 0) {
            surface.NewPage();
        }
        if (order[page] == 1) {
            PrintDataSheet(surface, sheet);
        } else {
            PrintMachineSheet(surface, sheet);
        }
    }
}
