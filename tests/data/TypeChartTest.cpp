/*
 * Checks the chart of attack factors for two generations, from single pairs of types up to the
 * summary for a whole party. Factors are whole percentages, 100 being an ordinary hit, and a
 * second defending type multiplies the first. The defence lists and the party summary build on
 * these factors, so a wrong entry in the chart can fail several tests at once. Types are passed by
 * name, and a name the generation does not know leaves the factor unchanged.
 */
#include "data/TypeChart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDataFolder.h"

namespace {

using TTypes = std::vector<std::string_view>;

// Short names for the tables below; they hide nothing, as the scoped enumerators still need their
// qualifier elsewhere.
constexpr TGeneration First = TGeneration::First;
constexpr TGeneration Second = TGeneration::Second;

// The party for the summary test: two creatures with two types, and one whose second type is the
// word "None".
const TCreatureTypes Charizard{6, "Charizard", "Fire", "Flying"};
const TCreatureTypes Blastoise{9, "Blastoise", "Water", "None"};
const TCreatureTypes Gengar{94, "Gengar", "Ghost", "Poison"};

// The number of pairs of types on which the generation's attacks do not hit by 100 percent.
int FactorsOtherThanOne(TGeneration generation) {
    // Runs over ordered pairs, because attack and defence are not interchangeable: 15 types give
    // 225 pairs and 17 give 289.
    int count = 0;
    for (const std::string_view attack : TypesOf(generation)) {
        for (const std::string_view defence : TypesOf(generation)) {
            // The comparison yields a bool, which adds 1 for a factor other than 100 and 0
            // otherwise.
            count += Effectiveness(generation, attack, defence) != 100;
        }
    }
    return count;
}

// Finds a line by the name of its attack, so the expectations do not depend on where it stands in
// the summary.
TAttackOnParty AttackOn(const std::vector<TAttackOnParty>& summary, std::string_view attack) {
    for (const TAttackOnParty& line : summary) {
        if (line.Attack == attack) {
            return line;
        }
    }
    // Reports a missing attack and returns an empty line, so the caller's comparison can go on
    // without a crash.
    ADD_FAILURE() << "no line for " << attack;
    return {};
}

}  // namespace

TEST(TypeChart, EachGenerationHasItsTypesInTheGamesOrder) {
    EXPECT_EQ(TTypes(TypesOf(First).begin(), TypesOf(First).end()),
              TTypes({"Normal", "Fighting", "Flying", "Poison", "Ground", "Rock", "Bug", "Ghost",
                      "Fire", "Water", "Grass", "Electric", "Psychic", "Ice", "Dragon"}));
    EXPECT_EQ(
        TTypes(TypesOf(Second).begin(), TypesOf(Second).end()),
        TTypes({"Normal", "Fighting", "Flying", "Poison", "Ground", "Rock", "Bug", "Ghost", "Steel",
                "Fire", "Water", "Grass", "Electric", "Psychic", "Ice", "Dragon", "Evil"}));
    // The counts guard the pairs that KnownFactorsOfEachGeneration does not name: a factor added
    // or dropped by mistake changes them, though one non-neutral value swapped for another does
    // not.
    EXPECT_EQ(FactorsOtherThanOne(First), 82);
    EXPECT_EQ(FactorsOtherThanOne(Second), 110);
}

