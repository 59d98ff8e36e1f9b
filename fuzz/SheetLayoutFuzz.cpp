// The printed sheets: a creature's texts, its picture's size, the printer's page and
// resolution and the sizes the printer measures texts at are drawn on a surface that records
// what is drawn. A second reading of the sheet layout, written here with 64-bit arithmetic,
// tells what must be drawn and where: the layout draws exactly that, or, where a position
// leaves 0 to 65535, a source holds more than 255 lines or the picture leaves 32 bits, it stops
// there with its range or overflow error. Nothing is drawn at a position that wrapped round,
// and the footer and the rules lie within the page.
//
// The input: 15 bytes of page, picture and measures (ReadSettings), then lines of text; a line
// holding only a form feed ends one source of the sheet and begins the next (ReadSheet).
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "data/SheetLayout.h"
#include "fuzz/FuzzCheck.h"

namespace {

struct TSettings {
    int PageWidth = 0;
    int PageHeight = 0;
    int DpiX = 0;
    int DpiY = 0;
    int WidthPer16 = 0;        // a character is points × WidthPer16 / 16 wide
    int HeightPer8 = 0;        // a line is points × HeightPer8 / 8 high
    bool EmptyIsFlat = false;  // an empty text measures 0 high, else a line high
    bool BoldIsWider = false;  // a bold character is a pixel wider
    bool WithMachines = false;
    bool Collate = false;
    int Copies = 1;
};

// What is drawn, in order.
struct TTextDrawn {
    int X, Y;
    std::string Text;
    TFace Face;
    friend bool operator==(const TTextDrawn&, const TTextDrawn&) = default;
};
struct TLineDrawn {
    int X1, Y1, X2, Y2, Width;
    TPenColour Colour;
    friend bool operator==(const TLineDrawn&, const TLineDrawn&) = default;
};
struct TNewPage {
    friend bool operator==(const TNewPage&, const TNewPage&) = default;
};
using TDrawn = std::variant<TTextDrawn, TLineDrawn, TRect, TNewPage>;

struct TMeasures {
    const TSettings& Settings;
    int Width(const TFace& face, const std::string& text) const {
        const int perCharacter =
            face.Points * Settings.WidthPer16 / 16 + (face.Bold && Settings.BoldIsWider ? 1 : 0);
        return static_cast<int>(text.size()) * perCharacter;
    }
    int Height(const TFace& face, const std::string& text) const {
        return text.empty() && Settings.EmptyIsFlat ? 0 : face.Points * Settings.HeightPer8 / 8;
    }
};

class RecordingSurface : public TPrintSurface {
  public:
    explicit RecordingSurface(const TSettings& settings) : Settings(settings) {}

    int PageWidth() const override { return Settings.PageWidth; }
    int PageHeight() const override { return Settings.PageHeight; }
    int DotsPerInchX() const override { return Settings.DpiX; }
    int DotsPerInchY() const override { return Settings.DpiY; }
    void SetFace(const TFace& face) override { Face = face; }
    int TextWidth(const std::string& text) override { return Measures.Width(Face, text); }
    int TextHeight(const std::string& text) override { return Measures.Height(Face, text); }
    void DrawText(int x, int y, const std::string& text) override {
        Drawn.push_back(TTextDrawn{x, y, text, Face});
    }
    void SetPen(int width, TPenColour colour) override {
        PenWidth = width;
        PenColour = colour;
    }
    void DrawLine(int x1, int y1, int x2, int y2) override {
        Drawn.push_back(TLineDrawn{x1, y1, x2, y2, PenWidth, PenColour});
    }
    void DrawPicture(const TRect& rect) override { Drawn.push_back(rect); }
    void NewPage() override { Drawn.push_back(TNewPage{}); }

    std::vector<TDrawn> Drawn;

  private:
    const TSettings& Settings;
    TMeasures Measures{Settings};
    TFace Face;
    int PenWidth = 1;
    TPenColour PenColour = TPenColour::Black;
};

// The end of a printout that the layout stops: the error it stops with.
struct TStop {
    const char* What;
};

// The sheets as this target reads the layout: every position is worked out in 64 bits and
// checked where the layout keeps it.
class ExpectedSheets {
  public:
    ExpectedSheets(const TSettings& settings, const TSheetData& sheet)
        : Settings(settings), Sheet(sheet) {}

    std::vector<TDrawn> Drawn;

