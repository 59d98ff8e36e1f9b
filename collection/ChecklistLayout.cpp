#include "collection/ChecklistLayout.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "data/SheetLayout.h"
#include "data/Utf8.h"

namespace {

[[noreturn]] void TooSmall() {
    throw std::runtime_error("The page is too small for the checklist");
}

// A measure of the layout that must lie on the page.
int OnPage(int64_t value) {
    if (value < 0 || value > std::numeric_limits<int>::max()) {
        throw std::range_error("Range check error");
    }
    return static_cast<int>(value);
}

std::string FooterText(size_t page, size_t pages) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

// One line of a column: a creature's row with the lines of its How, or else a line of text (of
// a place heading, or of the empty checklist's text) in its face.
struct TRow {
    int Column = 0;
    int Y = 0;
    const TChecklistEntry* Entry = nullptr;
    std::vector<std::string> How;
    std::string Text;
    TFace Face;
};

class TChecklistLayout {
  public:
    TChecklistLayout(TPrintSurface& surface, const TChecklist& checklist);

    // Places every row on its page; draws nothing.
    void Plan();
    void Draw(TPageRange range, int copies, bool collate);

    size_t PageCount() const { return Pages.size(); }

  private:
    void Measure();
    void MeasureColumns();
    std::vector<std::string> HeadingLines(const std::string& text);
    std::vector<std::string> HowLines(const TChecklistEntry& entry);
    int RowHeightOf(const std::vector<std::string>& how) const;
    void NextColumn();
    void PlaceHeading(const std::vector<std::string>& lines);
    void DrawPage(size_t page);
    void DrawEntry(int x, int y, const TRow& row);

    TPrintSurface& Surface;
    TPageLayout Page;
    const TChecklist& Checklist;

    // Across the page.
    int Left = SheetLeftMargin;
    int Width = 0;  // from Left to the right margin
    std::vector<std::string> TitleLines;
    int TitleHeight = 0;
    int Rule = 0;  // the double rule under the title
    int ColumnHeadsY = 0;
    int Top = 0;     // of the first row of a column
    int Bottom = 0;  // no row reaches below it
    // The columns, and inside each the places of its parts from the column's left edge.
    int Columns = 1;
    int ColumnWidth = 0;
    int ColumnGap = 0;
    int Box = 0;  // the side of the box to tick
    int NumberX = 0;
    int NameX = 0;
    int RarityX = 0;
    int HowX = 0;
    int HowWidth = 0;
    // The steps from a heading line and from a row to the next line, and a row's height.
    int HeadingStep = 0;
    int RowHeight = 0;
    int RowStep = 0;
    int GroupGap = 0;  // above a heading that does not begin its column