// Many pairs are listed for both generations with different factors, which shows that each
// generation uses a chart of its own. A type that is absent from the first one gives the neutral
// 100.
TEST(TypeChart, KnownFactorsOfEachGeneration) {
    const struct {
        TGeneration generation;
        std::string attack;
        std::string defence;
        int percent;
    } facts[] = {
        // Red, Blue and Yellow, with their own quirks.
        {First, "Ghost", "Psychic", 0},
        {First, "Bug", "Poison", 200},
        {First, "Poison", "Bug", 200},
        {First, "Ice", "Fire", 100},
        {First, "Normal", "Ghost", 0},
        {First, "Ghost", "Normal", 0},
        {First, "Ghost", "Ghost", 200},
        {First, "Electric", "Ground", 0},
        {First, "Ground", "Flying", 0},
        {First, "Water", "Fire", 200},
        {First, "Fire", "Grass", 200},
        {First, "Psychic", "Psychic", 50},
        {First, "Dragon", "Dragon", 200},
        {First, "Fighting", "Psychic", 50},
        // Those games have no Steel and no Evil.
        {First, "Fighting", "Steel", 100},
        {First, "Evil", "Psychic", 100},
        // Gold and Silver.
        {Second, "Ghost", "Psychic", 200},
        {Second, "Bug", "Poison", 50},
        {Second, "Poison", "Bug", 100},
        {Second, "Ice", "Fire", 50},
        {Second, "Normal", "Ghost", 0},
        {Second, "Evil", "Psychic", 200},
        {Second, "Psychic", "Evil", 0},
        {Second, "Evil", "Ghost", 200},
        {Second, "Fighting", "Evil", 200},
        {Second, "Bug", "Evil", 200},
        {Second, "Evil", "Evil", 50},
        {Second, "Ice", "Steel", 50},
        {Second, "Poison", "Steel", 0},
        {Second, "Fire", "Steel", 200},
        {Second, "Fighting", "Steel", 200},
        {Second, "Ground", "Steel", 200},
        {Second, "Steel", "Ice", 200},
        {Second, "Steel", "Rock", 200},
        {Second, "Steel", "Water", 50},
        {Second, "Electric", "Steel", 100},
        {Second, "Water", "Steel", 100},
        // Steel resisted Ghost and Evil up to the fifth generation.
        {Second, "Ghost", "Steel", 50},
        {Second, "Evil", "Steel", 50},
    };
    for (const auto& fact : facts) {
        EXPECT_EQ(Effectiveness(fact.generation, fact.attack, fact.defence), fact.percent)
            << "generation " << int(fact.generation) << ": " << fact.attack << " on "
            << fact.defence;
    }
}

// The factors are multiplied as percentages and divided by 100: 200 * 200 / 100 = 400 and 50 * 50
// / 100 = 25. A single 0 makes the product 0, as with Ground on Fire (200) and Flying (0).
TEST(TypeChart, TwoTypesMultiply) {
    EXPECT_EQ(Effectiveness(Second, "Ice", "Dragon", "Flying"), 400);
    EXPECT_EQ(Effectiveness(Second, "Bug", "Fire", "Flying"), 25);
    EXPECT_EQ(Effectiveness(Second, "Ground", "Fire", "Flying"), 0);
    EXPECT_EQ(Effectiveness(First, "Ice", "Fire", "Flying"), 200);
    // Ice on Fire is 50 in this generation and cancels the 200 on Flying; in the first it is 100,
    // which leaves the 200 of the line above.
    EXPECT_EQ(Effectiveness(Second, "Ice", "Fire", "Flying"), 100);
    // A second type that repeats the first counts once.
    EXPECT_EQ(Effectiveness(Second, "Fire", "Grass", "Grass"), 200);
}

// The records give Magnemite the Gold and Silver types: Red, Blue and Yellow, which have no
// Steel, see the Electric creature it was there.
TEST(TypeChart, ATypeTheGenerationLacksChangesNothing) {
    // Ground hits Electric by 200 in both generations. Steel adds its own 200 only in the second,
    // which makes 400; in the first it counts as 100.
    EXPECT_EQ(Effectiveness(First, "Ground", "Electric", "Steel"), 200);
    EXPECT_EQ(Effectiveness(Second, "Ground", "Electric", "Steel"), 400);
    EXPECT_EQ(Effectiveness(First, "Fire", "Electric", "Steel"), 100);
    EXPECT_EQ(Effectiveness(Second, "Fire", "Electric", "Steel"), 200);
    EXPECT_EQ(Effectiveness(Second, "???", "Normal"), 100);
    // Neither name is in the chart, so both factors are 100 and so is their product.
    EXPECT_EQ(Effectiveness(Second, "Fighting", "???", "None"), 100);
    EXPECT_EQ(Effectiveness(Second, "fighting", "Normal"), 100);  // names are spelt exactly
}