    // The pages in the order the copies come out; throws TStop where the layout stops.
    void Pages() {
        std::vector<char> machineSheets;  // one per page: whether it is the machines sheet
        for (int copy = 0; copy < Settings.Copies; ++copy) {
            machineSheets.push_back(false);
            if (Settings.WithMachines) {
                machineSheets.push_back(true);
            }
        }
        if (!Settings.Collate) {
            std::stable_partition(machineSheets.begin(), machineSheets.end(),
                                  [](char machines) { return !machines; });
        }
        for (size_t page = 0; page < machineSheets.size(); ++page) {
            if (page > 0) {
                Drawn.push_back(TNewPage{});
            }
            if (machineSheets[page]) {
                MachineSheet();
            } else {
                DataSheet();
            }
        }
    }

  private:
    static int64_t Kept(int64_t position) {
        if (position < 0 || position > 65535) {
            throw TStop{"Range check error"};
        }
        return position;
    }
    static void Counted(size_t count) {
        if (count > 255) {
            throw TStop{"Range check error"};
        }
    }
    void Text(int64_t x, int64_t y, const std::string& text, const TFace& face) {
        Drawn.push_back(TTextDrawn{static_cast<int>(x), static_cast<int>(y), text, face});
    }
    int64_t W(const TFace& face, const std::string& text) const {
        return Measures.Width(face, text);
    }
    int64_t H(const TFace& face, const std::string& text) const {
        return Measures.Height(face, text);
    }

    void Rule(int64_t r) {
        const int width = Settings.PageWidth;
        Drawn.push_back(TLineDrawn{125, int(r), width - 110, int(r), 8, TPenColour::Black});
        Drawn.push_back(TLineDrawn{135, int(r + 6), width - 100, int(r + 6), 8, TPenColour::Grey});
    }

    // A heading and its lines from y down; gives where the next thing may start.
    int64_t Block(const std::string& heading, const TLines& lines, int64_t x, int64_t y) {
        Counted(lines.size());
        Text(x, y, heading, LabelFace);
        y = Kept(y + H(LabelFace, heading) + 5);
        for (const std::string& line : lines) {
            Text(x, y, line, BodyFace);
            y = Kept(y + H(BodyFace, line) + 5);
        }
        return y;
    }

    int64_t Row(const std::string& label, const std::string& value, int64_t x, int64_t y) {
        Text(x, y, label, LabelFace);
        Text(Kept(x + W(LabelFace, label) + 5), y, value, BodyFace);
        return Kept(y + H(LabelFace, label) + 5);
    }

    // Columns side by side; gives the right edge of the last.
    int64_t Table(int64_t x, int64_t top, const TLines& headings, const TTableRows& rows) {
        Counted(rows.size());
        for (size_t column = 0; column < headings.size(); ++column) {
            Text(x, top, headings[column], ColumnHeadingFace);
            int64_t right = Kept(x + W(ColumnHeadingFace, headings[column] + "___"));
            int64_t y = Kept(top + H(ColumnHeadingFace, headings[column]) + 5);
            for (const auto& row : rows) {
                Text(x, y, row[column], BodyFace);
                right = std::max(right, Kept(x + W(BodyFace, row[column] + "__")));
                y = Kept(y + H(BodyFace, row[column] + "__") + 5);
            }
            x = right;
        }
        return x;
    }

    void Footer() {
        const int64_t rule =
            Kept(int64_t{Settings.PageHeight} - H(FooterFace, Sheet.CreditLine) - 200);
        Rule(rule);
        Text(150, Kept(rule + 26), Sheet.CreditLine, FooterFace);
    }

