// The data folder the build writes from sample-data/: sound as a whole, and a few
// creatures compared with the facts.

#include <gtest/gtest.h>
#include <QGuiApplication>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "data/PokemonRecord.h"
#include "data/TypeChart.h"
#include "data/Windows1252.h"
#include "tools/DataFolderCheck.h"
#include "tools/GridTextWidth.h"
#include "tools/SampleFacts.h"

namespace {

const std::string kFolder = SAMPLE_DATA_FOLDER;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<TPokemonRecord> Records() {
    const std::string bytes = ReadAll(kFolder + "/Data.JLD");
    std::vector<TPokemonRecord> records;
    for (size_t at = 0; at + TPokemonRecord::Size <= bytes.size(); at += TPokemonRecord::Size) {
        TRecordBytes raw;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), raw.size(), raw.begin());
        records.push_back(DecodeRecord(raw));
    }
    return records;
}

}  // namespace

TEST(SampleDataFolder, IsSound) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "sample_data_tests";
    char* argv[] = {name};
    const QGuiApplication app(argc, argv);  // for the fonts of the text widths
    for (const std::string& problem : CheckDataFolder(kFolder, AttackGridTextWidth())) {
        ADD_FAILURE() << problem;
    }
}

TEST(SampleDataFolder, HoldsAllCreaturesInNumberOrder) {
    const std::vector<TPokemonRecord> records = Records();
    ASSERT_EQ(records.size(), 251u);
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].Number, i + 1);
        EXPECT_FALSE(records[i].LocationRed.empty()) << i + 1;
        EXPECT_FALSE(records[i].Attacks[0].LevelRB.empty()) << i + 1;
        // Every attack in use has a level for each column, "--" where a game lacks it.
        for (const TAttackEntry& attack : records[i].Attacks) {
            EXPECT_EQ(attack.LevelRB.empty(), attack.LevelY.empty()) << i + 1;
        }
        EXPECT_EQ(records[i].Seen, 0) << i + 1;
        EXPECT_EQ(records[i].Caught, 0) << i + 1;
        EXPECT_TRUE(records[i].Notes.empty()) << i + 1;
    }
}

TEST(SampleDataFolder, CreaturesMatchTheFacts) {
    const std::vector<TPokemonRecord> records = Records();
    ASSERT_EQ(records.size(), 251u);
    const TPokemonRecord& pikachu = records[24];
    EXPECT_EQ(pikachu.Name, "Pikachu");
    EXPECT_EQ(pikachu.Type1, "Electric");
    EXPECT_EQ(pikachu.Type2, "None");
    EXPECT_DOUBLE_EQ(pikachu.Weight, 13.2);
    EXPECT_EQ(pikachu.Height, "1'04\"");
    EXPECT_EQ(pikachu.Attacks[0].Name, "ThunderShock");
    EXPECT_EQ(pikachu.RarityYellow, '1');
    EXPECT_EQ(pikachu.LocationYellow, "Pallet Town (gift)");
    EXPECT_EQ(pikachu.Evolutions[0].Name, "Pichu");
    EXPECT_EQ(pikachu.Evolutions[1].Level, "HP");
    EXPECT_EQ(pikachu.Evolutions[2].Level, "TS");

    const TPokemonRecord& clefairy = records[34];  // Fairy only later: Normal here
    EXPECT_EQ(clefairy.Type1, "Normal");

    const TPokemonRecord& mewtwo = records[149];
    EXPECT_EQ(mewtwo.StatSpecial, 6);
    EXPECT_EQ(mewtwo.YellowTMs[0].MachineNo, "TM16");
    EXPECT_EQ(mewtwo.YellowTMs[0].Name, "No Pay Day");

    const TPokemonRecord& umbreon = records[196];
    EXPECT_EQ(umbreon.Type1, "Evil");
    // Six in the family, five slots: Umbreon's own line stays, the last other one goes.
    EXPECT_EQ(umbreon.Evolutions[0].Name, "Eevee");
    EXPECT_EQ(umbreon.Evolutions[3].Name, "Flareon");
    EXPECT_EQ(umbreon.Evolutions[4].Name, "Umbreon");
    EXPECT_EQ(umbreon.Evolutions[4].Level, "HN");

    const TPokemonRecord& magnemite = records[80];  // Steel only from Gold and Silver on
    EXPECT_EQ(magnemite.Type2, "Steel");
    EXPECT_TRUE(magnemite.DescriptionRB.starts_with("The Magnet Pok\xe9mon, of Electric type."))
        << magnemite.DescriptionRB;
    EXPECT_EQ(records[82].Name, "Farfetch'd");
    EXPECT_EQ(records[125].LocationRed, "Trade from another game");  // Magmar, no Magby there

    const TPokemonRecord& crobat = records[168];
    for (const std::string* location :
         {&crobat.LocationRed, &crobat.LocationBlue, &crobat.LocationYellow}) {
        EXPECT_EQ(*location, "Not in this game");
    }
    EXPECT_EQ(crobat.RarityYellow, 'N');
    EXPECT_EQ(crobat.LocationGold, "Evolve Golbat");
    EXPECT_EQ(crobat.DescriptionRB, "Not in this game.");

    const TPokemonRecord& nidoranF = records[28];
    EXPECT_EQ(nidoranF.Name, "Nidoran F");
    EXPECT_EQ(records[29].Evolutions[0].Name, "Nidoran F");
}

