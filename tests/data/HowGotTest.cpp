/*
 * Checks how a creature is come by in a game, worked out from the location texts of a collection.
 * Entry builds the entries, CollectionOf joins them, and HowGotIn gives one THowGot for each entry
 * in the order of the collection, which HowGotText puts into words. An answer may depend on other
 * entries and on other games' texts, so the collections hold whole lines of evolution. WayOf looks
 * at a single entry alone, and CollectionEntryOf fills an entry from a record.
 */
#include "data/HowGot.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TestDataFolder.h"

namespace {

// The location text of a creature that a game does not have. HowGotIn still gives an answer for
// it, which is a trade.
constexpr const char* Out = "Not in this game";

// An entry with its location texts in Red, Blue, Yellow, Gold and Silver.
TCollectionEntry Entry(uint16_t number, const std::string& name,
                       const std::array<std::string, 5>& places) {
    TCollectionEntry entry;
    entry.Number = number;
    entry.Name = name;
    entry.Places = places;
    return entry;
}

// Keeps the order of the collection, so a test can compare the texts with its entries one by one.
std::vector<std::string> TextsIn(const TCollection& collection, TGame game) {
    std::vector<std::string> texts;
    for (const THowGot& how : HowGotIn(collection, game)) {
        texts.push_back(HowGotText(how));
    }
    return texts;
}

}  // namespace

TEST(HowGot, FoundAtAPlaceByEvolvingOrByTradeFromTheGamesThatHaveIt) {
    // Made apart from the list because Entry has no parameter for EvolvesByTrade, which adds "by
    // trade" to the text.
    TCollectionEntry alakazam = Entry(65, "Alakazam", {"Evolve Kadabra", "", "", "", ""});
    alakazam.EvolvesByTrade = true;
    const TCollection collection = CollectionOf({
        Entry(1, "Bulbasaur",
              {"Pallet Town (gift)", "Pallet Town (gift)", "Cerulean City (gift)",
               "Trade from another game", "Trade from another game"}),
        Entry(2, "Ivysaur", {"Evolve Bulbasaur", "", "", "Evolve Bulbasaur", ""}),
        Entry(64, "Kadabra", {"Route 08, Cerulean Cave", "", "", "Route 34", ""}),
        alakazam,
        Entry(151, "Mew", {"Trade from another game", "", "", "Trade from another game", ""}),
        Entry(150, "Mewtwo",
              {"Cerulean Cave", "Cerulean Cave", "Cerulean Cave", "Trade from another game", ""}),
        Entry(172, "Pichu", {Out, Out, Out, "Trade from another game", ""}),
    });
    EXPECT_EQ(
        TextsIn(collection, TGame::Red),
        (std::vector<std::string>{"Wild", "Evolve Bulbasaur", "Wild", "Evolve Kadabra by trade",
                                  "Trade: no game has it in the wild (an event)", "Wild",
                                  "Trade: no game has it in the wild (an event)"}));
    // Games with the same place are joined: Red and Blue share Pallet Town, while Yellow has its
    // own. Only a place counts as a source, so Alakazam, which other games have by evolution
    // alone, gets the words for an event, as Mew does. Ivysaur evolves in Gold, but from a
    // Bulbasaur that has to be traded, and the text says so.
    EXPECT_EQ(TextsIn(collection, TGame::Gold),
              (std::vector<std::string>{
                  "Trade: Red or Blue, Pallet Town (gift); Yellow, Cerulean City (gift)",
                  "Evolve Bulbasaur, which comes by trade", "Wild",
                  "Trade: no game has it in the wild (an event)",
                  "Trade: no game has it in the wild (an event)",
                  "Trade: Red, Blue or Yellow, Cerulean Cave",
                  "Trade: no game has it in the wild (an event)"}));
    const std::vector<THowGot> gold = HowGotIn(collection, TGame::Gold);
    EXPECT_EQ(gold[0], (THowGot{TWay::Trade,
                                "",
                                false,
                                {{{TGame::Red, TGame::Blue}, "Pallet Town (gift)"},
                                 {{TGame::Yellow}, "Cerulean City (gift)"}},
                                true}));
    // The third field says whether the evolution itself is a trade, the last whether a trade is
    // needed anywhere on the way: false and true for Ivysaur, as only Bulbasaur is traded.
    EXPECT_EQ(gold[1], (THowGot{TWay::Evolve, "Bulbasaur", false, {}, true}));
    EXPECT_EQ(gold[2], (THowGot{TWay::Wild, "", false, {}, false}));
}

TEST(HowGot, AFoundPlaceIsSaidWithItsNote) {
    // Without a note a place is "Wild". Any of these notes replaces that word, and even the note
    // "trade" leaves it a place in this game, not a trade with another.
    const THowGot wild;
    EXPECT_EQ(HowGotText(wild), "Wild");
    EXPECT_EQ(HowGotText(wild, "gift"), "Here (gift)");
    EXPECT_EQ(HowGotText(wild, "trade"), "Here (trade)");
}

