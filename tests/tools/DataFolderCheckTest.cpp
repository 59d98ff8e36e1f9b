#include <gtest/gtest.h>

#include <functional>

#include "DataFolderCheck.h"
#include "TestDataFolder.h"

namespace {

std::string Bytes(const std::vector<TPokemonRecord>& records) {
    std::string bytes;
    for (const TPokemonRecord& record : records) {
        const TRecordBytes encoded = EncodeRecord(record);
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

// Two sound records of one family.
std::vector<TPokemonRecord> Family() {
    TPokemonRecord first = MakeCreature(1, "Bulbasaur", "Grass", "Poison");
    TPokemonRecord second = MakeCreature(2, "Ivysaur", "Grass", "Poison");
    for (TPokemonRecord* r : {&first, &second}) {
        r->Evolutions[0] = {"Bulbasaur", "NA"};
        r->Evolutions[1] = {"Ivysaur", "16"};
        r->Attacks[0] = {"Tackle", "Normal", "1", "1"};
        r->TMs[0] = {"TM06", "Toxic", "Poison"};
        r->RarityRed = '1';
        r->RarityGold = 'N';
    }
    return {first, second};
}

const char* const kSoundTable =
    "Acid,Poison,30,power 40,level: Ekans\r\n/-\\\r\n"
    "Egg Bomb,Normal,10,power 100,TM37 RBY\r\n/-\\\r\n"
    "Meditate,Psychic,40,no damage,\r\n/-\\\r\n"
    "Wrap,Normal,20,power 15,\r\n/-\\\r\n";

}  // namespace

TEST(DataFolderCheck, SoundRecordsPass) {
    EXPECT_TRUE(CheckDataFile(Bytes(Family())).empty());
}

TEST(DataFolderCheck, EachBrokenRecordInvariantIsFound) {
    const std::pair<const char*, std::function<void(std::vector<TPokemonRecord>&)>> faults[] = {
        {"number used twice", [](auto& r) { r[1].Number = 1; }},
        {"gap in the attacks", [](auto& r) { r[0].Attacks[2] = r[0].Attacks[0]; }},
        {"gap in the Yellow HMs", [](auto& r) { r[0].YellowHMs[1] = r[0].TMs[0]; }},
        {"gap in the evolutions",
         [](auto& r) {
             r[1].Evolutions[3] = {"Bulbasaur", "NA"};
         }},
        {"one-character level", [](auto& r) { r[0].Evolutions[1].Level = "7"; }},
        {"unknown rarity code", [](auto& r) { r[1].RaritySilver = 'X'; }},
        {"zero rarity code", [](auto& r) { r[1].RarityBlue = '0'; }},
        {"evolution names no record", [](auto& r) { r[0].Evolutions[1].Name = "Venusaur"; }},
        {"unknown type", [](auto& r) { r[0].Type2 = "Fairy"; }},
    };
    for (const auto& [fault, apply] : faults) {
        std::vector<TPokemonRecord> records = Family();
        apply(records);
        EXPECT_FALSE(CheckDataFile(Bytes(records)).empty()) << fault;
    }
}

TEST(DataFolderCheck, LengthBytesAndPartialRecordsAreFound) {
    std::string bytes = Bytes(Family());
    bytes[TPokemonRecord::Size + 4374] = 71;  // the notes of the second record
    EXPECT_EQ(CheckDataFile(bytes).size(), 1u);
    EXPECT_EQ(CheckDataFile(Bytes(Family()) + "x").size(), 1u);
    EXPECT_EQ(CheckDataFile("").size(), 1u);
}

TEST(DataFolderCheck, SoundAttackTablePasses) {
    EXPECT_TRUE(CheckAttackTable(kSoundTable).empty());
}

TEST(DataFolderCheck, EachBrokenAttackTableRuleIsFound) {
    const std::string sound = kSoundTable;
    const std::string longLine = "Acid,Poison,30," + std::string(240, 'x') + "\r\n";
    const std::pair<const char*, std::string> faults[] = {
        {"no last separator", sound.substr(0, sound.size() - 5)},
        {"an empty section", "/-\\\r\n" + sound},
        {"a line after the fourth separator", sound + "Zap Cannon\r\n"},
        {"a line of 254 characters", longLine + sound},
        {"six fields", "Acid,Poison,30,a,b,c\r\n" + sound},
        {"a line without CR", "Acid,Poison,30,a,b\n" + sound},
        {"no line end at the end", sound.substr(0, sound.size() - 2)},
    };
    for (const auto& [fault, text] : faults) {
        EXPECT_FALSE(CheckAttackTable(text).empty()) << fault;
    }
}
