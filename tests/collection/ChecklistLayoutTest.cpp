/*
 * Prints checklists onto a surface that records the texts and lines drawn on it, and checks the
 * layout from that record. Read puts the texts into reading order and sorts them by face into
 * titles, headings, rows and footers, which the tests compare with the list they printed. A text
 * is as wide as its bytes times the points of its face and five times the points high, so body
 * text takes ten units a byte. The tests set the paper's width and height to bring about several
 * columns, page breaks or an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "RecordingSurface.h"
#include "collection/ChecklistLayout.h"
#include "tests/collection/ChecklistFixture.h"

namespace {

// Heights of the recording surface's faces.
constexpr int BodyHeight = 50;
constexpr int FooterHeight = 30;

// A surface that takes one column of the checklist, as a narrow paper would.
RecordingSurface OneColumnSurface() {
    RecordingSurface surface;
    surface.Width = 700;
    return surface;
}

// What a printed checklist shows, read back from the surface by where things lie.
struct Printed {
    struct Row {
        int Page = 0;
        std::string Heading;  // the place heading above the row, without "(continued)"
        std::string Number, Name, Rarity, How;  // the How's lines joined by spaces
    };
    std::vector<std::string> Titles;     // of each page, its lines joined by spaces
    std::vector<std::string> Footers;    // of each page
    std::vector<std::string> Headings;   // each heading line in reading order
    std::vector<Row> Rows;               // in reading order
    std::vector<std::string> BodyTexts;  // body texts that are no part of a row
    std::map<int, int> FooterRules;      // the top of the footer of each page
};

Printed Read(const RecordingSurface& surface) {
    using Text = RecordingSurface::Text;
    Printed printed;
    // The columns' left edges are where the boxes to tick begin: the side of a box drawn last,
    // upwards.
    std::set<int> lefts;
    for (const RecordingSurface::Line& line : surface.Lines) {
        if (line.Width == 4 && line.X1 == line.X2 && line.Y1 > line.Y2) {
            lefts.insert(line.X1);
        }
    }
    for (const Text& text : surface.Texts) {
        if (text.Face == LabelFace) {
            lefts.insert(text.X);
        }
    }
    // The left edge of the column that x lies in: the greatest edge not beyond it, or -1 when x is
    // left of them all. With edges 0 and 800, 750 gives 0 and 800 gives 800.
    const auto column = [&lefts](int x) {
        const auto after = lefts.upper_bound(x);
        return after == lefts.begin() ? -1 : *std::prev(after);
    };
    // Where the rarity and the How begin in a column, from the column heads.
    int rarityX = 0;
    // Stays 0 when no column head names the How, and then no text below is taken for a further
    // line of one.
    int howX = 0;
    for (const Text& text : surface.Texts) {
        if (text.Face == ColumnHeadingFace && text.Page == 0 && column(text.X) == *lefts.begin()) {
            if (text.Value == "Rarity") {
                rarityX = text.X - *lefts.begin();
            } else if (text.Value == "How" || text.Value == "Where or how") {
                howX = text.X - *lefts.begin();
            }
        }
    }
    std::vector<Text> texts = surface.Texts;
    // Reading order, down one column before the next begins. The loop below relies on it: the
    // parts of a row must be neighbours, from left to right.
    std::stable_sort(texts.begin(), texts.end(), [&](const Text& a, const Text& b) {
        return std::tuple(a.Page, column(a.X), a.Y, a.X) <
               std::tuple(b.Page, column(b.X), b.Y, b.X);
    });
    std::string heading;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Text& text = texts[i];
        if (text.Face == TitleFace) {
            // The first title text of a page opens the page's entry, and further ones are lines of
            // the same title. This works only while each page before it has a title, as the
            // entry's index is the page.
            if (printed.Titles.size() == size_t(text.Page)) {
                printed.Titles.push_back(text.Value);
            } else {
                printed.Titles.back() += " " + text.Value;
            }
        } else if (text.Face == FooterFace) {
            printed.Footers.push_back(text.Value);
        } else if (text.Face == LabelFace) {
            printed.Headings.push_back(text.Value);
            // Without the suffix, find gives npos and substr keeps the whole heading. The heading
            // then holds for the rows that follow, also in the next column or on the next page,
            // until another one is read.
            heading = text.Value.substr(0, text.Value.find(" (continued)"));
        } else if (text.Face == BodyFace) {
            const auto sameRow = [&](size_t j) {
                return j < texts.size() && texts[j].Face == BodyFace &&
                       texts[j].Page == text.Page && texts[j].Y == text.Y &&
                       column(texts[j].X) == column(text.X);
            };
            const bool number =
                text.Value.size() == 3 && std::all_of(text.Value.begin(), text.Value.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
            // A further line of a long How has no number and stands where the How begins, so it is
            // added to the last row read, provided that row is on the same page.
            const bool howLine = !printed.Rows.empty() && howX > 0 &&
                                 text.X - column(text.X) == howX &&
                                 printed.Rows.back().Page == text.Page;
            if (!number && howLine) {
                printed.Rows.back().How += " " + text.Value;
                continue;
            }
            // What is neither a row nor part of one ends up here, such as the sentence printed for
            // an empty list, or a number with nothing beside it.
            if (!number || !sameRow(i + 1)) {
                printed.BodyTexts.push_back(text.Value);
                continue;
            }
            // The name is the next text because the parts of a row are sorted by X. The increment
            // below steps over it.
            Printed::Row row{text.Page, heading, text.Value, texts[i + 1].Value, {}, {}};
            ++i;
            // A row may lack its rarity, so a part is told by its distance from the column's edge
            // and not by its place in the sequence.
            while (sameRow(i + 1)) {
                const Text& part = texts[++i];
                (part.X - column(part.X) == rarityX ? row.Rarity : row.How) = part.Value;
            }
            printed.Rows.push_back(row);
        }
    }
    // A page has two double rules: under the title and atop the footer.
    for (const RecordingSurface::Line& line : surface.Lines) {
        // The footer's rule lies lower on the page and so has the greater Y. A page's entry starts
        // at 0 when it is first used.
        if (line.Width == 8 && line.Colour == TPenColour::Black) {
            printed.FooterRules[line.Page] = std::max(printed.FooterRules[line.Page], line.Y1);
        }
    }
    return printed;
}

// A page start is expected for each page after the first, hence one less than the number of pages.
Printed PrintedOn(RecordingSurface& surface, const TChecklist& checklist, int pages) {
    EXPECT_EQ(PrintChecklistPages(surface, checklist), pages);
    EXPECT_EQ(surface.PageStarts.size(), size_t(pages - 1));
    return Read(surface);
}

// Every text of the surface lies inside the page, and all but the footer keep half a row's
// height clear of the footer's rule.
void ExpectInsideThePage(const RecordingSurface& surface, const Printed& printed) {
    for (const RecordingSurface::Text& text : surface.Texts) {
        SCOPED_TRACE(text.Value);
        const int width = int(text.Value.size()) * text.Face.Points;
        EXPECT_GE(text.X, 0);
        EXPECT_LE(text.X + width, surface.Width);
        EXPECT_GE(text.Y, 0);
        EXPECT_LE(text.Y + 5 * text.Face.Points, surface.Height);
        if (text.Face != FooterFace) {
            // For a page without a double rule, at throws and the test fails.
            EXPECT_LE(text.Y + 5 * text.Face.Points + BodyHeight / 2,
                      printed.FooterRules.at(text.Page));
        }
    }
    for (const RecordingSurface::Line& line : surface.Lines) {
        for (const int x : {line.X1, line.X2}) {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, surface.Width);
        }
        for (const int y : {line.Y1, line.Y2}) {
            EXPECT_GE(y, 0);
            EXPECT_LE(y, surface.Height);
        }
    }
}

std::vector<std::string> FootersOf(int pages) {
    std::vector<std::string> footers;
    for (int page = 1; page <= pages; ++page) {
        footers.push_back("Page " + std::to_string(page) + " of " + std::to_string(pages));
    }
    return footers;
}

// The boxes to tick: four thin lines for each.
size_t BoxLines(const RecordingSurface& surface) {
    return size_t(std::count_if(surface.Lines.begin(), surface.Lines.end(),
                                [](const auto& line) { return line.Width == 4; }));
}

// Six creatures in three places, entered out of order. Rattata and Pikachu are caught, so four are
// left: one in Cerulean Cave, two on Route 01 and one in Viridian Forest.
TChecklist SmallChecklist() {
    return ChecklistOf(CollectionOf({
                           RedCreature(16, "Pidgey", "Route 01", 'M', true),
                           RedCreature(19, "Rattata", "Route 01", 'C', false, true),
                           RedCreature(10, "Caterpie", "Viridian Forest", 'C'),
                           RedCreature(25, "Pikachu", "Viridian Forest", 'R', true, true),
                           RedCreature(21, "Spearow", "Route 01", ' '),
                           RedCreature(150, "Mewtwo", "Cerulean Cave", '1'),
                       }),
                       ByPlace(TGame::Red));
}

// The expected rows go by the name of the place and, inside a place, by number, whatever order the
// creatures were entered in. Spearow's blank rarity prints nothing, so Read leaves it empty. Both
// widths must read the same.
TEST(ChecklistLayout, ListsEveryCreatureStillToCatchOnceUnderItsPlace) {
    for (const int width : {700, 4792}) {  // one column, several side by side
        SCOPED_TRACE(width);
        RecordingSurface surface;
        surface.Width = width;
        const Printed printed = PrintedOn(surface, SmallChecklist(), 1);
        EXPECT_EQ(printed.Titles, (std::vector<std::string>{"Still to catch in Red: 4 of 6"}));
        EXPECT_EQ(printed.Headings,
                  (std::vector<std::string>{"Cerulean Cave", "Route 01", "Viridian Forest"}));
        const std::vector<std::tuple<std::string, std::string, std::string, std::string>> expected =
            {
                {"Cerulean Cave", "150", "Mewtwo", "Only 1"},
                {"Route 01", "016", "Pidgey", "Many"},
                {"Route 01", "021", "Spearow", ""},
                {"Viridian Forest", "010", "Caterpie", "Common"},
            };
        std::vector<std::tuple<std::string, std::string, std::string, std::string>> rows;
        for (const Printed::Row& row : printed.Rows) {
            rows.emplace_back(row.Heading, row.Number, row.Name, row.Rarity);
        }
        EXPECT_EQ(rows, expected);
        EXPECT_TRUE(printed.BodyTexts.empty());
        EXPECT_EQ(BoxLines(surface), 4 * expected.size());
        EXPECT_EQ(printed.Footers, FootersOf(1));
        ExpectInsideThePage(surface, printed);
    }
}

// The same 250 creatures must take more narrow pages than wide ones. They fill ten places of 25,
// and headings at more than one X show that columns stand beside each other.
TEST(ChecklistLayout, ColumnsStandSideBySideWhenThePageIsWideEnough) {
    RecordingSurface narrow = OneColumnSurface();
    RecordingSurface wide;
    wide.Width = 4792;
    const TChecklist checklist = ChecklistOf(ManyRedCreatures(250), ByPlace(TGame::Red));
    const int narrowPages = PrintChecklistPages(narrow, checklist);
    const int widePages = PrintChecklistPages(wide, checklist);
    EXPECT_GT(narrowPages, widePages);
    std::set<int> lefts;
    for (const auto& text : wide.Texts) {
        if (text.Face == LabelFace) {
            lefts.insert(text.X);
        }
    }
    EXPECT_GT(lefts.size(), 1u);
    ExpectInsideThePage(wide, Read(wide));
}

// A place of 25 creatures is longer than a page of some ten rows, so places have to go on over a
// page break.
TEST(ChecklistLayout, BreaksThePageWhenItIsFull) {
    RecordingSurface surface = OneColumnSurface();
    surface.Height = 1200;  // room for some ten rows
    const TChecklist checklist = ChecklistOf(ManyRedCreatures(60), ByPlace(TGame::Red));
    const int pages = PrintChecklistPages(surface, checklist);
    ASSERT_GT(pages, 3);
    const Printed printed = Read(surface);
    ASSERT_EQ(printed.Rows.size(), 60u);
    EXPECT_EQ(printed.Titles, std::vector<std::string>(size_t(pages), checklist.Title));
    EXPECT_EQ(printed.Footers, FootersOf(pages));
    ExpectInsideThePage(surface, printed);
    // Each page but the last is full: less than four rows' room is left under its last row.
    std::map<int, int> lastRowY;
    std::map<int, std::vector<std::string>> headingsOf;
    for (const auto& text : surface.Texts) {
        if (text.Face == BodyFace) {
            lastRowY[text.Page] = std::max(lastRowY[text.Page], text.Y);
        } else if (text.Face == LabelFace) {
            headingsOf[text.Page].push_back(text.Value);
        }
    }
    // The step is measured from the printout: 001 and 002 stand one below the other in Place A. A
    // step smaller than the text's height would make rows overlap.
    const int rowStep = surface.Find("002").Y - surface.Find("001").Y;
    ASSERT_GE(rowStep, BodyHeight);
    for (int page = 0; page + 1 < pages; ++page) {
        SCOPED_TRACE(page);
        EXPECT_LT(printed.FooterRules.at(page) - (lastRowY[page] + BodyHeight), 4 * rowStep);
    }
    // A place that goes on at the top of a page repeats its heading there.
    int continued = 0;
    for (int page = 1; page < pages; ++page) {
        SCOPED_TRACE(page);
        const auto first = std::find_if(printed.Rows.begin(), printed.Rows.end(),
                                        [page](const auto& row) { return row.Page == page; });
        ASSERT_NE(first, printed.Rows.end());
        // Rows are in reading order, so the one before a page's first row is the last row of an
        // earlier page. Whether the two share a place decides if the heading at the top must say
        // that it goes on.
        const auto before = std::prev(first);
        if (before->Heading == first->Heading) {
            EXPECT_EQ(headingsOf[page].front(), first->Heading + " (continued)");
            ++continued;
        } else {
            EXPECT_EQ(headingsOf[page].front(), first->Heading);
        }
    }
    // Makes sure that the case of a continued place came up at all.
    EXPECT_GT(continued, 0);
    // Every row in the order of the list, each under its own place.
    for (size_t i = 0; i < printed.Rows.size(); ++i) {
        const auto& row = printed.Rows[i];
        EXPECT_EQ(row.Name, "Creature" + std::to_string(i + 1));
        EXPECT_EQ(row.Heading, std::string("Place ") + char('A' + i / 25));
    }
}

TEST(ChecklistLayout, AHeadingIsNeverLeftAloneAtTheFootOfAPage) {
    // Page heights from a full page of rows to one that leaves room for a heading only.
    for (int height = 1100; height <= 1300; height += 5) {
        SCOPED_TRACE(height);
        RecordingSurface surface = OneColumnSurface();
        surface.Height = height;
        PrintChecklistPages(surface, ChecklistOf(ManyRedCreatures(60), ByPlace(TGame::Red)));
        // The texts are taken in the order they were drawn, not in Read's order, so a heading's
        // first row must directly follow it.
        for (size_t i = 0; i < surface.Texts.size(); ++i) {
            const auto& text = surface.Texts[i];
            if (text.Face != LabelFace) {
                continue;
            }
            // The next thing drawn is a row of the same page.
            ASSERT_LT(i + 1, surface.Texts.size());
            EXPECT_EQ(surface.Texts[i + 1].Face, BodyFace);
            EXPECT_EQ(surface.Texts[i + 1].Page, text.Page);
        }
    }
}

TEST(ChecklistLayout, LongPlacesStayInsideTheColumn) {
    const std::string words =
        "Route 12 fishing with the Super Rod in the water north of the Silence Bridge at dawn";
    // There is no space to break at, so the word itself has to be cut where it does not fit.
    const std::string oneWord(90, 'W');
    // Windows-1252 text: E9 is é, and 93 and 94 are curly quotes. In UTF-8 they take two and three
    // bytes, so a cut at a byte count could fall inside a character.
    const std::string winWords = "Caf\xE9 " + std::string(60, '\xE9') + " \x93quoted\x94 end";
    for (const int width : {700, 1500, 4792}) {
        SCOPED_TRACE(width);
        RecordingSurface surface;
        surface.Width = width;
        const TChecklist checklist = ChecklistOf(CollectionOf({
                                                     RedCreature(1, "Alpha", words),
                                                     RedCreature(2, "Beta", oneWord),
                                                     RedCreature(3, "Gamma", winWords),
                                                 }),
                                                 ByPlace(TGame::Red));
        const Printed printed = PrintedOn(surface, checklist, 1);
        ExpectInsideThePage(surface, printed);
        // The heading lines give the place back whole: joined at the spaces where words were
        // broken apart, and without a space where a word was cut.
        std::string joined;
        for (const std::string& line : printed.Headings) {
            joined += line;
        }
        std::string places;
        for (const TChecklistGroup& group : checklist.Groups) {
            places += group.Place;
        }
        // Spaces are taken out of both sides because the lines alone do not tell a break at a
        // space from a cut inside a word.
        places.erase(std::remove(places.begin(), places.end(), ' '), places.end());
        joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
        EXPECT_EQ(joined, places);
        if (width == 700) {
            EXPECT_GT(printed.Headings.size(), 3u);
        }
        EXPECT_EQ(printed.Rows.size(), 3u);
    }
}

// A How too wide for the column is broken into lines under its row, and the next row begins
// below them.
TEST(ChecklistLayout, ALongHowIsBrokenIntoLinesUnderItsRow) {
    // These 68 characters are 680 wide in the body face. With the number and the name before them
    // they cannot fit on one line of a page 700 wide.
    const std::string trade =
        "Trade: Red or Blue, Pallet Town (gift); Yellow, Cerulean City (gift)";
    TChecklist checklist;
    checklist.Title = "Still to catch in Gold: 3 of 3";
    checklist.HowHeading = "How";
    checklist.Groups = {{"Got by trade",
                         {{"001", "Bulbasaur", "None", trade},
                          {"004", "Charmander", "None", "Trade: Red, Pallet Town (gift)"},
                          {"151", "Mew", "None", "Wild"}}}};
    for (const int width : {700, 1500, 4792}) {
        SCOPED_TRACE(width);
        RecordingSurface surface;
        surface.Width = width;
        const Printed printed = PrintedOn(surface, checklist, 1);
        ExpectInsideThePage(surface, printed);
        ASSERT_EQ(printed.Rows.size(), 3u);
        std::vector<std::string> hows;
        for (const Printed::Row& row : printed.Rows) {
            hows.push_back(row.How);
        }
        // Read joins the lines of a How with a space, so equal texts also show that each break
        // fell at a space and no word was lost or cut.
        EXPECT_EQ(hows,
                  (std::vector<std::string>{trade, "Trade: Red, Pallet Town (gift)", "Wild"}));
        int bulbasaurLines = 0;
        int lastLineY = 0;
        const int bulbasaurY = surface.Find("Bulbasaur").Y;
        const int howX = surface.Find("How").X;
        // Counts the How lines of the first row: the body texts at the How's X that lie above the
        // row of 004.
        for (const RecordingSurface::Text& text : surface.Texts) {
            if (text.Face == BodyFace && text.X == howX && text.Y < surface.Find("004").Y) {
                ++bulbasaurLines;
                lastLineY = std::max(lastLineY, text.Y);
            }
        }
        EXPECT_EQ(bulbasaurLines > 1, width < 4792);
        EXPECT_GE(lastLineY, bulbasaurY);
        EXPECT_GE(surface.Find("004").Y - lastLineY, BodyHeight);
    }
}

// The list in another order than by place prints without headings, in its order, and goes on
// without one in the next column and on the next page.
TEST(ChecklistLayout, AListWithoutPlacesPrintsWithoutHeadings) {
    TStillChoice choice = ByPlace(TGame::Red);
    choice.Order = TStillOrder::Name;
    const TChecklist checklist = ChecklistOf(ManyRedCreatures(60), choice);
    RecordingSurface surface = OneColumnSurface();
    surface.Height = 1200;
    const int pages = PrintChecklistPages(surface, checklist);
    EXPECT_GT(pages, 3);
    const Printed printed = Read(surface);
    // Without headings, the boxes to tick alone give Read the edges of the columns.
    EXPECT_TRUE(printed.Headings.empty());
    ASSERT_EQ(printed.Rows.size(), 60u);
    std::vector<std::string> names;
    for (const Printed::Row& row : printed.Rows) {
        // Sorted by name the numbers jump, as Creature10 comes before Creature2. The place is
        // therefore worked out from the row's own number: 26 gives (26 - 1) / 25 = 1, which is
        // Place B.
        names.push_back(row.Name);
        EXPECT_EQ(row.How, std::string("Place ") + char('A' + (std::stoi(row.Number) - 1) / 25));
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(printed.Footers, FootersOf(pages));
    ExpectInsideThePage(surface, printed);
}

// At ten units a byte, Route 01 just fits a width of 80 and breaks at 79. Runs of spaces shrink to
// one, and spaces at the ends go. A word too long for a line starts on a new one and is cut there,
// and the next word may join its rest: at 40, A BCDEFGHIJ K ends with J K, 30 wide. An empty text
// still gives one empty line.
TEST(ChecklistLayout, WrapText) {
    const struct {
        std::string Text;
        int Width;
        std::vector<std::string> Lines;
    } cases[] = {
        {"Route 01", 100, {"Route 01"}},
        {"Route 01", 80, {"Route 01"}},
        {"Route 01", 79, {"Route", "01"}},
        {"Safari Zone  East", 120, {"Safari Zone", "East"}},
        {"Safari  Zone", 200, {"Safari Zone"}},
        {"  Cave  ", 100, {"Cave"}},
        {"", 100, {""}},
        {"ABCDEFGHIJ", 40, {"ABCD", "EFGH", "IJ"}},
        {"A BCDEFGHIJ K", 40, {"A", "BCDE", "FGHI", "J K"}},
        // A character of UTF-8 is never cut in two: "é" takes two bytes, so twenty pixels.
        {"éééé", 50, {"éé", "éé"}},
        {"aéé", 40, {"aé", "é"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        RecordingSurface surface;
        surface.SetFace(BodyFace);
        EXPECT_EQ(WrapText(surface, c.Text, c.Width), c.Lines);
    }
    RecordingSurface surface;
    surface.SetFace(BodyFace);
    // A width that cannot hold a single character, 10 for a letter and 20 for é, is an error,
    // since no cut would get any further.
    EXPECT_THROW(WrapText(surface, "Route", 9), std::runtime_error);
    EXPECT_THROW(WrapText(surface, "é", 19), std::runtime_error);
}

// The only creature is caught, so nothing is left while the total still counts it: 0 of 1. A
// sentence stands in for headings, rows and boxes, and the page keeps its title and footer.
TEST(ChecklistLayout, AnEmptyListPrintsOnePageSayingSo) {
    for (const int width : {700, 4792}) {
        RecordingSurface surface;
        surface.Width = width;
        TChecklist checklist =
            ChecklistOf(CollectionOf({RedCreature(19, "Rattata", "Route 01", 'C', true, true)}),
                        ByPlace(TGame::Red));
        const Printed printed = PrintedOn(surface, checklist, 1);
        EXPECT_EQ(printed.Titles, (std::vector<std::string>{"Still to catch in Red: 0 of 1"}));
        EXPECT_EQ(printed.BodyTexts,
                  (std::vector<std::string>{"Nothing is left to catch in Red."}));
        EXPECT_TRUE(printed.Rows.empty());
        EXPECT_TRUE(printed.Headings.empty());
        EXPECT_EQ(BoxLines(surface), 0u);
        EXPECT_EQ(printed.Footers, FootersOf(1));
        ExpectInsideThePage(surface, printed);
    }
}

// Creature 251 is alone in its place, as (251 - 1) / 25 = 10 gives Place K. Each footer names the
// total, so even the first page depends on where the last one ends.
TEST(ChecklistLayout, ManyPagesCountedInEveryFooter) {
    RecordingSurface surface = OneColumnSurface();
    const TChecklist checklist = ChecklistOf(ManyRedCreatures(251), ByPlace(TGame::Red));
    const int pages = PrintChecklistPages(surface, checklist);
    EXPECT_GT(pages, 2);
    const Printed printed = Read(surface);
    EXPECT_EQ(printed.Footers, FootersOf(pages));
    EXPECT_EQ(printed.Titles, std::vector<std::string>(size_t(pages), checklist.Title));
    std::set<std::string> names;
    for (const Printed::Row& row : printed.Rows) {
        // insert gives false for a name already in the set. With 251 different names at the end,
        // each creature was printed exactly once.
        EXPECT_TRUE(names.insert(row.Name).second) << row.Name << " printed twice";
    }
    EXPECT_EQ(names.size(), 251u);
    ExpectInsideThePage(surface, printed);
}

// The size of the page has to be judged before the first text or line, or an error would leave
// part of a printout behind. The height of 70000 is more than the 65535 that 16 bits can hold.
TEST(ChecklistLayout, APageTooSmallEndsThePrintoutBeforeDrawing) {
    const struct {
        const char* Label;
        int Width;
        int Height;
    } cases[] = {
        {"too narrow for a row", 400, 6851},
        {"no width at all", 300, 6851},
        {"too short for a heading and a row", 700, 600},
        {"too short for the footer", 700, 100},
        {"beyond 16 bits", 700, 70000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        RecordingSurface surface;
        surface.Width = c.Width;
        surface.Height = c.Height;
        EXPECT_THROW(PrintChecklistPages(surface, SmallChecklist()), std::runtime_error);
        EXPECT_TRUE(surface.Texts.empty());
        EXPECT_TRUE(surface.Lines.empty());
    }
}

}  // namespace

// The print dialog's page range and the copies the program makes itself: the footers say which
// pages were drawn, in the order they were.
TEST(ChecklistLayout, DrawsThePagesOfTheRangeInEachCopy) {
    const TChecklist checklist = ChecklistOf(ManyRedCreatures(60), ByPlace(TGame::Red));
    // The list has nine pages at this size. A range that runs past the end stops there, so 7 to
    // 100 draws 7, 8 and 9, and a range that begins past the end draws nothing. Two copies of
    // pages 2 to 3 come as 2, 3, 2, 3 when collated and as 2, 2, 3, 3 when not.
    const struct {
        TPageRange Range;
        int Copies;
        bool Collate;
        std::vector<int> Pages;
    } cases[] = {
        // clang-format off
        {{2, 3}, 1, true, {2, 3}},
        {{7, 100}, 1, true, {7, 8, 9}},
        {{2, 3}, 2, true, {2, 3, 2, 3}},
        {{2, 3}, 2, false, {2, 2, 3, 3}},
        {{10, 12}, 1, true, {}},
        // clang-format on
    };
    for (const auto& one : cases) {
        RecordingSurface surface = OneColumnSurface();
        surface.Height = 1200;
        // The result counts the pages of the whole list and not those drawn: it is 9 even for the
        // range that draws none.
        ASSERT_EQ(PrintChecklistPages(surface, checklist, one.Range, one.Copies, one.Collate), 9);
        std::vector<std::string> expected;
        for (const int page : one.Pages) {
            expected.push_back("Page " + std::to_string(page) + " of 9");
        }
        // Read sorts by the surface's own page first, so the footers come in the order drawn,
        // while each names its page in the list.
        EXPECT_EQ(Read(surface).Footers, expected) << one.Range.First << "-" << one.Range.Last;
    }
}
