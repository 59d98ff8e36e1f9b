#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/PrintOrder.h"
#include "data/PrintSurface.h"
#include "data/SheetData.h"

// The data sheet and the machines sheet of one creature, laid out on a TPrintSurface.
//
// Every position the layout keeps (the running y, row tops, column x positions) is a 16-bit
// value from 0 to 65535, and a box, table or list holds at most 255 lines, rows or entries;
// anything beyond throws std::range_error("Range check error"), and a picture rectangle beyond
// 32 bits throws std::overflow_error("Integer overflow"). Such an error ends the printout.

// Where the texts of a sheet begin, in printer pixels from the left edge of the printable area.
inline constexpr uint16_t SheetLeftMargin = 150;

// "Grass and Poison", or the first type alone when the second is "None".
std::string TypesText(const std::string& type1, const std::string& type2);

// "Pokémon's Caught", "Pokémon's Seen" or "Not Seen or Caught"; caught wins over seen.
std::string StateText(bool seen, bool caught);

// The building blocks shared by both sheets. Y is the running vertical position.
class TPageLayout {
  public:
    explicit TPageLayout(TPrintSurface& surface) : Surface(surface) {}

    uint16_t Y = 0;

    // Label in the label face, value in the body face 5 pixels to its right; Y moves down.
    void LabelRow(const std::string& label, const std::string& value, uint16_t x);
    // Heading in the label face, then each line in the body face; Y moves below the last.
    void TextBlock(const std::string& heading, const TLines& lines, uint16_t x);
    // A black rule at r with a grey one 6 pixels below it, across the page.
    void DoubleRule(uint16_t r);
    // Columns side by side from x0 with their headings at headingY; each column is as wide as
    // its heading plus "___" or its widest cell plus "__". Gives the table's right edge.
    uint16_t ColumnTable(uint16_t x0, uint16_t headingY, const TLines& headings,
                         const TTableRows& rows);
    // The double rule and the credit line, placed from the bottom of the page.
    void Footer(const std::string& creditLine);
    // Where Footer draws its first rule: what lies above it is clear of the footer.
    uint16_t FooterRule(const std::string& creditLine);
    // The picture at its own size times the printer-to-screen scale, or the placeholder text
    // in the current face. Gives the area it covers.
    TRect Picture(uint16_t x, uint16_t y, const std::optional<TPictureSize>& picture,
                  int screenPixelsPerInch);

  private:
    TPrintSurface& Surface;
};

// Page 1: the data sheet.
void PrintDataSheet(TPrintSurface& surface, const TSheetData& sheet);
// Page 2: the machines sheet, with the TM and HM tables side by side.
void PrintMachineSheet(TPrintSurface& surface, const TSheetData& sheet);

// The data sheet (page 1), then on a new page the machines sheet (page 2) when it is asked
// for, each only when it lies in the range; as many copies as asked for, each on pages of its
// own. Collated copies follow each other whole; otherwise every copy of the data sheet comes
// first, then every copy of the machines sheet. A range without any of the pages prints
// nothing.
void PrintSheets(TPrintSurface& surface, const TSheetData& sheet, bool withMachines, int copies = 1,
                 bool collate = true, TPageRange range = {});

// The job title that names the print in the queue.
std::string JobTitle(const std::string& name);
