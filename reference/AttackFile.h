#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The attack table "AttackData.Txt": four sections of data lines, one per page, each closed
// by a separator line "/-\". A data line holds up to five comma-separated fields: name,
// type, PP, effect, learn.

inline constexpr int AttackColumns = 5;
inline constexpr int AttackPages = 4;
inline constexpr std::string_view AttackSeparator = "/-\\";

// Bounds on the attack table. Its format allows four sections of at most 254 lines of at
// most 253 characters, some 1000 lines and 260 KB; the table of the games has 255 lines
// and 33 KB. A file past either bound is not shown.
inline constexpr uint64_t LargestAttackFile = 1024 * 1024;
inline constexpr size_t MostAttackLines = 4096;

using TAttackRow = std::array<std::string, AttackColumns>;
using TAttackPage = std::vector<TAttackRow>;  // the rows below the heading row

// The lines of a text, without their line ends (a line feed, or a carriage return and a
// line feed). A last line without a line end still counts; an empty text has no lines.
std::vector<std::string> SplitAttackFileLines(std::string_view text);

// The number of lines SplitAttackFileLines gives, without making them.
size_t CountAttackFileLines(std::string_view text);

// The five fields of a data line: split at the first four commas, nothing trimmed; a fifth
// comma and everything after it are dropped, missing fields are empty.
TAttackRow SplitAttackLine(std::string_view line);

// The four pages as the attack window shows them. Each page holds one row per data line of
// its section, whose non-empty fields stand from the left in their order (an empty field
// takes no cell). The line after a separator is always data, an empty one when the file
// ends there. A page whose section is not closed by a separator keeps one empty row below
// its data, and a page whose section never starts holds one empty row. Lines after the
// fourth separator are ignored.
std::array<TAttackPage, AttackPages> ParseAttackLines(const std::vector<std::string>& lines);