    void DataSheet() {
        const std::string title = "Pokémon Data Sheet for " + Sheet.Name;
        const int64_t titleHeight = H(TitleFace, title);
        Text(150, Kept(titleHeight), title, TitleFace);
        const int64_t top = Kept(2 * titleHeight + 5);

        if (Sheet.ScreenPixelsPerInch <= 0) {
            throw TStop{"Range check error"};
        }
        const bool shown = Sheet.Picture && Sheet.Picture->Width > 0 && Sheet.Picture->Height > 0;
        const int64_t right = 150 + (shown ? Sheet.Picture->Width : 270) *
                                        int64_t{Settings.DpiX / Sheet.ScreenPixelsPerInch};
        const int64_t bottom = top + (shown ? Sheet.Picture->Height : 230) *
                                         int64_t{Settings.DpiY / Sheet.ScreenPixelsPerInch};
        if (right > std::numeric_limits<int32_t>::max() ||
            bottom > std::numeric_limits<int32_t>::max()) {
            throw TStop{"Integer overflow"};
        }
        if (shown) {
            Drawn.push_back(TRect{150, int32_t(top), int32_t(right), int32_t(bottom)});
        } else {
            Text(150, top, "Picture not Found", TitleFace);
        }

        const int64_t x = Kept(right + 155);
        int64_t y = Row("Pokémon's Number :", Sheet.Number, x, top);
        y = Kept(Block("Pokémon's Description for Red & Blue:", Sheet.DescriptionRB, x, y) + 5);
        y = Kept(Block("Pokémon's Description for Yellow:", Sheet.DescriptionY, x, y) + 5);
        const std::string types =
            Sheet.Type2 == "None" ? Sheet.Type1 : Sheet.Type1 + " and " + Sheet.Type2;
        y = Row("Pokémon's Types :", types, x, y);
        y = Row("Pokémon's Height :", Sheet.Height, x, y);
        y = Row("Pokémon's Weight :", Sheet.Weight, x, y);
        const std::string state = Sheet.Caught ? "Pokémon's Caught"
                                  : Sheet.Seen ? "Pokémon's Seen"
                                               : "Not Seen or Caught";
        y = Row("Pokémon's State :", state, x, y);
        const int64_t firstRule = Kept(std::max(y, bottom) + 10);
        Rule(firstRule);

        const int64_t x2 = Kept(200 + W(LabelFace, "Pokémon's Location & Rarity for Yellow:"));
        const std::string heading = "Pokémon's Location & Rarity for ";
        const int64_t redTop = Kept(firstRule + 56);
        const int64_t redEnd = Block(heading + "Red:", Sheet.Red, 150, redTop);
        const int64_t blueEnd = Block(heading + "Blue:", Sheet.Blue, x2, redTop);
        const int64_t yellowTop = Kept(std::max(redEnd, blueEnd) + 20);
        const int64_t goldTop = Kept(Block(heading + "Yellow:", Sheet.Yellow, 150, yellowTop) + 20);
        const int64_t goldEnd = Block(heading + "Gold:", Sheet.Gold, 150, goldTop);
        const int64_t silverEnd = Block(heading + "Silver:", Sheet.Silver, x2, goldTop);
        const int64_t secondRule = Kept(std::max(goldEnd, silverEnd) + 20);
        Rule(secondRule);

        const int64_t attacksTop = Kept(secondRule + 56);
        Text(150, attacksTop, "Pokémon's Attacks:", LabelFace);
        const int64_t tableRight =
            Table(150, Kept(attacksTop + H(LabelFace, "Pokémon's Attacks:") + 5),
                  {"R & B", "Yellow", "Name", "Type"}, Sheet.Attacks);
        const int64_t evolutionsX = Kept(tableRight + 20);
        const int64_t evolutionsEnd =
            Block("Pokémon's Evolutions:", Sheet.Evolutions, evolutionsX, attacksTop);
        Block("Pokémon's Notes:", Sheet.Notes, evolutionsX, Kept(evolutionsEnd + 20));
        Footer();
    }

    void MachineSheet() {
        const std::string title = "Pokémon Tm's & Hm's Sheet for " + Sheet.Name;
        const int64_t titleHeight = H(TitleFace, title);
        Text(150, Kept(titleHeight), title, TitleFace);
        const int64_t top = Kept(2 * titleHeight + 5);
        const auto table = [&](int64_t x, const std::string& heading, const TTableRows& rows) {
            Text(x, top, heading + ":", LabelFace);
            return Table(x, Kept(top + H(LabelFace, heading) + 5), {"No.", "Name", "Type"}, rows);
        };
        const int64_t tmRight = table(150, "Pokémon's Tm's", Sheet.TMs);
        table(Kept(tmRight + 20), "Pokémon's Hm's", Sheet.HMs);
        Footer();
    }

