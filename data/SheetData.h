#pragma once

#include <optional>
#include <string>
#include <vector>

// What the printed sheets of one creature hold: the main window gives it, the sheets lay it
// out.

using TLines = std::vector<std::string>;
using TTableRows = std::vector<std::vector<std::string>>;  // rows of cells, left to right

struct TPictureSize {
    int Width = 0;
    int Height = 0;
};

// What the sheets print, as the main window shows it. Texts are UTF-8; the lines of a box are
// its display lines.
struct TSheetData {
    std::string Name;
    std::string Number;
    TLines DescriptionRB;
    TLines DescriptionY;
    std::string Type1;
    std::string Type2;
    std::string Height;
    std::string Weight;
    bool Seen = false;
    bool Caught = false;
    TLines Red, Blue, Yellow, Gold, Silver;
    TTableRows Attacks;  // level in Red and Blue, level in Yellow, name, type
    TLines Evolutions;
    TLines Notes;
    TTableRows TMs;                       // number, name, type; the "Yellow Tm's" row included
    TTableRows HMs;                       // the same, with the "Yellow Hm's" row
    std::optional<TPictureSize> Picture;  // none when no picture is shown
    int ScreenPixelsPerInch = 96;
    std::string CreditLine;  // the footer of both pages
};
