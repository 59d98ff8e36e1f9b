/*
 * Decides which creatures a name or type filter lets through, and which names to offer for a
 * mistyped one. The name rules compare text that UpperCaseAtoZ has folded; MatchesTypes compares
 * it as it stands.
 */
#include "main/Searches.h"

#include <algorithm>
#include <utility>

#include "data/EditDistance.h"

std::string UpperCaseAtoZ(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

std::string NamePrefix(std::string_view nameBoxText) {
    constexpr size_t LongestPrefix = 255;
    return UpperCaseAtoZ(nameBoxText.substr(0, LongestPrefix));
}

// Only the name is folded here: the prefix must already be in upper case, as NamePrefix returns
// it.
bool MatchesNamePrefix(const TPokemonRecord& record, const std::string& prefix) {
    return record.Name.size() >= prefix.size() &&
           UpperCaseAtoZ(std::string_view(record.Name).substr(0, prefix.size())) == prefix;
}

std::vector<std::string> NearestNames(const std::vector<std::string>& names,
                                      std::string_view typed) {
    constexpr int Nearly = 2;
    constexpr size_t Offered = 3;
    const std::string wanted = UpperCaseAtoZ(typed);
    std::vector<std::pair<int, std::string>> near;
    for (const std::string& name : names) {
        const int distance = EditDistance(UpperCaseAtoZ(name), wanted, Nearly);
        // Names count as the same only when their letter case agrees too.
        const bool listed =
            std::ranges::any_of(near, [&](const auto& n) { return n.second == name; });
        if (distance <= Nearly && !listed) {
            near.emplace_back(distance, name);
        }
    }
    // Sorting comes before the cut to three, so a near name late in the list is not lost:
    // distances 2, 2, 1, 0 give the fourth, third and first names.
    std::ranges::stable_sort(near, {}, &std::pair<int, std::string>::first);
    std::vector<std::string> nearest;
    for (size_t i = 0; i < near.size() && i < Offered; ++i) {
        nearest.push_back(near[i].second);
    }
    return nearest;
}

bool MatchesTypes(const TPokemonRecord& record, const std::string& type1,
                  const std::string& type2) {
    return record.Type1 == type1 && (record.Type2 == type2 || type2 == "None");
}
