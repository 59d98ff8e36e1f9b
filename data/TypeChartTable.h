#pragma once

#include <array>
#include <span>
#include <string_view>

// The type chart of a generation as the build writes it from sample-data/type_chart.tsv
// (tools/write_type_chart.cpp): its types in the games' order, named as the records name
// them, and the damage factor in percent of each attacking type (a row) on each defending
// type (a column).
struct TTypeChartTable {
    std::span<const std::string_view> Types;
    std::span<const int> Factors;  // Types.size() rows of Types.size() factors
};

// Red, Blue and Yellow, then Gold and Silver.
extern const std::array<TTypeChartTable, 2> TypeChartTables;