// "None", a repeated type and a type the generation lacks are all dropped, and the rest keep their
// order. The result may be empty, as for "Evil" in the first generation.
TEST(TypeChart, ACreatureHasTheTypesOfItsGenerationOnly) {
    EXPECT_EQ(TypesIn(Second, "Fire", "Flying"), TTypes({"Fire", "Flying"}));
    EXPECT_EQ(TypesIn(Second, "Electric", "Steel"), TTypes({"Electric", "Steel"}));
    EXPECT_EQ(TypesIn(First, "Electric", "Steel"), TTypes({"Electric"}));
    // The missing type comes first here, so a check of the second type alone would not be enough.
    EXPECT_EQ(TypesIn(First, "Steel", "Electric"), TTypes({"Electric"}));
    EXPECT_EQ(TypesIn(Second, "Water", "None"), TTypes({"Water"}));
    EXPECT_EQ(TypesIn(Second, "Grass", "Grass"), TTypes({"Grass"}));
    EXPECT_EQ(TypesIn(First, "Evil", "None"), TTypes());
}

TEST(TypeChart, FactorsAreWrittenAsTheChartShowsThem) {
    EXPECT_EQ(FactorText(400), "4");
    EXPECT_EQ(FactorText(200), "2");
    // The neutral factor gives an empty text, so the ordinary pairs stay blank and the others
    // stand out.
    EXPECT_EQ(FactorText(100), "");
    EXPECT_EQ(FactorText(50), "\u00BD");
    EXPECT_EQ(FactorText(25), "\u00BC");
    EXPECT_EQ(FactorText(0), "0");
}

// A type with the neutral factor appears in none of the five lists. So Ice, at 200 on Fire and
// Flying in the first generation, vanishes in the second, where 50 * 200 / 100 = 100. Bug on Ghost
// and Poison goes the other way: 50 * 200 / 100 = 100 in the first, but 50 * 50 / 100 = 25 in the
// second.
TEST(TypeChart, DefenceListsWhatHitsACreatureByEachFactor) {
    const struct {
        TGeneration generation;
        std::string type1;
        std::string type2;
        std::array<TTypes, 5> lines;  // 400, 200, 50, 25 and 0 percent
    } cases[] = {
        {First,
         "Fire",
         "Flying",
         {TTypes{"Rock"}, TTypes{"Water", "Electric", "Ice"}, TTypes{"Fighting", "Fire"},
          TTypes{"Bug", "Grass"}, TTypes{"Ground"}}},
        {Second,
         "Fire",
         "Flying",
         {TTypes{"Rock"}, TTypes{"Water", "Electric"}, TTypes{"Fighting", "Steel", "Fire"},
          TTypes{"Bug", "Grass"}, TTypes{"Ground"}}},
        {First,
         "Ghost",
         "Poison",
         {TTypes{}, TTypes{"Ground", "Ghost", "Psychic"}, TTypes{"Grass"}, TTypes{"Poison"},
          TTypes{"Normal", "Fighting"}}},
        {Second,
         "Ghost",
         "Poison",
         {TTypes{}, TTypes{"Ground", "Ghost", "Psychic", "Evil"}, TTypes{"Grass"},
          TTypes{"Poison", "Bug"}, TTypes{"Normal", "Fighting"}}},
        {First,
         "Electric",
         "Steel",
         {TTypes{}, TTypes{"Ground"}, TTypes{"Flying", "Electric"}, TTypes{}, TTypes{}}},
        {Second,
         "Electric",
         "Steel",
         {TTypes{"Ground"}, TTypes{"Fighting", "Fire"},
          TTypes{"Normal", "Rock", "Bug", "Ghost", "Grass", "Electric", "Psychic", "Ice", "Dragon",
                 "Evil"},
          TTypes{"Flying", "Steel"}, TTypes{"Poison"}}},
        {Second,
         "Normal",
         "None",
         {TTypes{}, TTypes{"Fighting"}, TTypes{}, TTypes{}, TTypes{"Ghost"}}},
    };
    // The order in which DefenceOf returns its lines, strongest factor first. It must match the
    // order of the lists in the cases above, since both are read by the same index.
    const int percents[] = {400, 200, 50, 25, 0};
    for (const auto& c : cases) {
        const std::array<TDefenceLine, 5> lines = DefenceOf(c.generation, c.type1, c.type2);
        for (size_t k = 0; k < lines.size(); ++k) {
            // Compares the percentage along with the types, so a line that is empty must still be
            // present and carry its own factor. The types within a line follow the order of the
            // chart.
            EXPECT_EQ(lines[k], (TDefenceLine{percents[k], c.lines[k]}))
                << "generation " << int(c.generation) << ": " << c.type1 << "/" << c.type2 << " at "
                << percents[k] << " percent";
        }
    }
}

