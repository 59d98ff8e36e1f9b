/*
 * Turns tab-separated files into rows keyed by heading. ReadSampleFacts reads five tables through
 * ReadFactTable, which loads a file and leaves the splitting to ParseFactTable; Cell then fetches
 * values by column name. A bad file or row ends the reading with an exception.
 */
#include "tools/SampleFacts.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) {
        return parts;
    }
    // Empty parts are kept: "a;;b" gives three parts and "a;" gives two, so an empty last cell
    // still counts.
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

TFactTable ReadFactTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return ParseFactTable(text.str());
    } catch (const std::runtime_error& e) {
        // The parser knows only the text, so the path is added here to tell which table is wrong.
        throw std::runtime_error(path + ": " + e.what());
    }
}

TFactTable ParseFactTable(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> heading = SplitText(line, '\t');
    TFactTable table;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = SplitText(line, '\t');
        // This also refuses a blank line within a table, because an empty text splits into no
        // cells.
        if (cells.size() != heading.size()) {
            throw std::runtime_error("wrong number of cells in \"" + line + "\"");
        }
        TFactRow& row = table.emplace_back();
        for (size_t i = 0; i < cells.size(); ++i) {
            row[heading[i]] = cells[i];
        }
    }
    return table;
}

const std::string& Cell(const TFactRow& row, const std::string& column) {
    const auto found = row.find(column);
    if (found == row.end()) {
        throw std::runtime_error("no column " + column);
    }
    return found->second;
}

TSampleFacts ReadSampleFacts(const std::string& folder) {
    return {ReadFactTable(folder + "/creatures.tsv"), ReadFactTable(folder + "/encounters.tsv"),
            ReadFactTable(folder + "/learnsets.tsv"), ReadFactTable(folder + "/machines.tsv"),
            ReadFactTable(folder + "/moves.tsv")};
}