// The creature it evolves from: the game's text, another game's text, the record's evolutions.
TEST(HowGot, TheCreatureItEvolvesFromIsNamedByTheTextsOrTheEvolutions) {
    // Red's text is a bare "Evolve", so the name has to come from elsewhere: Blue's text has it.
    // For Jolteon neither text has a name and ListedBefore is used; Squirtle has neither, and its
    // text stays "Evolve".
    TCollectionEntry golbat = Entry(42, "Golbat", {"Evolve", "Evolve Zubat", "", "", ""});
    golbat.ListedBefore = "Zubat";
    TCollectionEntry jolteon = Entry(135, "Jolteon", {"Evolve", "Evolve", "", "", ""});
    jolteon.ListedBefore = "Vaporeon";  // a brother: the evolutions do not say more
    TCollectionEntry alone = Entry(7, "Squirtle", {"Evolve", "", "", "", ""});
    const TCollection collection = CollectionOf({golbat, jolteon, alone});
    EXPECT_EQ(TextsIn(collection, TGame::Red),
              (std::vector<std::string>{"Evolve Zubat", "Evolve Vaporeon", "Evolve"}));
}

// A creature needs a trade when it comes only by trade, evolves by trade, or evolves from one
// that needs a trade in the game, however long the line.
TEST(HowGot, WhatNeedsATradeFollowsTheLineOfEvolutions) {
    // Onix can be caught in Gold, yet Steelix needs a trade, because the last step is one.
    TCollectionEntry steelix = Entry(208, "Steelix", {Out, Out, Out, "Evolve Onix", ""});
    steelix.EvolvesByTrade = true;
    // Venusaur needs a trade through two steps, Ivysaur and then Bulbasaur, whose name is matched
    // in any case. A name that no entry has ends the search without a trade. Loop and Round evolve
    // from each other, so the search must stop at a creature it has already met, and that counts
    // as no trade.
    const TCollection collection = CollectionOf({
        Entry(1, "Bulbasaur", {"Pallet Town", "", "", "Trade from another game", ""}),
        Entry(2, "Ivysaur", {"Evolve Bulbasaur", "", "", "Evolve bulbasaur", ""}),
        Entry(3, "Venusaur", {"Evolve Ivysaur", "", "", "Evolve Ivysaur", ""}),
        Entry(95, "Onix", {"Rock Tunnel", "", "", "Union Cave", ""}),
        steelix,
        Entry(200, "Misdreavus", {Out, Out, Out, "Mt. Silver", ""}),
        Entry(201, "Unknown", {Out, Out, Out, "Evolve Nobody", ""}),  // not in the collection
        Entry(202, "Ghost", {Out, Out, Out, "Evolve Missing", ""}),
        Entry(203, "Missing", {"Route 01", Out, Out, Out, ""}),  // not in Gold
        Entry(204, "Loop", {Out, Out, Out, "Evolve Round", ""}),
        Entry(205, "Round", {Out, Out, Out, "Evolve Loop", ""}),
    });
    std::vector<bool> needs;
    for (const THowGot& how : HowGotIn(collection, TGame::Gold)) {
        needs.push_back(how.NeedsTrade);
    }
    EXPECT_EQ(needs, (std::vector<bool>{true, true, true, false, true, false, false, true, true,
                                        false, false}));
    // In the game: all but Missing; of them, Onix, Misdreavus, Unknown, Loop and Round.
    EXPECT_EQ(WithoutTradeCount(collection, TGame::Gold), 5);
    // Steelix is not in Red and is left out, though Onix is there.
    EXPECT_EQ(WithoutTradeCount(collection, TGame::Red), 5);  // Bulbasaur's line, Onix, Missing
    EXPECT_EQ(WithoutTradeCount(collection, TGame::Silver), 0);
}

TEST(HowGot, TheWayIsTheLocationTextsOwn) {
    // WayOf gets no collection, so it cannot look up Pichu: the word "Evolve" is enough. A
    // creature that is not in the game also gives Trade, so the result alone does not tell the two
    // apart.
    const TCollectionEntry entry =
        Entry(25, "Pikachu", {"Viridian Forest", "Evolve Pichu", "Trade", Out, ""});
    EXPECT_EQ(WayOf(entry, TGame::Red), TWay::Wild);
    EXPECT_EQ(WayOf(entry, TGame::Blue), TWay::Evolve);
    EXPECT_EQ(WayOf(entry, TGame::Yellow), TWay::Trade);
    EXPECT_EQ(WayOf(entry, TGame::Gold), TWay::Trade);  // not in the game
    EXPECT_EQ(WayOf(entry, TGame::Silver), TWay::Trade);
}

// The record's evolutions say which member it follows and whether it evolves by trade.
TEST(HowGot, AnEntryKeepsWhatItsEvolutionsSayOfItself) {
    TPokemonRecord kadabra = MakeCreature(64, "Kadabra");
    TPokemonRecord alakazam = MakeCreature(65, "Alakazam");
    // Both records carry the same whole line. An entry finds itself in it by name, takes the name
    // before its own as ListedBefore and reads the trade from its own row: Kadabra's row has 16,
    // so the "TD" of Alakazam's row does not count for it.
    for (TPokemonRecord* record : {&kadabra, &alakazam}) {
        record->Evolutions[0] = {"Abra", "NA"};
        record->Evolutions[1] = {"Kadabra", "16"};
        record->Evolutions[2] = {"Alakazam", "TD"};
    }
    EXPECT_EQ(CollectionEntryOf(kadabra).ListedBefore, "Abra");
    EXPECT_FALSE(CollectionEntryOf(kadabra).EvolvesByTrade);
    EXPECT_EQ(CollectionEntryOf(alakazam).ListedBefore, "Kadabra");
    EXPECT_TRUE(CollectionEntryOf(alakazam).EvolvesByTrade);
    const TPokemonRecord abra = MakeCreature(63, "Abra");  // no evolutions
    EXPECT_EQ(CollectionEntryOf(abra).ListedBefore, "");
    EXPECT_FALSE(CollectionEntryOf(abra).EvolvesByTrade);
}