// Each creature counts at most once for an attack: as hit hard above 100 percent, as resisting
// below it, and not at all at 100. Rock hits Charizard by 400 and still counts as 1.
TEST(TypeChart, PartySummaryCountsWhomEachAttackHitsHardAndWhoResistsIt) {
    const std::vector<TCreatureTypes> party = {Charizard, Blastoise, Gengar};
    const std::vector<TAttackOnParty> second = PartySummary(Second, party);
    // One line for each attacking type of the generation, in the chart's order; checked first
    // because front() and back() need lines to read.
    ASSERT_EQ(second.size(), 17u);
    EXPECT_EQ(second.front().Attack, "Normal");
    EXPECT_EQ(second.back().Attack, "Evil");
    const struct {
        std::string_view attack;
        int hitsHard;
        int resistedBy;
    } gold[] = {
        {"Normal", 0, 1}, {"Rock", 1, 0},  {"Electric", 2, 0}, {"Ground", 1, 1},  {"Ghost", 1, 0},
        {"Fire", 0, 2},   {"Bug", 0, 2},   {"Water", 1, 1},    {"Psychic", 1, 0}, {"Ice", 0, 1},
        {"Evil", 1, 0},   {"Steel", 0, 2}, {"Fighting", 0, 2},
    };
    for (const auto& line : gold) {
        // Ground shows that a factor of 0 counts as resistance: Charizard takes 0, Blastoise 100
        // and Gengar 200, which gives one hit hard and one resisting.
        EXPECT_EQ(AttackOn(second, line.attack),
                  (TAttackOnParty{line.attack, line.hitsHard, line.resistedBy}));
    }
    // Where an attack hits more of the party hard than resist it, the party has a gap.
    EXPECT_TRUE(AttackOn(second, "Electric").IsGap());
    EXPECT_TRUE(AttackOn(second, "Rock").IsGap());
    // Ground stands at 1 against 1 and Dragon at 0 against 0: a tie is no gap, so the comparison
    // has to be strict.
    EXPECT_FALSE(AttackOn(second, "Ground").IsGap());
    EXPECT_FALSE(AttackOn(second, "Fire").IsGap());
    EXPECT_FALSE(AttackOn(second, "Dragon").IsGap());
    // In Red, Blue and Yellow, Ice hits Charizard hard and Bug no longer bothers Gengar.
    const std::vector<TAttackOnParty> first = PartySummary(First, party);
    ASSERT_EQ(first.size(), 15u);
    // Charizard takes 200 from Ice here and Blastoise resists it with 50. In the second generation
    // Charizard takes 100 and drops out of the count, leaving 0 and 1.
    EXPECT_EQ(AttackOn(first, "Ice"), (TAttackOnParty{"Ice", 1, 1}));
    EXPECT_EQ(AttackOn(first, "Bug"), (TAttackOnParty{"Bug", 0, 1}));
}

// With nobody to count, the lines keep their attack names and both counts stay at 0.
TEST(TypeChart, AnEmptyPartyCountsNothing) {
    for (const TAttackOnParty& line : PartySummary(Second, {})) {
        EXPECT_EQ(line, (TAttackOnParty{line.Attack, 0, 0}));
    }
}

// The number alone decides; 151 and 152 are the two sides of the boundary.
TEST(TypeChart, CreaturesOfNumbersFrom152AreFromGoldAndSilver) {
    EXPECT_EQ(FirstGenerationOf(1), First);
    EXPECT_EQ(FirstGenerationOf(151), First);
    EXPECT_EQ(FirstGenerationOf(152), Second);
    EXPECT_EQ(FirstGenerationOf(251), Second);
}

TEST(TypeChart, ACreaturesTypesAreThoseOfItsRecord) {
    EXPECT_EQ(CreatureTypesOf(MakeCreature(81, "Magnemite", "Electric", "Steel")),
              (TCreatureTypes{81, "Magnemite", "Electric", "Steel"}));
    // A creature made without a second type gets the word "None" there, not an empty name.
    EXPECT_EQ(CreatureTypesOf(MakeCreature(25, "Pikachu", "Electric")),
              (TCreatureTypes{25, "Pikachu", "Electric", "None"}));
}
