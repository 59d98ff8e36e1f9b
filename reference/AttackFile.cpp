/*
 * Turns the raw text of the attack table into four pages of rows. The text is first split into
 * lines, which can also be counted alone without building any strings. The parser then walks the
 * lines with one index, moving to the next page at each separator and packing every data line into
 * the current page's spare last row.
 */
#include "reference/AttackFile.h"

#include <algorithm>

std::vector<std::string> SplitAttackFileLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A carriage return goes only when a line feed follows it; one that ends the text stays in
        // the last line.
        if (line.ends_with('\r') && end != std::string_view::npos) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

size_t CountAttackFileLines(std::string_view text) {
    const auto ends = static_cast<size_t>(std::ranges::count(text, '\n'));
    return text.empty() || text.ends_with('\n') ? ends : ends + 1;
}

TAttackRow SplitAttackLine(std::string_view line) {
    TAttackRow fields;
    for (std::string& field : fields) {
        const size_t comma = line.find(',');
        field = line.substr(0, comma);
        // Without this break, npos + 1 would wrap to 0 and repeat the last field in the remaining
        // columns.
        if (comma == std::string_view::npos) {
            break;
        }
        line.remove_prefix(comma + 1);
    }
    return fields;
}

namespace {

// The row of a line: its non-empty fields from the left, the rest empty.
TAttackRow PackedRow(std::string_view line) {
    TAttackRow row;
    std::ranges::copy_if(SplitAttackLine(line), row.begin(),
                         [](const std::string& field) { return !field.empty(); });
    return row;
}

}  // namespace

std::array<TAttackPage, AttackPages> ParseAttackLines(const std::vector<std::string>& lines) {
    std::array<TAttackPage, AttackPages> pages;
    for (TAttackPage& page : pages) {
        page.assign(1, TAttackRow{});  // every page starts with one empty row
    }
    size_t page = 0;  // a page's last row is its spare row, which the next data line fills
    for (size_t next = 0; next < lines.size();) {
        std::string_view line = lines[next++];
        if (line == AttackSeparator) {
            pages[page].pop_back();
            if (++page == AttackPages) {
                break;
            }
            // This line is data even if it reads as a separator.
            line = next < lines.size() ? std::string_view(lines[next++]) : std::string_view();
        }
        pages[page].back() = PackedRow(line);
        pages[page].emplace_back();
    }
    return pages;
}
