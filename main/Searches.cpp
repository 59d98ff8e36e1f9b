#include "main/Searches.h"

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

bool MatchesNamePrefix(const TPokemonRecord& record, const std::string& prefix) {
    return record.Name.size() >= prefix.size() &&
           UpperCaseAtoZ(std::string_view(record.Name).substr(0, prefix.size())) == prefix;
}

bool MatchesTypes(const TPokemonRecord& record, const std::string& type1,
                  const std::string& type2) {
    return record.Type1 == type1 && (record.Type2 == type2 || type2 == "None");
}
