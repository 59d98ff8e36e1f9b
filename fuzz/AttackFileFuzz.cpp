// The attack table "AttackData.Txt" as the attack window reads it: lines, then four pages.
#include <algorithm>

#include "fuzz/FuzzCheck.h"
#include "reference/AttackFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    const std::vector<std::string> lines = SplitAttackFileLines(text);
    const size_t lineEnds = static_cast<size_t>(std::ranges::count(text, '\n'));
    const bool unendedLast = !text.empty() && !text.ends_with('\n');
    Require(lines.size() == lineEnds + (unendedLast ? 1 : 0), "every line end ends one line");
    for (const std::string& line : lines) {
        Require(line.find('\n') == std::string::npos, "a line holds no line feed");
    }

    const std::array<TAttackPage, AttackPages> pages = ParseAttackLines(lines);
    size_t rows = 0;
    for (const TAttackPage& page : pages) {
        rows += page.size();
        for (const TAttackRow& row : page) {
            const auto firstEmpty = std::ranges::find_if(row, &std::string::empty);
            Require(std::ranges::all_of(firstEmpty, row.end(), &std::string::empty),
                    "a row's fields stand from the left");
            Require(std::ranges::none_of(row,
                                         [](const std::string& field) {
                                             return field.find(',') != std::string::npos;
                                         }),
                    "no field holds a comma");
        }
    }
    Require(rows <= lines.size() + AttackPages, "each row comes from a line or is a spare row");
    return 0;
}
