/*
 * Answers questions about attack and defence from one constant factor table per generation.
 * Effectiveness is the centre: it looks up the row of the attack and the column of each defending
 * type, and DefenceOf and PartySummary call it for every attack type in table order. Type names
 * are compared exactly, and the names handed back are views into the table, not into the caller's
 * strings.
 */
#include "data/TypeChart.h"

#include <algorithm>
#include <optional>

#include "data/TypeChartTable.h"

namespace {

const TTypeChartTable& ChartOf(TGeneration generation) {
    // The enumerators start at 1 and the array at 0; the value is not checked, so it must be First
    // or Second.
    return TypeChartTables[static_cast<size_t>(generation) - 1];
}

std::optional<size_t> TypeIndex(const TTypeChartTable& chart, std::string_view type) {
    const auto found = std::find(chart.Types.begin(), chart.Types.end(), type);
    if (found == chart.Types.end()) {
        return std::nullopt;
    }
    return static_cast<size_t>(found - chart.Types.begin());
}

// The factor of the attack type of that index on one defending type.
int Factor(const TTypeChartTable& chart, size_t attack, std::string_view defence) {
    const std::optional<size_t> index = TypeIndex(chart, defence);
    // Factors are stored row by row: with 15 types, attack 2 on defence 3 is entry 2 * 15 + 3 =
    // 33. An unknown defending type counts as 100, which leaves a product unchanged.
    return index ? chart.Factors[attack * chart.Types.size() + *index] : 100;
}

}  // namespace

TGeneration FirstGenerationOf(uint16_t number) {
    return number <= 151 ? TGeneration::First : TGeneration::Second;
}

std::span<const std::string_view> TypesOf(TGeneration generation) {
    return ChartOf(generation).Types;
}

TCreatureTypes CreatureTypesOf(const TPokemonRecord& record) {
    return {record.Number, record.Name, record.Type1, record.Type2};
}

std::vector<std::string_view> TypesIn(TGeneration generation, std::string_view type1,
                                      std::string_view type2) {
    const TTypeChartTable& chart = ChartOf(generation);
    std::vector<std::string_view> types;
    for (const std::string_view type : {type1, type2}) {
        const std::optional<size_t> index = TypeIndex(chart, type);
        if (index && (types.empty() || types.front() != type)) {
            // The table's own name is stored rather than the argument, so the result stays valid
            // after the caller's strings are gone.
            types.push_back(chart.Types[*index]);
        }
    }
    return types;
}

int Effectiveness(TGeneration generation, std::string_view attack, std::string_view type1,
                  std::string_view type2) {
    const TTypeChartTable& chart = ChartOf(generation);
    const std::optional<size_t> index = TypeIndex(chart, attack);
    if (!index) {
        return 100;
    }
    const int second = type2 == type1 ? 100 : Factor(chart, *index, type2);
    // Dividing by 100 brings the product back to percent: 200 and 50 give 100, 50 and 50 give 25,
    // and a 0 on either type gives 0.
    return Factor(chart, *index, type1) * second / 100;
}

std::string FactorText(int percent) {
    switch (percent) {
        case 400:
            return "4";
        case 200:
            return "2";
        case 50:
            return "\u00BD";
        case 25:
            return "\u00BC";
        case 0:
            return "0";
        default:  // 100
            return "";
    }
}

std::array<TDefenceLine, 5> DefenceOf(TGeneration generation, std::string_view type1,
                                      std::string_view type2) {
    // There is no line for 100, so attacks that hit normally match nothing below and are left out.
    std::array<TDefenceLine, 5> lines{{{400, {}}, {200, {}}, {50, {}}, {25, {}}, {0, {}}}};
    for (const std::string_view attack : TypesOf(generation)) {
        const int percent = Effectiveness(generation, attack, type1, type2);
        for (TDefenceLine& line : lines) {
            if (line.Percent == percent) {
                line.Attacks.push_back(attack);
            }
        }
    }
    return lines;
}

std::vector<TAttackOnParty> PartySummary(TGeneration generation,
                                         std::span<const TCreatureTypes> party) {
    std::vector<TAttackOnParty> summary;
    for (const std::string_view attack : TypesOf(generation)) {
        TAttackOnParty line{.Attack = attack};
        for (const TCreatureTypes& creature : party) {
            const int percent = Effectiveness(generation, attack, creature.Type1, creature.Type2);
            // Each comparison adds 0 or 1. Factors of 400, 100 and 50 on three creatures give
            // HitsHard 1 and ResistedBy 1; the 100 counts for neither.
            line.HitsHard += percent >= 200;
            line.ResistedBy += percent <= 50;
        }
        summary.push_back(line);
    }
    return summary;
}
