/*
 * Tests how the records of a data file become a collection, how the counts for each game are kept,
 * and which uncaught creatures a list shows in which order. Some tests write records to a test
 * folder and read them back through TMonsterFile and ReadCollection; the others build entries in
 * memory and hand them to CollectionOf. Lists from StillToCatch are compared as positions in
 * Entries, not as creature numbers. The order in which a test hands over its entries is therefore
 * part of its expected values, and inserting one in the middle shifts the positions after it.
 */
#include "data/Collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDataFolder.h"

namespace {

// The places come in the order Red, Blue, Yellow, Gold, Silver. The marks are raw bytes rather
// than bools, so that a test can store values other than 0 and 1.
TPokemonRecord Creature(uint16_t number, const std::string& name, uint8_t seen, uint8_t caught,
                        const std::array<std::string, 5>& places) {
    TPokemonRecord record = MakeCreature(number, name);
    record.Seen = seen;
    record.Caught = caught;
    record.LocationRed = places[0];
    record.LocationBlue = places[1];
    record.LocationYellow = places[2];
    record.LocationGold = places[3];
    record.LocationSilver = places[4];
    return record;
}

// Only Red and Blue get a place here. The places of the other games stay empty, and an empty place
// means the creature is not in that game, which is why a list for Gold made from these entries has
// no rows.
TCollectionEntry Entry(uint16_t number, const std::string& name, bool seen, bool caught,
                       const std::string& red, const std::string& blue = "") {
    TCollectionEntry entry;
    entry.Number = number;
    entry.Name = name;
    // A caught creature is a seen one too, the same rule that CollectionEntryOf applies to a
    // record. Entry(3, "Venusaur", false, true, ...) therefore gives an entry with both marks set.
    entry.Seen = seen || caught;
    entry.Caught = caught;
    entry.Places[static_cast<size_t>(TGame::Red)] = red;
    entry.Places[static_cast<size_t>(TGame::Blue)] = blue;
    return entry;
}

// The entries of the rows, in their order.
std::vector<size_t> EntriesOf(const std::vector<TStillRow>& rows) {
    std::vector<size_t> entries;
    for (const TStillRow& row : rows) {
        entries.push_back(row.Entry);
    }
    return entries;
}

// Reduces the rows to their entry positions, for tests that don't look at places. A creature
// listed under two places would have its position here twice.
std::vector<size_t> Still(const TCollection& collection, TGame game, TStillShown shown,
                          TStillOrder order) {
    return EntriesOf(StillToCatch(collection, {.Game = game, .Shown = shown, .Order = order}));
}

}  // namespace

TEST(Collection, GamesAreNamedInAnyCase) {
    const struct {
        std::string name;
        std::optional<TGame> game;
    } cases[] = {
        {"Red", TGame::Red},     {"blue", TGame::Blue},     {"YELLOW", TGame::Yellow},
        {"Gold", TGame::Gold},   {"sIlVeR", TGame::Silver}, {"", std::nullopt},
        {"Green", std::nullopt}, {"Red ", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameNamed(c.name), c.game) << c.name;
    }
    // The name of each game must lead back to the same game, so a name changed in GameName alone
    // fails here.
    for (const TGame game : AllGames) {
        EXPECT_EQ(GameNamed(GameName(game)), game) << GameName(game);
    }
}

// The location is compared as a whole, without the spaces around it and in any case. "  Not in
// this game  " therefore rules the creature out, while "Not in this game, but trade" only begins
// with the phrase and leaves it in. A blank location also means that it is not in the game.
TEST(Collection, ACreatureIsInAGameUnlessItsLocationSaysOtherwise) {
    const struct {
        std::string location;
        bool inGame;
    } cases[] = {
        {"", false},
        {"   ", false},
        {"Not in this game", false},
        {"not IN this GAME", false},
        {"  Not in this game  ", false},
        {"Route 1", true},
        {"Trade from Red", true},
        {"Evolve Charmander", true},
        {"Not in this game, but trade", true},
        {"Not", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsInGameLocation(c.location), c.inGame) << '"' << c.location << '"';
    }
}

