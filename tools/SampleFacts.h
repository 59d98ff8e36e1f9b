#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The text tables of the sample-data folder: tab-separated UTF-8, one heading line, one row
// per line. A row maps each heading to its cell.
using TFactRow = std::map<std::string, std::string>;
using TFactTable = std::vector<TFactRow>;

// Throws std::runtime_error when the file cannot be read or a row has the wrong cell count.
TFactTable ReadFactTable(const std::string& path);

// The same for a table's text; throws std::runtime_error when a row has the wrong cell count.
TFactTable ParseFactTable(const std::string& text);

// The cell of a row; throws std::runtime_error when the table has no such column.
const std::string& Cell(const TFactRow& row, const std::string& column);

// Splits a text at each separator; an empty text gives no parts.
std::vector<std::string> SplitText(const std::string& text, char separator);

struct TSampleFacts {
    TFactTable Creatures;   // creatures.tsv, in number order
    TFactTable Encounters;  // encounters.tsv
    TFactTable Learnsets;   // learnsets.tsv
    TFactTable Machines;    // machines.tsv
    TFactTable Moves;       // moves.tsv, in alphabetical order
};

TSampleFacts ReadSampleFacts(const std::string& folder);

// The location text of a creature that a game does not have (rarity N), and its
// descriptions there with a full stop.
inline constexpr std::string_view NotInThisGameText = "Not in this game";

// The licence notice of the facts: a file of the sample-data folder, copied into every data
// folder written from it.
constexpr const char* LicenceNotice = "PokeAPI-License.txt";
