/*
 * Checks how the text of an attack file becomes the rows of the four attack pages. The text is
 * first split into lines, the lines are grouped into pages at the separator lines, and each line
 * is cut at its commas into a row of five cells. The table of cases runs the whole path and
 * compares flattened pages, while the single tests below it take one step at a time, with long
 * input and unusual line ends.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "reference/AttackFile.h"

namespace {

using TPageTexts = std::vector<std::string>;  // one text per row, cells joined with "|"

// Five cells joined give four bars, so an empty cell still shows: "Mist" alone reads "Mist||||".
// The bars keep a wrong column visible when a case fails.
std::array<TPageTexts, AttackPages> PageTexts(const std::string& file) {
    std::array<TPageTexts, AttackPages> texts;
    const auto pages = ParseAttackLines(SplitAttackFileLines(file));
    for (size_t k = 0; k < pages.size(); ++k) {
        for (const TAttackRow& row : pages[k]) {
            std::string text = row[0];
            for (size_t col = 1; col < row.size(); ++col) {
                text += "|" + row[col];
            }
            texts[k].push_back(text);
        }
    }
    return texts;
}

// A row of five empty cells as PageTexts writes it, which is not the same as a page without rows.
const std::string Empty = "||||";
const std::string Sep = "/-\\\r\n";

struct TParseCase {
    const char* Name;
    std::string File;
    std::array<TPageTexts, AttackPages> Pages;
};

// Where the lines run out inside a page, that page ends with a spare empty row, and the pages
// after it get a single empty row. So "A" and one separator give one row, two empty rows, one and
// one. An empty file gives one empty row on every page.
const TParseCase ParseCases[] = {
    {"well formed sections of 1, 2, 3 and 1 lines",
     "Acid,Poison,30,Lowers Defense,TM\r\n" + Sep + "Eggbomb,Normal,10,,\r\nFire Punch\r\n" + Sep +
         "Mega Kick,Normal,5,High Damage,TM05\r\nMist\r\nPeck\r\n" + Sep + "Wrap\r\n" + Sep,
     {{{"Acid|Poison|30|Lowers Defense|TM"},
       {"Eggbomb|Normal|10||", "Fire Punch||||"},
       {"Mega Kick|Normal|5|High Damage|TM05", "Mist||||", "Peck||||"},
       {"Wrap||||"}}}},
    {"no last separator keeps a spare row on the fourth page",
     "A\r\n" + Sep + "B\r\n" + Sep + "C\r\n" + Sep + "D\r\n",
     {{{"A||||"}, {"B||||"}, {"C||||"}, {"D||||", Empty}}}},
    {"file ending after its second separator",
     "A\r\n" + Sep + "B\r\n" + Sep,
     {{{"A||||"}, {"B||||"}, {Empty, Empty}, {Empty}}}},
    {"empty second field moves the rest left",
     "Bite,,25,Flinch\r\n" + Sep,
     {{{"Bite|25|Flinch||"}, {Empty, Empty}, {Empty}, {Empty}}}},
    {"leading blanks belong to the field",
     "Acid, Poison,  30\r\n" + Sep,
     {{{"Acid| Poison|  30||"}, {Empty, Empty}, {Empty}, {Empty}}}},
    {"a fifth comma and what follows are dropped",
     "a,b,c,d,e,f,g\r\n" + Sep,
     {{{"a|b|c|d|e"}, {Empty, Empty}, {Empty}, {Empty}}}},
    {"the line after a separator is always data",
     "A\r\n" + Sep + Sep + "B\r\n" + Sep,
     {{{"A||||"}, {"/-\\||||", "B||||"}, {Empty, Empty}, {Empty}}}},
    {"an empty line is an empty row",
     "A\r\n\r\nB\r\n" + Sep,
     {{{"A||||", Empty, "B||||"}, {Empty, Empty}, {Empty}, {Empty}}}},
    {"lines after the fourth separator are ignored",
     "A\r\n" + Sep + "B\r\n" + Sep + "C\r\n" + Sep + "D\r\n" + Sep + "E\r\n" + Sep,
     {{{"A||||"}, {"B||||"}, {"C||||"}, {"D||||"}}}},
    {"no file or an empty one", "", {{{Empty}, {Empty}, {Empty}, {Empty}}}},
    {"line feeds alone end lines too",
     "A,b\nB\n/-\\\nC\n",
     {{{"A|b|||", "B||||"}, {"C||||", Empty}, {Empty}, {Empty}}}},
};

class ParseAttackFile : public testing::TestWithParam<TParseCase> {};

TEST_P(ParseAttackFile, GivesThePagesOfTheWindow) {
    EXPECT_EQ(PageTexts(GetParam().File), GetParam().Pages);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseAttackFile, testing::ValuesIn(ParseCases),
                         [](const testing::TestParamInfo<TParseCase>& test) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name, so other characters become underscores. Two names that differ
                             // just in such characters would clash.
                             std::string name;
                             for (char c : std::string(test.param.Name)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(SplitAttackLine, KeepsSpacesAndFillsMissingFieldsWithEmptyTexts) {
    EXPECT_EQ(SplitAttackLine(" a ,b"), (TAttackRow{" a ", "b", "", "", ""}));
    EXPECT_EQ(SplitAttackLine(""), TAttackRow{});
    EXPECT_EQ(SplitAttackLine(",,,,"), TAttackRow{});
}

TEST(SplitAttackLine, TakesLongLines) {
    const std::string longName(400, 'x');
    EXPECT_EQ(SplitAttackLine(longName + ",Fire")[0], longName);
}

// The separator that ends the section is not a row itself, so 301 lines give 300 rows.
TEST(ParseAttackLines, TakesLongSections) {
    std::vector<std::string> lines(300, "Tackle,Normal");
    lines.push_back("/-\\");
    EXPECT_EQ(ParseAttackLines(lines)[0].size(), 300u);
}

}  // namespace

// The count must agree with the split for a missing last line end, for empty lines and for a
// carriage return standing alone.
TEST(CountAttackFileLines, CountsTheLinesTheSplitGives) {
    for (const std::string text : {"", "\n", "\n\n", "a", "a\n", "a\r\nb", "a\r\nb\r\n", "a\rb\r",
                                   "\r\n\r\n\r\n", "a,b,c\nd,e,f\ng"}) {
        EXPECT_EQ(CountAttackFileLines(text), SplitAttackFileLines(text).size()) << text;
    }
}