// Only the byte 1 sets a mark: 2 and 255 read as not set, so a test for non-zero would be wrong.
// Caught brings Seen with it, as in the row {0, 1}, where the entry has both marks although the
// seen byte is 0.
TEST(Collection, AnEntryKeepsTheMarksNotesPlacesAndRaritiesOfItsRecord) {
    const struct {
        uint8_t seen;
        uint8_t caught;
        bool entrySeen;
        bool entryCaught;
    } cases[] = {
        {0, 0, false, false}, {1, 0, true, false},  {0, 1, true, true},
        {1, 1, true, true},   {2, 0, false, false}, {255, 2, false, false},
    };
    for (const auto& c : cases) {
        TPokemonRecord record =
            Creature(25, "Pikachu", c.seen, c.caught, {"Viridian Forest", "B", "Y", "G", "S"});
        // The line break inside the notes must come through unchanged, both of its characters
        // included.
        record.Notes = "Caught at dusk\r\nShiny";
        record.RarityRed = 'R';
        record.RarityBlue = 'C';
        record.RarityYellow = 'U';
        record.RarityGold = ' ';
        record.RaritySilver = 'S';
        const TCollectionEntry entry = CollectionEntryOf(record);
        EXPECT_EQ(entry.Number, 25);
        EXPECT_EQ(entry.Name, "Pikachu");
        EXPECT_EQ(entry.Seen, c.entrySeen) << int(c.seen) << ' ' << int(c.caught);
        EXPECT_EQ(entry.Caught, c.entryCaught) << int(c.seen) << ' ' << int(c.caught);
        EXPECT_EQ(entry.Notes, "Caught at dusk\r\nShiny");
        EXPECT_EQ(entry.PlaceIn(TGame::Red), "Viridian Forest");
        EXPECT_EQ(entry.PlaceIn(TGame::Silver), "S");
        EXPECT_EQ(entry.RarityIn(TGame::Red), 'R');
        EXPECT_EQ(entry.RarityIn(TGame::Blue), 'C');
        EXPECT_EQ(entry.RarityIn(TGame::Yellow), 'U');
        EXPECT_EQ(entry.RarityIn(TGame::Gold), ' ');
        EXPECT_EQ(entry.RarityIn(TGame::Silver), 'S');
    }
}