    std::vector<std::vector<TRow>> Pages;
    // Where the next line goes while planning.
    int Column = 0;
    int Y = 0;
};

TChecklistLayout::TChecklistLayout(TPrintSurface& surface, const TChecklist& checklist)
    : Surface(surface), Page(surface), Checklist(checklist) {
    Measure();
}

void TChecklistLayout::Measure() {
    Width = OnPage(int64_t{Surface.PageWidth()} - 2 * SheetLeftMargin);
    if (Width == 0) {
        TooSmall();
    }
    Surface.SetFace(TitleFace);
    TitleLines = WrapText(Surface, Checklist.Title, Width);
    TitleHeight = Surface.TextHeight(Checklist.Title);
    // The title begins a line's height below the top, as on the data sheet.
    Rule = OnPage(int64_t{TitleHeight + 5} * int64_t(TitleLines.size() + 1) + 20);

    Surface.SetFace(LabelFace);
    HeadingStep = Surface.TextHeight("Place") + 5;
    Surface.SetFace(BodyFace);
    RowHeight = Surface.TextHeight("000");
    RowStep = RowHeight + RowHeight / 3;
    GroupGap = RowHeight / 2;
    Box = RowHeight * 3 / 5;

    Surface.SetFace(ColumnHeadingFace);
    ColumnHeadsY = OnPage(int64_t{Rule} + 56);
    Top = OnPage(int64_t{ColumnHeadsY} + Surface.TextHeight("Name") + RowHeight / 2);
    Bottom = OnPage(int64_t{Page.FooterRule(FooterText(1, 1))} - 56);
    if (Bottom <= Top) {
        TooSmall();
    }
    MeasureColumns();
}

void TChecklistLayout::MeasureColumns() {
    Surface.SetFace(ColumnHeadingFace);
    int numbers = Surface.TextWidth("No.");
    int names = Surface.TextWidth("Name");
    int rarities = Surface.TextWidth("Rarity");
    const int howHeading = Surface.TextWidth(Checklist.HowHeading);
    Surface.SetFace(BodyFace);
    int hows = 0;
    for (const TChecklistGroup& group : Checklist.Groups) {
        for (const TChecklistEntry& entry : group.Entries) {
            numbers = std::max(numbers, Surface.TextWidth(entry.Number));
            names = std::max(names, Surface.TextWidth(entry.Name));
            rarities = std::max(rarities, Surface.TextWidth(entry.Rarity));
            hows = std::max(hows, Surface.TextWidth(entry.How));
        }
    }
    const int gap = Surface.TextWidth("M");
    NumberX = OnPage(int64_t{Box} + gap);
    NameX = OnPage(int64_t{NumberX} + numbers + gap);
    RarityX = OnPage(int64_t{NameX} + names + 2 * int64_t{gap});
    HowX = OnPage(int64_t{RarityX} + rarities + 2 * int64_t{gap});
    if (int64_t{HowX} + howHeading > Width) {
        TooSmall();
    }
    ColumnGap = OnPage(4 * int64_t{gap});
    // A How too wide is broken into lines where that keeps two columns side by side, with
    // room for half as much as the rest of the row; else where the page ends.
    const int64_t twoColumns = (int64_t{Width} - ColumnGap) / 2 - HowX;
    const int64_t widest = twoColumns >= HowX / 2 ? twoColumns : int64_t{Width} - HowX;
    HowWidth = static_cast<int>(
        std::clamp<int64_t>(hows, howHeading, std::max<int64_t>(widest, howHeading)));
    const int64_t rowWidth = int64_t{HowX} + HowWidth;
    Columns = static_cast<int>(
        std::max<int64_t>(1, (int64_t{Width} + ColumnGap) / (rowWidth + ColumnGap)));
    ColumnWidth = OnPage((int64_t{Width} - int64_t{Columns - 1} * ColumnGap) / Columns);
}

std::vector<std::string> TChecklistLayout::HeadingLines(const std::string& text) {
    Surface.SetFace(LabelFace);
    std::vector<std::string> lines = WrapText(Surface, text, ColumnWidth);
    // The heading and the row under it must fit in an empty column.
    if (int64_t{Top} + int64_t(lines.size()) * HeadingStep + RowHeight > Bottom) {
        TooSmall();
    }
    return lines;
}

std::vector<std::string> TChecklistLayout::HowLines(const TChecklistEntry& entry) {
    Surface.SetFace(BodyFace);
    std::vector<std::string> lines = WrapText(Surface, entry.How, HowWidth);
    // The row must fit in an empty column.
    if (int64_t{Top} + RowHeightOf(lines) > Bottom) {
        TooSmall();
    }
    return lines;
}

int TChecklistLayout::RowHeightOf(const std::vector<std::string>& how) const {
    return OnPage(int64_t{RowHeight} + int64_t(how.size() - 1) * RowStep);
}

void TChecklistLayout::NextColumn() {
    if (++Column == Columns) {
        Column = 0;
        Pages.emplace_back();
    }
    Y = Top;
}

void TChecklistLayout::PlaceHeading(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        Pages.back().push_back({Column, Y, nullptr, {}, line, LabelFace});
        Y += HeadingStep;
    }
}

void TChecklistLayout::Plan() {
    Pages.assign(1, {});
    Column = 0;
    Y = Top;
    for (const TChecklistGroup& group : Checklist.Groups) {
        if (group.Entries.empty()) {
            continue;
        }
        // A group without a heading goes on without one in the next column.
        const bool headed = !group.Place.empty();
        const std::vector<std::string> heading =
            headed ? HeadingLines(group.Place) : std::vector<std::string>();
        std::vector<std::string> how = HowLines(group.Entries.front());
        if (Y != Top) {
            const int64_t end =
                int64_t{Y} + GroupGap + int64_t(heading.size()) * HeadingStep + RowHeightOf(how);
            if (end > Bottom) {
                NextColumn();
            } else {
                Y += GroupGap;
            }
        }
        PlaceHeading(heading);
        for (const TChecklistEntry& entry : group.Entries) {
            if (&entry != &group.Entries.front()) {
                how = HowLines(entry);
            }
            const int height = RowHeightOf(how);
            if (Y + height > Bottom) {
                NextColumn();
                if (headed) {
                    PlaceHeading(HeadingLines(group.Place + " (continued)"));
                }
                if (Y + height > Bottom) {
                    TooSmall();
                }
            }
            Pages.back().push_back({Column, Y, &entry, std::move(how), {}, {}});
            Y += height - RowHeight + RowStep;
        }
    }
    if (Checklist.Groups.empty()) {
        Surface.SetFace(BodyFace);
        for (const std::string& line : WrapText(Surface, Checklist.EmptyText, Width)) {
            if (Y + RowHeight > Bottom) {
                TooSmall();
            }
            Pages.back().push_back({0, Y, nullptr, {}, line, BodyFace});
            Y += RowStep;
        }
    }
}

