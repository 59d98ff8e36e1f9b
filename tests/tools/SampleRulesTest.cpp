/*
 * Checks the rules that turn the facts of the sample data into the texts, numbers and codes of the
 * data folder. Each test calls one pure conversion and compares its result with fixed values,
 * mostly from a table of input and expected pairs. The values cluster around the places where a
 * result changes, so a shifted limit or another way of rounding shows up. The tests share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include "tools/AttackTable.h"
#include "tools/SampleRecords.h"

// Inches are rounded first and split into feet afterwards: 7 dm are 27.56 inches, rounded to 28,
// which is 2 feet 4. Splitting first could leave 12 inches beside the feet.
TEST(SampleRules, HeightsAreFeetAndTwoDigitInches) {
    // 3 dm are 11.8 inches, which round to a whole foot.
    const std::pair<int, const char*> cases[] = {
        {7, "2'04\""}, {4, "1'04\""}, {20, "6'07\""}, {3, "1'00\""}, {1, "0'04\""}};
    for (const auto& [decimetres, text] : cases) {
        EXPECT_EQ(HeightText(decimetres), text) << decimetres;
    }
}

// The input counts tenths of a kilogram: 69 is 6.9 kg, or 15.21 pounds, kept as 15.2.
TEST(SampleRules, WeightsArePoundsWithOneDecimal) {
    EXPECT_DOUBLE_EQ(WeightPounds(69), 15.2);
    EXPECT_DOUBLE_EQ(WeightPounds(60), 13.2);
    EXPECT_DOUBLE_EQ(WeightPounds(1220), 269.0);
    EXPECT_DOUBLE_EQ(WeightPounds(0), 0.0);
}

TEST(SampleRules, RatingsRunFromZeroToSix) {
    const std::pair<int, int> cases[] = {{0, 0},   {12, 0},  {13, 1},  {45, 2}, {65, 3},
                                         {137, 5}, {138, 6}, {154, 6}, {255, 6}};
    for (const auto& [stat, rating] : cases) {
        EXPECT_EQ(Rating(stat), rating) << stat;
    }
}

// A slash separates two stats. Their mean is rounded up at the half: 50 and 65 give 57.5, so 58.
TEST(SampleRules, SpecialIsOneStatOrTheMeanOfTwo) {
    EXPECT_EQ(SpecialStat("154"), 154);
    EXPECT_EQ(SpecialStat("50/65"), 58);
    EXPECT_EQ(SpecialStat("60/60"), 60);
}

// The pairs stand on both sides of each limit: 40, 20, 10 and 5 are the lowest chances of their
// codes.
TEST(SampleRules, RarityFollowsTheBestChance) {
    const std::pair<int, char> cases[] = {{100, 'M'}, {40, 'M'}, {39, 'C'}, {20, 'C'}, {19, 'F'},
                                          {10, 'F'},  {9, 'R'},  {5, 'R'},  {4, 'S'},  {1, 'S'}};
    for (const auto& [chance, code] : cases) {
        EXPECT_EQ(RarityCode(chance), code) << chance;
    }
}

// A level below ten gets a leading zero to fill both characters, and an empty text, meaning no
// evolution, still gives a code.
TEST(SampleRules, EvolutionCodesHaveTwoCharacters) {
    const std::pair<const char*, const char*> cases[] = {{"", "NA"},
                                                         {"level:7", "07"},
                                                         {"level:16", "16"},
                                                         {"item:Moon Stone", "MS"},
                                                         {"item:Leaf Stone", "LS"},
                                                         {"item:Fire Stone", "FS"},
                                                         {"item:Water Stone", "WS"},
                                                         {"item:Thunderstone", "TS"},
                                                         {"item:Sun Stone", "SS"},
                                                         {"trade", "TD"},
                                                         {"happiness:day", "HD"},
                                                         {"happiness:night", "HN"},
                                                         {"happiness:any", "HP"}};
    for (const auto& [how, code] : cases) {
        EXPECT_EQ(EvolutionCode(how), code) << how;
    }
    // An unknown item throws instead of yielding a made-up code. The match is exact:
    // "Thunderstone" is known, "Thunder Stone" is not.
    EXPECT_THROW(EvolutionCode("item:Oval Stone"), std::runtime_error);
    EXPECT_THROW(EvolutionCode("item:Thunder Stone"), std::runtime_error);
}

// A name is cut at 15 characters: the 17 letters from A to q lose the last two. The curly
// apostrophe passes through unchanged.
TEST(SampleRules, RecordNamesSpellGenderSignsAndFitTheField) {
    EXPECT_EQ(RecordName("Nidoran\u2640"), "Nidoran F");
    EXPECT_EQ(RecordName("Nidoran\u2642"), "Nidoran M");
    EXPECT_EQ(RecordName("Farfetch\u2019d"), "Farfetch\u2019d");
    EXPECT_EQ(RecordName("Abcdefghijklmnopq"), "Abcdefghijklmno");
}

TEST(SampleRules, EffectTextSummarisesAMoveWithoutCommas) {
    const TFactRow thunderShock = {{"name", "Thunder Shock"},
                                   {"generation", "1"},
                                   {"type", "Electric"},
                                   {"type_rby", "Electric"},
                                   {"pp", "30"},
                                   {"power", "40"},
                                   {"accuracy", "100"},
                                   {"ailment", "paralysis"},
                                   {"chance", "10"},
                                   {"flinch", "0"},
                                   {"stat_changes", ""},
                                   {"drain", "0"},
                                   {"healing", "0"},
                                   {"hits", ""}};
    EXPECT_EQ(EffectText(thunderShock), "power 40; 100% accurate; 10% paralysis");

    // The later rows are copies with some facts replaced. The chance of 10 stays in the copy, yet
    // no ailment is written because the ailment is now "none".
    TFactRow growl = thunderShock;
    growl.insert_or_assign("name", "Growl");
    growl.insert_or_assign("power", "");
    growl.insert_or_assign("ailment", "none");
    growl.insert_or_assign("stat_changes", "attack-1 special-defense+2");
    growl.insert_or_assign("generation", "2");
    growl.insert_or_assign("type_rby", "");
    EXPECT_EQ(EffectText(growl),
              "no damage; 100% accurate; lowers attack by 1; raises special defence by 2; "
              "new in GS");

    // Two stats changed by the same amount share one phrase, while Growl's differing changes each
    // get their own.
    TFactRow growth = growl;
    growth.insert_or_assign("stat_changes", "attack+1 special-attack+1");
    EXPECT_EQ(EffectText(growth),
              "no damage; 100% accurate; raises attack and special attack by 1; new in GS");
    // Only when all five stats rise alike are their names replaced by "all stats".
    TFactRow ancientPower = growl;
    ancientPower.insert_or_assign("stat_changes",
                                  "attack+1 defense+1 special-attack+1 special-defense+1 speed+1");
    EXPECT_EQ(EffectText(ancientPower),
              "no damage; 100% accurate; raises all stats by 1; new in GS");
}