// Red shows how a count comes about: Bulbasaur, Abra, Charmander and Zubat have a place there,
// which makes 4. Of these Bulbasaur and Zubat are marked seen and Abra counts as seen because it
// is caught, giving 3, and Abra and Zubat are caught, giving 2. Meowth is out of Red, and its
// marks of 2 count nowhere, but it still adds to the total of 5 in All.
TEST(Collection, CountsEveryRecordAndTheCreaturesOfEachGame) {
    TestDataFolder folder;
    const std::string out = "Not in this game";
    folder.WriteRecords({
        Creature(1, "Bulbasaur", 1, 0, {"Pallet Town", out, "", " not in this game ", "Trade"}),
        Creature(63, "Abra", 0, 1, {"Route 24", "Route 24", "Route 25", "Route 34", "Route 34"}),
        Creature(4, "Charmander", 0, 0, {"Pallet Town", "Pallet Town", out, out, out}),
        Creature(41, "Zubat", 1, 1, {"Mt. Moon", out, out, "Dark Cave", out}),
        Creature(52, "Meowth", 2, 2, {out, "Route 5", "", "Route 38", "Route 39"}),
    });
    TMonsterFile file(folder.DataFile());
    const std::optional<TCollection> collection = ReadCollection(file);
    // Stops the test when nothing was read, since the lines below dereference the optional.
    ASSERT_TRUE(collection);

    ASSERT_EQ(collection->Entries.size(), 5u);
    EXPECT_EQ(collection->Entries[0].Name, "Bulbasaur");  // in file order
    EXPECT_EQ(collection->Entries[4].Name, "Meowth");
    EXPECT_EQ(collection->All, (TProgress{3, 2, 5}));
    const struct {
        TGame game;
        TProgress progress;  // seen, caught, in the game
    } cases[] = {
        {TGame::Red, {3, 2, 4}},  {TGame::Blue, {1, 1, 3}},   {TGame::Yellow, {1, 1, 1}},
        {TGame::Gold, {2, 2, 3}}, {TGame::Silver, {2, 1, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(collection->In(c.game), c.progress) << GameName(c.game);
    }
}

// Nothing is written to the folder, so the file is missing and the result is an empty optional.
// That differs from a file without records, which gives a collection with no entries and zero
// counts.
TEST(Collection, NoCollectionWithoutADataFile) {
    TestDataFolder folder;
    TMonsterFile file(folder.DataFile());
    EXPECT_FALSE(ReadCollection(file));
}

TEST(Collection, AnEmptyDataFileHoldsNothingToCount) {
    TestDataFolder folder;
    // Writing an empty list still creates the file; without this call the test would meet the case
    // of the missing file.
    folder.WriteRecords({});
    TMonsterFile file(folder.DataFile());
    const std::optional<TCollection> collection = ReadCollection(file);
    ASSERT_TRUE(collection);
    EXPECT_TRUE(collection->Entries.empty());
    EXPECT_EQ(collection->All, TProgress{});
    EXPECT_EQ(collection->In(TGame::Gold), TProgress{});
}

// Entries equal in the chosen order are told apart by their number, and those with the same number
// keep their order in the collection. By place, entries 7 and 0 share Route 4 in different case,
// and number 8 goes before number 9. Entries 1 and 5 are both number 2 with the same name and
// place apart from case, so 1 stays before 5 throughout.
TEST(Collection, StillToCatchShowsTheUncaughtCreaturesOfTheGameInTheChosenOrder) {
    const TCollection collection = CollectionOf({
        Entry(9, "Charmander", true, false, "Route 4"),                 // 0
        Entry(2, "ivysaur", false, false, "cerulean Cave"),             // 1
        Entry(3, "Venusaur", false, true, "Route 1"),                   // 2: caught
        Entry(1, "Bulbasaur", false, false, "Pallet Town"),             // 3
        Entry(4, "Abra", true, false, "Not in this game", "Route 24"),  // 4: not in Red
        Entry(2, "Ivysaur", true, false, "Cerulean Cave"),              // 5: the number again
        Entry(7, "Zubat", false, false, ""),                            // 6: not in Red
        Entry(8, "Oddish", false, false, "route 4"),                    // 7
    });
    using enum TStillShown;
    using enum TStillOrder;
    const struct {
        TGame game;
        TStillShown shown;
        TStillOrder order;
        std::vector<size_t> still;
    } cases[] = {
        {TGame::Red, Both, Number, {3, 1, 5, 7, 0}}, {TGame::Red, Both, Name, {3, 0, 1, 5, 7}},
        {TGame::Red, Both, Place, {1, 5, 3, 7, 0}},  {TGame::Red, NotSeen, Number, {3, 1, 7}},
        {TGame::Red, NotSeen, Name, {3, 1, 7}},      {TGame::Red, NotSeen, Place, {1, 3, 7}},
        {TGame::Red, SeenNotCaught, Number, {5, 0}}, {TGame::Red, SeenNotCaught, Name, {0, 5}},
        {TGame::Red, SeenNotCaught, Place, {5, 0}},  {TGame::Blue, Both, Number, {4}},
        {TGame::Blue, NotSeen, Number, {}},          {TGame::Gold, Both, Name, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Still(collection, c.game, c.shown, c.order), c.still)
            << GameName(c.game) << ' ' << int(c.shown) << ' ' << int(c.order);
    }
}

// Bytes past ASCII must compare as unsigned. Where char is signed, \xC9 would be -55 and put entry
// 0 first by name instead of last. "zubat" and "ZUBAT" are equal as names, so numbers 2 and 3
// decide between them.
TEST(Collection, NamesAndPlacesCompareLettersInAnyCaseAndOtherBytesByValue) {
    const TCollection collection = CollectionOf({
        Entry(1, "\xC9voli", false, false, "b"),  // a Windows-1252 letter after every ASCII one
        Entry(2, "zubat", false, false, "B"),
        Entry(3, "ZUBAT", false, false, "a"),
        Entry(4, "Abra", false, false, "b "),
    });
    EXPECT_EQ(Still(collection, TGame::Red, TStillShown::Both, TStillOrder::Name),
              (std::vector<size_t>{3, 1, 2, 0}));
    EXPECT_EQ(Still(collection, TGame::Red, TStillShown::Both, TStillOrder::Place),
              (std::vector<size_t>{2, 0, 1, 3}));
}

// An entry replaced keeps the counts as counting everything again gives them.
TEST(Collection, AReplacedEntryCountsAsIfEverythingWereCountedAgain) {
    std::vector<TCollectionEntry> entries = {
        Entry(1, "Bulbasaur", false, false, "Pallet Town"),
        Entry(4, "Abra", true, false, "Not in this game", "Route 24"),
        Entry(7, "Zubat", true, true, ""),
    };
    TCollection collection = CollectionOf(entries);
    // Each replacement moves the counts in another way. The first adds both marks in Red. The
    // second takes away a seen mark, which lowers Blue, and brings the creature into Red. The
    // third concerns a creature in no game, so only All changes, from 2 seen and 2 caught to 1 and
    // 1.
    const std::vector<std::pair<size_t, TCollectionEntry>> replacements = {
        {0, Entry(1, "Bulbasaur", true, true, "Pallet Town")},
        {1, Entry(4, "Abra", false, false, "Route 1", "Route 24")},
        {2, Entry(7, "Zubat", false, false, "")},
    };
    // The collection is carried from step to step while the plain list is counted afresh, so an
    // error in one replacement also shows in the steps after it. Both must receive the same entry
    // before they are compared.
    for (const auto& [index, entry] : replacements) {
        ReplaceEntry(collection, index, entry);
        entries[index] = entry;
        const TCollection counted = CollectionOf(entries);
        EXPECT_EQ(collection.All, counted.All) << index;
        EXPECT_EQ(collection.Games, counted.Games) << index;
        EXPECT_EQ(collection.Entries, counted.Entries) << index;
    }
}

// By place, a creature stands under every place where it is found, each place once, and the
// rows of a place stand together whatever the case of its name; those found at no place follow,
// by evolving, then by trade.
TEST(Collection, ByPlaceACreatureHasARowForEachOfItsPlaces) {
    const TCollection collection = CollectionOf({
        Entry(16, "Pidgey", false, false, "Route 29, Route 30, Route 29 (gift)"),  // 0
        Entry(19, "Rattata", false, false, "route 30, Azalea Town"),               // 1
        Entry(2, "Ivysaur", false, false, "Evolve Bulbasaur"),                     // 2
        Entry(151, "Mew", false, false, "Trade from another game"),                // 3
        Entry(152, "Chikorita", false, false, "New Bark Town (gift)"),             // 4
        Entry(1, "Bulbasaur", false, true, "Route 29"),                            // 5: caught
        Entry(153, "Bayleef", false, false, "Evolve Chikorita"),                   // 6
    });
    const std::vector<TStillRow> rows =
        StillToCatch(collection, {.Game = TGame::Red, .Order = TStillOrder::Place});
    const std::vector<TStillRow> expected = {
        {1, TPlace{"Azalea Town", ""}},
        {4, TPlace{"New Bark Town", "gift"}},
        {0, TPlace{"Route 29", ""}},
        {0, TPlace{"Route 30", ""}},
        {1, TPlace{"route 30", ""}},
        {2, std::nullopt},
        {6, std::nullopt},
        {3, std::nullopt},
    };
    EXPECT_EQ(rows, expected);
    // Eight rows make 6 creatures, because Pidgey and Rattata have two rows each and EntryCount
    // counts a creature once.
    EXPECT_EQ(EntryCount(rows), 6u);
    // In any other order a creature has one row, without a place.
    const std::vector<TStillRow> byNumber = StillToCatch(collection, {.Game = TGame::Red});
    EXPECT_EQ(EntriesOf(byNumber), (std::vector<size_t>{2, 0, 1, 3, 4, 6}));
    for (const TStillRow& row : byNumber) {
        EXPECT_FALSE(row.Place);
    }
}

// In the order of rarity the marks run M, C, S, 2, 1, N and then the entry whose rarity was never
// set. In the order of how, creatures found at a place go first, then those that evolve, then the
// trade. Place names don't decide within the first group: Cerulean Cave would otherwise lead, yet
// Mewtwo is its last.
TEST(Collection, RarityAndHowOrderTheListToo) {
    TCollectionEntry many = Entry(10, "Caterpie", false, false, "Viridian Forest");
    // Slot 0 belongs to Red, the game whose lists are checked below.
    many.Rarities[0] = 'M';
    TCollectionEntry two = Entry(21, "Spearow", false, false, "Route 01");
    two.Rarities[0] = '2';
    TCollectionEntry one = Entry(150, "Mewtwo", false, false, "Cerulean Cave");
    one.Rarities[0] = '1';
    TCollectionEntry scarce = Entry(13, "Weedle", false, false, "Viridian Forest");
    scarce.Rarities[0] = 'S';
    TCollectionEntry none = Entry(2, "Ivysaur", false, false, "Evolve Bulbasaur");
    none.Rarities[0] = 'N';
    TCollectionEntry blank = Entry(3, "Venusaur", false, false, "Evolve Ivysaur");
    TCollectionEntry common = Entry(151, "Mew", false, false, "Trade from another game");
    common.Rarities[0] = 'C';
    const TCollection collection = CollectionOf({many, two, one, scarce, none, blank, common});
    EXPECT_EQ(Still(collection, TGame::Red, TStillShown::Both, TStillOrder::Rarity),
              (std::vector<size_t>{0, 6, 3, 1, 2, 4, 5}));
    EXPECT_EQ(Still(collection, TGame::Red, TStillShown::Both, TStillOrder::How),
              (std::vector<size_t>{0, 3, 1, 2, 4, 5, 6}));
    // A lower rank stands earlier in the list. Digits run backwards, with 9 before 1, so comparing
    // the characters themselves would give the wrong order. A blank and U share one rank, behind N
    // and E.
    EXPECT_LT(RarityRank('M'), RarityRank('C'));
    EXPECT_LT(RarityRank('9'), RarityRank('1'));
    EXPECT_LT(RarityRank('1'), RarityRank('N'));
    EXPECT_EQ(RarityRank('N'), RarityRank('N'));
    EXPECT_LT(RarityRank('E'), RarityRank(' '));
    EXPECT_EQ(RarityRank(' '), RarityRank('U'));
}

// The way is taken from the location in the chosen game, so one creature can change groups between
// games: Ivysaur evolves in Red but is a gift on a route in Blue. A gift at a place counts as
// Wild. Porygon is not in Blue and shows up under none of its ways.
TEST(Collection, TheListCanShowOneWayOfGettingOnly) {
    const TCollection collection = CollectionOf({
        Entry(16, "Pidgey", false, false, "Route 01", "Trade from another game"),
        Entry(2, "Ivysaur", false, false, "Evolve Bulbasaur", "Route 02 (gift)"),
        Entry(151, "Mew", false, false, "Trade from another game", "Evolve Ditto"),
        Entry(137, "Porygon", false, false, "Celadon City (gift)", "Not in this game"),
    });
    const struct {
        TGame Game;
        TWay Way;
        std::vector<size_t> Still;
    } cases[] = {
        {TGame::Red, TWay::Wild, {3, 0}}, {TGame::Red, TWay::Evolve, {1}},
        {TGame::Red, TWay::Trade, {2}},   {TGame::Blue, TWay::Wild, {1}},
        {TGame::Blue, TWay::Evolve, {2}}, {TGame::Blue, TWay::Trade, {0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EntriesOf(StillToCatch(
                      collection, {.Game = c.Game, .Order = TStillOrder::Place, .Way = c.Way})),
                  c.Still)
            << GameName(c.Game) << ' ' << int(c.Way);
    }
    // With no way given nothing is filtered out, and the rows come by number: 2, 16, 137, 151.
    EXPECT_EQ(EntriesOf(StillToCatch(collection, {.Game = TGame::Red})),
              (std::vector<size_t>{1, 0, 3, 2}));
}