    const TSettings& Settings;
    const TSheetData& Sheet;
    TMeasures Measures{Settings};
};

uint8_t At(std::string_view input, size_t i) {
    return i < input.size() ? static_cast<uint8_t>(input[i]) : 0;
}

constexpr size_t SettingsSize = 15;

TSettings ReadSettings(std::string_view input, TSheetData& sheet) {
    TSettings settings;
    settings.PageWidth = 2 * (At(input, 0) | At(input, 1) << 8);
    settings.PageHeight = 2 * (At(input, 2) | At(input, 3) << 8);
    settings.DpiX = 25 * (1 + At(input, 4));
    settings.DpiY = 25 * (1 + At(input, 5));
    sheet.ScreenPixelsPerInch = At(input, 6);
    if (At(input, 7) & 1) {  // a picture, of at most the sides the program decodes
        sheet.Picture = TPictureSize{(At(input, 8) | At(input, 9) << 8) % 2049,
                                     (At(input, 10) | At(input, 11) << 8) % 2049};
    }
    settings.WidthPer16 = At(input, 12);
    settings.HeightPer8 = 1 + At(input, 13);
    const uint8_t flags = At(input, 14);
    settings.EmptyIsFlat = flags & 1;
    settings.BoldIsWider = flags & 2;
    sheet.Seen = flags & 4;
    sheet.Caught = flags & 8;
    settings.WithMachines = flags & 16;
    settings.Collate = flags & 32;
    settings.Copies = 1 + (flags >> 6) % 3;
    return settings;
}

// The sources in order: name, number, first and second type, height, weight and credit line
// (their first line each), then the lines of the descriptions for Red and Blue and for
// Yellow, the locations for Red, Blue, Yellow, Gold and Silver, the evolutions and the notes,
// then the rows of the attacks, the TMs and the HMs, with their cells parted by tabs.
void ReadSheet(std::string_view text, TSheetData& sheet) {
    std::vector<TLines> sources(1);
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line == "\f") {
            sources.emplace_back();
        } else {
            sources.back().emplace_back(line);
        }
    }
    sources.resize(19);
    std::string* texts[] = {&sheet.Name,   &sheet.Number, &sheet.Type1,     &sheet.Type2,
                            &sheet.Height, &sheet.Weight, &sheet.CreditLine};
    size_t source = 0;
    for (std::string* one : texts) {
        const TLines& lines = sources[source++];
        *one = lines.empty() ? std::string() : lines.front();
    }
    for (TLines* lines :
         {&sheet.DescriptionRB, &sheet.DescriptionY, &sheet.Red, &sheet.Blue, &sheet.Yellow,
          &sheet.Gold, &sheet.Silver, &sheet.Evolutions, &sheet.Notes}) {
        *lines = sources[source++];
    }
    for (const auto& [rows, cells] :
         {std::pair{&sheet.Attacks, 4}, std::pair{&sheet.TMs, 3}, std::pair{&sheet.HMs, 3}}) {
        for (const std::string& line : sources[source]) {
            std::vector<std::string> row;
            std::string_view rest = line;
            for (int cell = 0; cell < cells; ++cell) {
                const size_t end = std::min(rest.find('\t'), rest.size());
                row.emplace_back(rest.substr(0, end));
                rest.remove_prefix(std::min(end + 1, rest.size()));
            }
            rows->push_back(row);
        }
        ++source;
    }
}

// The footer lies within the page, and every rule spans the page inside its margins.
void CheckWithinPage(const std::vector<TDrawn>& drawn, const TSettings& settings) {
    for (const TDrawn& one : drawn) {
        if (const auto* text = std::get_if<TTextDrawn>(&one); text && text->Face == FooterFace) {
            Require(text->Y >= 0 && text->Y + TMeasures{settings}.Height(FooterFace, text->Text) <=
                                        settings.PageHeight,
                    "the footer lies within the page");
        }
        if (const auto* line = std::get_if<TLineDrawn>(&one); line && settings.PageWidth >= 235) {
            Require(line->X1 >= 0 && line->X2 <= settings.PageWidth && line->Y1 == line->Y2 &&
                        line->Y1 >= 0,
                    "a rule lies across the page");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = AsText(data, size);
    TSheetData sheet;
    const TSettings settings = ReadSettings(input, sheet);
    ReadSheet(input.substr(std::min(size, SettingsSize)), sheet);

    ExpectedSheets expected(settings, sheet);
    const char* expectedStop = nullptr;
    try {
        expected.Pages();
    } catch (const TStop& stop) {
        expectedStop = stop.What;
    }

    RecordingSurface surface(settings);
    const char* stop = nullptr;
    std::string what;
    try {
        PrintSheets(surface, sheet, settings.WithMachines, settings.Copies, settings.Collate);
    } catch (const std::range_error& error) {
        stop = "Range check error";
        what = error.what();
    } catch (const std::overflow_error& error) {
        stop = "Integer overflow";
        what = error.what();
    }
    Require(!stop || what == stop, "an error says what went out of range");
    Require((stop == nullptr) == (expectedStop == nullptr) &&
                (!stop || std::strcmp(stop, expectedStop) == 0),
            "the layout stops exactly where a position, a count or the picture is out of range");
    Require(surface.Drawn.size() <= expected.Drawn.size() &&
                std::equal(surface.Drawn.begin(), surface.Drawn.end(), expected.Drawn.begin()),
            "everything is drawn where the layout's rules put it");
    Require(stop || surface.Drawn.size() == expected.Drawn.size(),
            "a printout that ends well draws everything");
    CheckWithinPage(surface.Drawn, settings);
    return 0;
}