void TChecklistLayout::DrawEntry(int x, int y, const TRow& row) {
    const TChecklistEntry& entry = *row.Entry;
    const int top = y + (RowHeight - Box) / 2;
    Surface.SetPen(4, TPenColour::Black);
    Surface.DrawLine(x, top, x + Box, top);
    Surface.DrawLine(x + Box, top, x + Box, top + Box);
    Surface.DrawLine(x + Box, top + Box, x, top + Box);
    Surface.DrawLine(x, top + Box, x, top);
    Surface.SetFace(BodyFace);
    Surface.DrawText(x + NumberX, y, entry.Number);
    Surface.DrawText(x + NameX, y, entry.Name);
    if (!entry.Rarity.empty()) {
        Surface.DrawText(x + RarityX, y, entry.Rarity);
    }
    for (const std::string& line : row.How) {
        if (!line.empty()) {
            Surface.DrawText(x + HowX, y, line);
        }
        y += RowStep;
    }
}

void TChecklistLayout::DrawPage(size_t page) {
    Surface.SetFace(TitleFace);
    int y = TitleHeight;
    for (const std::string& line : TitleLines) {
        Surface.DrawText(Left, y, line);
        y += TitleHeight + 5;
    }
    // Above the footer, the rule lies within 16 bits.
    Page.DoubleRule(static_cast<uint16_t>(Rule));

    const std::vector<TRow>& rows = Pages[page];
    const auto columnX = [this](int column) { return Left + column * (ColumnWidth + ColumnGap); };
    if (!Checklist.Groups.empty()) {
        const int used = rows.empty() ? 0 : rows.back().Column + 1;
        Surface.SetFace(ColumnHeadingFace);
        for (int column = 0; column < used; ++column) {
            const int x = columnX(column);
            Surface.DrawText(x + NumberX, ColumnHeadsY, "No.");
            Surface.DrawText(x + NameX, ColumnHeadsY, "Name");
            Surface.DrawText(x + RarityX, ColumnHeadsY, "Rarity");
            Surface.DrawText(x + HowX, ColumnHeadsY, Checklist.HowHeading);
        }
    }
    for (const TRow& row : rows) {
        if (row.Entry) {
            DrawEntry(columnX(row.Column), row.Y, row);
        } else {
            Surface.SetFace(row.Face);
            Surface.DrawText(columnX(row.Column), row.Y, row.Text);
        }
    }
    Page.Footer(FooterText(page + 1, Pages.size()));
}

void TChecklistLayout::Draw(TPageRange range, int copies, bool collate) {
    const std::vector<int> order = PrintOrder(int(Pages.size()), range, copies, collate);
    for (size_t page = 0; page < order.size(); ++page) {
        if (page > 0) {
            Surface.NewPage();
        }
        DrawPage(size_t(order[page] - 1));
    }
}

}  // namespace

std::vector<std::string> WrapText(TPrintSurface& surface, const std::string& text, int width) {
    const auto fits = [&](const std::string& part) { return surface.TextWidth(part) <= width; };
    std::vector<std::string> lines;
    std::string line;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        const size_t end = std::min(text.find(' ', pos), text.size());
        std::string word = text.substr(pos, end - pos);
        pos = end;
        std::string joined = line.empty() ? word : line + ' ' + word;
        if (fits(joined)) {
            line = std::move(joined);
            continue;
        }
        if (!line.empty()) {
            lines.push_back(std::move(line));
        }
        // A word too wide for a line of its own is cut between its characters.
        while (!fits(word)) {
            size_t cut = 0;
            for (size_t next = Utf8CharAt(word, 0).Size; fits(word.substr(0, next));
                 next += Utf8CharAt(word, next).Size) {
                cut = next;
            }
            if (cut == 0) {
                TooSmall();
            }
            lines.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        line = std::move(word);
    }
    if (!line.empty() || lines.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

int PrintChecklistPages(TPrintSurface& surface, const TChecklist& checklist, TPageRange range,
                        int copies, bool collate) {
    TChecklistLayout layout(surface, checklist);
    layout.Plan();
    layout.Draw(range, copies, collate);
    return static_cast<int>(layout.PageCount());
}