// Each section opens and closes with the moves its tab caption names; the moves outside
// every caption's range stand inside the page of their first letter.
// The type chart knows every type the records name: Gold and Silver's, and in Red, Blue and
// Yellow all but Steel, which only Magnemite and Magneton have, as their second type.
TEST(SampleDataFolder, TheTypeChartKnowsTheCreaturesTypes) {
    for (const TPokemonRecord& record : Records()) {
        const std::vector<std::string_view> second =
            TypesIn(TGeneration::Second, record.Type1, record.Type2);
        EXPECT_EQ(second.size(), record.Type2 == "None" ? 1u : 2u) << record.Name;
        if (FirstGenerationOf(record.Number) == TGeneration::First) {
            const bool steel = record.Number == 81 || record.Number == 82;
            EXPECT_EQ(TypesIn(TGeneration::First, record.Type1, record.Type2).size(),
                      second.size() - (steel ? 1 : 0))
                << record.Name;
        }
    }
}

TEST(SampleDataFolder, AttackSectionsAgreeWithTheTabCaptions) {
    std::vector<std::vector<std::string>> sections(1);
    for (const std::string& line : SplitText(ReadAll(kFolder + "/AttackData.Txt"), '\n')) {
        if (line == "/-\\\r") {
            sections.emplace_back();
        } else if (!line.empty()) {
            sections.back().push_back(line.substr(0, line.find(',')));
        }
    }
    ASSERT_EQ(sections.size(), 5u);  // four, and nothing after the last separator
    EXPECT_TRUE(sections[4].empty());
    const std::pair<const char*, const char*> ends[] = {{"Acid", "Earthquake"},
                                                        {"Egg Bomb", "Low Kick"},
                                                        {"Meditate", "Slash"},
                                                        {"Sleep Powder", "Wrap"}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(sections[k].front(), ends[k].first) << k;
        EXPECT_EQ(sections[k].back(), ends[k].second) << k;
    }
    const auto in = [&](size_t k, const std::string& move) {
        return std::ranges::find(sections[k], move) != sections[k].end();
    };
    EXPECT_TRUE(in(0, "Absorb"));
    EXPECT_TRUE(in(2, "Mach Punch"));
    EXPECT_TRUE(in(2, "Magnitude"));
    EXPECT_TRUE(in(2, "Mean Look"));
    EXPECT_TRUE(in(3, "Zap Cannon"));
    size_t moves = 0;
    for (const auto& section : sections) {
        moves += section.size();
    }
    EXPECT_EQ(moves, 251u);
}
