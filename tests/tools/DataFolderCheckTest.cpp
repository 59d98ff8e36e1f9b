/*
 * Gives each data folder check a small sound input that it must accept, then copies of that input
 * spoilt in one place, which it must report. A check returns a list of problems, and an empty list
 * means the input is sound. The fault tables pair a label, printed when an expectation fails, with
 * a function that changes the records or with a changed text. CheckDataFile and the attack table
 * checks work on bytes and text, while the checks of names, places and games take decoded records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TestDataFolder.h"
#include "data/Windows1252.h"
#include "tools/DataFolderCheck.h"
#include "tools/PeriodNamesTable.h"
#include "tools/SampleFacts.h"

namespace {

// The records stand back to back without a header, so record n starts at n * Size, counted from 0;
// the test of length bytes relies on this to reach into the second record.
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
    // Both records carry the same evolution list, which names the whole family, the creature
    // itself included. The first member has "NA" for its level. Every name in the list must belong
    // to a record of the file, which is why the family is built complete.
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

// Four sections, each closed by a separator line, and every line ended by CR and LF. The fault
// tests cut and extend this text by position, so a change to its end changes what they remove.
const char* const kSoundTable =
    "Acid,Poison,30,power 40,level: Ekans\r\n/-\\\r\n"
    "Egg Bomb,Normal,10,power 100,TM37 RBY\r\n/-\\\r\n"
    "Meditate,Psychic,40,no damage,\r\n/-\\\r\n"
    "Wrap,Normal,20,power 15,\r\n/-\\\r\n";

}  // namespace

TEST(DataFolderCheck, SoundRecordsPass) {
    // Without this baseline, a check that complained about everything would pass the fault test
    // below.
    EXPECT_TRUE(CheckDataFile(Bytes(Family())).empty());
}

TEST(DataFolderCheck, EachBrokenRecordInvariantIsFound) {
    // Each function spoils one rule in a family that is otherwise sound. The gaps come from
    // filling a slot whose predecessor is empty: Family fills only attack 0, so writing attack 2
    // leaves slot 1 open.
    const std::pair<const char*, std::function<void(std::vector<TPokemonRecord>&)>> faults[] = {
        {"number used twice", [](auto& r) { r[1].Number = 1; }},
        {"gap in the attacks", [](auto& r) { r[0].Attacks[2] = r[0].Attacks[0]; }},
        {"gap in the Yellow HMs", [](auto& r) { r[0].YellowHMs[1] = r[0].TMs[0]; }},
        {"gap in the evolutions",
         [](auto& r) {
             // Family fills slots 0 and 1, so slot 2 stays empty before this one.
             r[1].Evolutions[3] = {"Bulbasaur", "NA"};
         }},
        {"one-character level", [](auto& r) { r[0].Evolutions[1].Level = "7"; }},
        {"unknown rarity code", [](auto& r) { r[1].RaritySilver = 'X'; }},
        {"zero rarity code", [](auto& r) { r[1].RarityBlue = '0'; }},
        {"evolution names no record", [](auto& r) { r[0].Evolutions[1].Name = "Venusaur"; }},
        {"unknown type", [](auto& r) { r[0].Type2 = "Fairy"; }},
    };
    for (const auto& [fault, apply] : faults) {
        // A new family for every fault, so that an earlier fault cannot be what the check reports.
        std::vector<TPokemonRecord> records = Family();
        apply(records);
        EXPECT_FALSE(CheckDataFile(Bytes(records)).empty()) << fault;
    }
}

TEST(DataFolderCheck, LengthBytesAndPartialRecordsAreFound) {
    std::string bytes = Bytes(Family());
    // Changed in the encoded bytes, not in a record, so the value reaches the check without
    // passing through EncodeRecord.
    bytes[TPokemonRecord::Size + 4374] = 71;  // the notes of the second record
    EXPECT_EQ(CheckDataFile(bytes).size(), 1u);
    // One extra byte makes the length no multiple of the record size. An empty file is a problem
    // too, not a sound file of zero records.
    EXPECT_EQ(CheckDataFile(Bytes(Family()) + "x").size(), 1u);
    EXPECT_EQ(CheckDataFile("").size(), 1u);
}

TEST(DataFolderCheck, SoundAttackTablePasses) {
    EXPECT_TRUE(CheckAttackTable(kSoundTable).empty());
}

TEST(DataFolderCheck, EachBrokenAttackTableRuleIsFound) {
    const std::string sound = kSoundTable;
    const std::string longLine = "Acid,Poison,30," + std::string(240, 'x') + "\r\n";
    // The separator line has five characters: slash, dash, backslash, CR and LF. Cutting five from
    // the end removes it whole, and cutting two removes only its line end.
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

namespace {

// Crobat as a creature of Gold and Silver only, and Golbat, which Red, Blue and Yellow have.
std::vector<TPokemonRecord> BatFamily() {
    TPokemonRecord golbat = MakeCreature(42, "Golbat", "Poison", "Flying");
    golbat.DescriptionRB = "The Bat Pok\xe9mon, of Poison/Flying type. It is the final form.";
    golbat.DescriptionY = "Golbat, the Bat Pok\xe9mon. It comes from Zubat.";
    golbat.LocationRed = golbat.LocationBlue = golbat.LocationYellow = "Seafoam Islands";
    golbat.LocationGold = "Union Cave";
    TPokemonRecord crobat = MakeCreature(169, "Crobat", "Poison", "Flying");
    // A creature missing from a game says so in its description and location and has rarity N
    // there; the faults below break one of these at a time. N alone does not mean missing: Crobat
    // also has it in Gold, next to a real location.
    crobat.DescriptionRB = crobat.DescriptionY = "Not in this game.";
    crobat.LocationRed = crobat.LocationBlue = crobat.LocationYellow = "Not in this game";
    crobat.RarityRed = crobat.RarityBlue = crobat.RarityYellow = 'N';
    crobat.LocationGold = "Evolve Golbat";
    crobat.RarityGold = 'N';
    return {golbat, crobat};
}

}  // namespace

TEST(DataFolderCheck, TextsNameOnlyWhatTheirGamesHave) {
    EXPECT_TRUE(CheckGamesOfEachText(BatFamily()).empty());
    const std::pair<const char*, std::function<void(std::vector<TPokemonRecord>&)>> faults[] = {
        {"evolves in a game that lacks it", [](auto& r) { r[1].LocationRed = "Evolve Golbat"; }},
        {"absent but rarity F", [](auto& r) { r[1].RarityYellow = 'F'; }},
        {"described in a game that lacks it",
         [](auto& r) { r[1].DescriptionY = "Crobat, the Bat Pok\xe9mon."; }},
        {"a later creature in a description",
         [](auto& r) { r[0].DescriptionRB = "It evolves into Crobat when happy."; }},
        {"a later creature in a location", [](auto& r) { r[0].LocationBlue = "Evolve Crobat"; }},
        {"a later type", [](auto& r) { r[0].DescriptionRB = "Of Poison/Steel type."; }},
        {"the evil type", [](auto& r) { r[0].DescriptionY = "An Evil creature."; }},
    };
    for (const auto& [fault, apply] : faults) {
        std::vector<TPokemonRecord> records = BatFamily();
        apply(records);
        // Exactly one problem: the fault must be found, and must not set off a second rule or be
        // reported twice.
        EXPECT_EQ(CheckGamesOfEachText(records).size(), 1u) << fault;
    }
    std::vector<TPokemonRecord> records = BatFamily();
    records[0].DescriptionRB = "Steelier than Crobatty.";  // words, not parts of words
    EXPECT_TRUE(CheckGamesOfEachText(records).empty());
}

namespace {

// An attack table that holds every renamed move by its period name.
std::string PeriodAttackTable() {
    std::string text;
    // Taken from the table of names instead of being typed out, so a move added there needs no
    // change here. Only rows of kind "move" belong in an attack table, and the names are converted
    // from UTF-8 to Windows-1252.
    for (const TFactRow& row : ParseFactTable(PeriodNamesTable)) {
        if (Cell(row, "kind") == "move") {
            text += Utf8ToWin1252(Cell(row, "period")) + ",Normal,10,x,\r\n";
        }
    }
    return text + "/-\\\r\n";
}

}  // namespace

TEST(DataFolderCheck, NamesAreThoseOfTheGamesOfTheTime) {
    const std::string table = PeriodAttackTable();
    std::vector<TPokemonRecord> records = Family();
    // The period spelling must pass; the first fault below puts today's spelling in the same slot.
    records[0].Attacks[1] = {"ThunderShock", "Electric", "9", "9"};
    EXPECT_TRUE(CheckPeriodNames(records, table).empty());

    // The faults place today's names in different fields: an attack, a machine, a Yellow entry
    // that starts with "No ", the middle of a description, and a location that lists several
    // places.
    const std::pair<const char*, std::function<void(std::vector<TPokemonRecord>&)>> faults[] = {
        {"today's move", [](auto& r) { r[0].Attacks[1].Name = "Thunder Shock"; }},
        {"today's machine move",
         [](auto& r) {
             r[1].HMs[0] = {"HM01", "Vise Grip", "Normal"};
         }},
        {"a move Yellow takes away", [](auto& r) { r[1].YellowTMs[0].Name = "No Sand Attack"; }},
        {"today's item", [](auto& r) { r[0].DescriptionRB = "Evolves with a Thunder Stone."; }},
        {"today's place", [](auto& r) { r[1].LocationGold = "Route 07, Bell Tower"; }},
    };
    for (const auto& [fault, apply] : faults) {
        std::vector<TPokemonRecord> changed = records;
        apply(changed);
        EXPECT_EQ(CheckPeriodNames(changed, table).size(), 1u) << fault;
    }
    // The literal is split because "d" is a hexadecimal digit and would otherwise become part of
    // the escape.
    records[1].Name =
        "Farfetch\x92"
        "d";  // the typographic apostrophe: no keyboard types it
    // The same records gave no problem before, so both come from this one name.
    EXPECT_EQ(CheckPeriodNames(records, table).size(), 2u);

    // The period name is still in the table, so the only problem is the added line. Family() is
    // called anew because the records above now hold a bad name.
    const std::string todays = "Thunder Shock,Electric,30,x,\r\n" + table;
    EXPECT_EQ(CheckPeriodNames(Family(), todays).size(), 1u);
    // Drops the first line, and with it one renamed move: a period name that the attack table
    // lacks is a problem as well.
    const std::string missing = table.substr(table.find('\n') + 1);
    EXPECT_EQ(CheckPeriodNames(Family(), missing).size(), 1u);
}

// The reviewed table itself: each row a real change, each period name within the games'
// twelve characters.
TEST(DataFolderCheck, PeriodNamesTableIsSound) {
    const TFactTable table = ParseFactTable(PeriodNamesTable);
    EXPECT_GE(table.size(), 19u);
    for (const TFactRow& row : table) {
        EXPECT_NE(Cell(row, "today"), Cell(row, "period"));
        // Measured after conversion, where an accented letter is one byte instead of the two of
        // UTF-8, so the size is the number of characters.
        EXPECT_LE(Utf8ToWin1252(Cell(row, "period")).size(), 12u) << Cell(row, "period");
        EXPECT_TRUE(std::string("creature item move place").find(Cell(row, "kind")) !=
                    std::string::npos);
    }
}

namespace {

// One creature for every clickable map place, found by the place's last search text.
std::vector<TPokemonRecord> OnePerPlace() {
    std::vector<TPokemonRecord> records;
    for (const TMapPlace& place : HotSpots) {
        TPokemonRecord r = MakeCreature(uint16_t(records.size() + 1), std::string(place.Name));
        // The leading route makes the place only a part of the location, so a check that compared
        // whole texts would find nothing. Only the Silver location is filled, so the check has to
        // look at that game too.
        r.LocationSilver = "Route 99, " + SearchTexts(place).back();
        records.push_back(r);
    }
    return records;
}

}  // namespace

TEST(DataFolderCheck, EveryMapPlaceWithCreaturesFindsOne) {
    std::vector<TPokemonRecord> records = OnePerPlace();
    EXPECT_TRUE(CheckMapPlaces(records).empty());
    const auto withName = [&](std::string_view name) {
        return std::ranges::find_if(records,
                                    [&](const TPokemonRecord& r) { return r.Name == name; });
    };
    // The name must exist among the places: erasing at the end iterator is undefined. Each
    // position is looked up just before its use, since erasing invalidates the later ones.
    records.erase(withName("TWakaba"));
    EXPECT_EQ(CheckMapPlaces(records),
              std::vector<std::string>{"map place \"Wakaba Town\" finds no creature"});
    records.erase(withName("TChoju"));    // no creature lives there
    records.erase(withName("CSaffron"));  // not clickable
    // The one problem is still Wakaba Town; the two places removed since then add none.
    EXPECT_EQ(CheckMapPlaces(records).size(), 1u);
}

namespace {

// Every character 7 pixels wide.
int SevenPixels(const std::string& text) {
    // Replaces the measuring of a real font, so widths in the tests can be worked out by hand: 140
    // characters are 980 pixels.
    return int(text.size()) * 7;
}

// Some lines hold only a move's name, and these count for the page limits as well: Slash closes
// the third section and Sleep Powder opens the fourth.
const std::string kPages =
    "Acid,Poison,30,power 40,level: Ekans\r\nEarthquake,Ground,10,,\r\n/-\\\r\n"
    "Egg Bomb,Normal,10,power 100,TM37 RBY\r\nLow Kick,,,,\r\n/-\\\r\n"
    "Meditate,Psychic,40,no damage,\r\nMach Punch\r\nSlash\r\n/-\\\r\n"
    "Sleep Powder\r\nZap Cannon\r\nWrap,Normal,20,power 15,\r\n/-\\\r\n";

}  // namespace

TEST(DataFolderCheck, AttackPagesAgreeWithTheirCaptionsAndFitTheScreen) {
    EXPECT_TRUE(CheckAttackPages(kPages, SevenPixels).empty());
    // The wide learn field replaces the Acid line instead of adding one, so Acid still opens the
    // first page and only the width is wrong.
    const std::pair<const char*, std::string> faults[] = {
        {"a move before the first", "Absorb\r\n" + kPages},
        {"a move after the last of the second",
         [] {
             // The search includes "Meditate" to find the second separator, not the first; Mean
             // Look then lands after Low Kick, at the end of the second section. The copy is
             // needed because kPages is shared and constant.
             std::string text = kPages;
             return text.insert(text.find("/-\\\r\nMeditate"), "Mean Look\r\n");
         }()},
        {"a move after the last of the fourth",
         kPages.substr(0, kPages.size() - 5) + "Zap Cannon\r\n/-\\\r\n"},
        {"a learn field as wide as the screen", "Acid,Poison,30,x," + std::string(140, 'x') +
                                                    "\r\n" +
                                                    kPages.substr(kPages.find("Earthquake"))},
    };
    for (const auto& [fault, text] : faults) {
        EXPECT_EQ(CheckAttackPages(text, SevenPixels).size(), 1u) << fault;
    }
}
