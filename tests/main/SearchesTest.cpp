/*
 * Checks the search helpers with tables of cases: matching a typed name prefix, matching a pair of
 * types and suggesting near names. For a prefix, the typed text first goes through NamePrefix,
 * which puts it in capitals and limits its length, and MatchesNamePrefix then compares the result
 * with the record.
 */
#include "main/Searches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Searches, NamePrefixMatchesIgnoringTheCaseOfAToZOnly) {
    // The bytes 0xE9 and 0xC9 differ by 0x20, as 'a' and 'A' do, so folding case by that bit alone
    // would wrongly match the accented pair.
    const struct {
        const char* name;
        const char* typed;
        bool matches;
    } cases[] = {
        {"Pikachu", "pi", true},
        {"Pikachu", "PI", true},
        {"Pikachu", "pI", true},
        {"Pikachu", "Pikachu", true},
        {"Pikachu", "", true},
        {"Pikachu", "Pikachus", false},  // longer than the name
        {"Pikachu", "ik", false},        // only at the start
        {"Pidgey", "Pika", false},
        {"Nidoran\xe9", "nidoran\xe9", true},   // other characters must be the same
        {"Nidoran\xe9", "nidoran\xc9", false},  // accented letters keep their case
        {"Mr. Mime", "mr. m", true},
        {"", "a", false},
    };
    for (const auto& c : cases) {
        TPokemonRecord record;
        record.Name = c.name;
        EXPECT_EQ(MatchesNamePrefix(record, NamePrefix(c.typed)), c.matches)
            << c.name << " / " << c.typed;
    }
}

TEST(Searches, NamePrefixIsCutTo255Characters) {
    EXPECT_EQ(NamePrefix(std::string(300, 'a')), std::string(255, 'A'));
}

TEST(Searches, TypesMatchInTheirOrderWithNoneForAnySecondType) {
    // "None" as the second wanted type accepts whatever the record has there, but "None" in the
    // record does not meet a wanted "Flying".
    const struct {
        const char* type1;
        const char* type2;
        const char* wanted1;
        const char* wanted2;
        bool matches;
    } cases[] = {
        {"Water", "Ice", "Water", "Ice", true},   {"Water", "Ice", "Water", "None", true},
        {"Water", "Ice", "Ice", "Water", false},  // the order counts
        {"Water", "Ice", "Ice", "None", false},   {"Fire", "None", "Fire", "None", true},
        {"Fire", "Flying", "Fire", "None", true}, {"Fire", "None", "Fire", "Flying", false},
        {"fire", "None", "Fire", "None", false},  // letter case counts
    };
    for (const auto& c : cases) {
        TPokemonRecord record;
        record.Type1 = c.type1;
        record.Type2 = c.type2;
        EXPECT_EQ(MatchesTypes(record, c.wanted1, c.wanted2), c.matches)
            << c.type1 << "/" << c.type2 << " for " << c.wanted1 << "/" << c.wanted2;
    }
}

TEST(Searches, NearestNamesAreTwoLettersAwayAtMost) {
    // "Rattata" stands here twice, yet is expected once in the answer. "Pikachuuu" has two letters
    // too many and still finds its name, while "Rat" lacks four of "Rattata" and finds nothing.
    const std::vector<std::string> names = {"Rattata", "Raticate", "Raichu",
                                            "Pikachu", "Rattata",  "Mr. Mime"};
    const struct {
        std::string typed;
        std::vector<std::string> nearest;
    } cases[] = {
        {"Ratata", {"Rattata"}},
        {"RATTATA", {"Rattata"}},
        {"raichu", {"Raichu"}},
        {"Raticat", {"Raticate"}},
        {"Rat", {}},
        {"mr mime", {"Mr. Mime"}},
        {"Pikachuuu", {"Pikachu"}},
        {"Bulbasaur", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NearestNames(names, c.typed), c.nearest) << c.typed;
    }
}
