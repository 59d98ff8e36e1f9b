// write_type_chart: writes the program's type chart table (data/TypeChartTable.h) as C++ from
// the facts table sample-data/type_chart.tsv.
//
//   write_type_chart <type_chart.tsv> <output .cpp>
//
// The table has one row per generation (1, then 2), attacking type and defending type, with the
// damage factor in percent. Each generation's rows must pair every attacking type with every
// defending type of that generation once, both in the same order; anything else stops the
// build.

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The first line is compared with this whole text, so the columns must keep this order and a
// renamed or extra column is refused.
const std::string Heading = "generation\tattack\tdefence\tfactor";

// The cells of one line, all kept as text: the factor is checked against a fixed list and copied
// to the output without ever becoming a number.
struct TRow {
    std::string Generation;
    std::string Attack;
    std::string Defence;
    std::string Factor;
};

// Factors holds one attacking type after the other, in the order of Types: with n types, the
// factor of attacker a on defender d is at a * n + d.
struct TChart {
    std::vector<std::string> Types;
    std::vector<std::string> Factors;
};

// Accepting only ASCII letters lets WriteChart put a name between quotes, and in a line comment,
// without escaping.
bool IsTypeName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            return false;
        }
    }
    return true;
}

std::vector<TRow> ReadRows(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::string line;
    if (!std::getline(file, line) || line != Heading) {
        throw std::runtime_error(path + " does not begin with the heading " + Heading);
    }
    std::vector<TRow> rows;
    while (std::getline(file, line)) {
        std::istringstream cells(line);
        TRow row;
        // The last cell is read without a tab as its end, so a fifth column lands in Factor and
        // fails the list of factors. An empty line fails at the first cell. The generation is left
        // for WriteTable to check.
        if (!std::getline(cells, row.Generation, '\t') || !std::getline(cells, row.Attack, '\t') ||
            !std::getline(cells, row.Defence, '\t') || !std::getline(cells, row.Factor) ||
            !IsTypeName(row.Attack) || !IsTypeName(row.Defence) ||
            (row.Factor != "0" && row.Factor != "50" && row.Factor != "100" &&
             row.Factor != "200")) {
            throw std::runtime_error("not a row of the type chart: " + line);
        }
        rows.push_back(row);
    }
    return rows;
}

// The chart of that generation from its rows.
TChart ChartOf(const std::vector<TRow>& rows, const std::string& generation) {
    std::vector<const TRow*> own;
    for (const TRow& row : rows) {
        if (row.Generation == generation) {
            own.push_back(&row);
        }
    }
    TChart chart;
    // The rows of the first attacking type set the list and order of types that the rest must
    // follow.
    for (const TRow* row : own) {
        if (row->Attack != own.front()->Attack) {
            break;
        }
        chart.Types.push_back(row->Defence);
    }
    const size_t count = chart.Types.size();
    // Three types need nine rows. The test for zero is needed because a generation without rows
    // would otherwise pass as 0 = 0 * 0.
    if (count == 0 || own.size() != count * count) {
        throw std::runtime_error("generation " + generation + " does not pair every type once");
    }
    for (size_t k = 0; k < own.size(); ++k) {
        // With three types, row 5 must have attacker 5 / 3 = 1 and defender 5 % 3 = 2, counted
        // from 0.
        if (own[k]->Attack != chart.Types[k / count] || own[k]->Defence != chart.Types[k % count]) {
            throw std::runtime_error("generation " + generation + ": " + own[k]->Attack + " on " +
                                     own[k]->Defence + " is out of order");
        }
        chart.Factors.push_back(own[k]->Factor);
    }
    return chart;
}

// The generation becomes part of the array names, which the closing lines of WriteTable spell out
// again; change both together.
void WriteChart(std::ostream& out, const TChart& chart, const std::string& generation) {
    out << "constexpr std::string_view Generation" << generation << "Types[] = {\n";
    for (const std::string& type : chart.Types) {
        out << "    \"" << type << "\",\n";
    }
    out << "};\n\nconstexpr int Generation" << generation << "Factors[] = {\n";
    const size_t count = chart.Types.size();
    for (size_t attack = 0; attack < count; ++attack) {
        out << "    ";
        for (size_t defence = 0; defence < count; ++defence) {
            out << chart.Factors[attack * count + defence] << ", ";
        }
        out << "// " << chart.Types[attack] << '\n';
    }
    out << "};\n\n";
}

void WriteTable(const std::string& source, const std::string& target) {
    const std::vector<TRow> rows = ReadRows(source);
    // ChartOf picks only the rows of the generation it is asked for, so without this check the
    // rows of another one would be dropped silently.
    for (const TRow& row : rows) {
        if (row.Generation != "1" && row.Generation != "2") {
            throw std::runtime_error("no generation " + row.Generation + " in the program");
        }
    }
    // The text is built in memory first, so a bad table throws before the target is opened and
    // leaves an earlier output as it was.
    std::ostringstream out;
    out << "// Written by the build from sample-data/type_chart.tsv (tools/write_type_chart.cpp).\n"
        << "#include \"data/TypeChartTable.h\"\n\nnamespace {\n\n";
    WriteChart(out, ChartOf(rows, "1"), "1");
    WriteChart(out, ChartOf(rows, "2"), "2");
    out << "}  // namespace\n\n"
        << "const std::array<TTypeChartTable, 2> TypeChartTables{{\n"
        << "    {Generation1Types, Generation1Factors},\n"
        << "    {Generation2Types, Generation2Factors},\n"
        << "}};\n";
    std::ofstream file(target, std::ios::binary);
    file << out.str();
    // Flushing brings out errors of buffered writes, and a file that could not be opened fails
    // here too.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + target);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: write_type_chart <type_chart.tsv> <output .cpp>\n";
        return 2;
    }
    try {
        WriteTable(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "write_type_chart: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
