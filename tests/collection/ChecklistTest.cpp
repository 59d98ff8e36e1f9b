/*
 * Checks the checklist as plain data, before any printing: title, groups, rows and the sentence
 * for an empty list. Each test builds a small collection, asks ChecklistOf for a list under a
 * choice of game, order, shown creatures and way of getting, and compares the outcome with literal
 * values. One collection covers Red and Blue with a single place for each creature, the other
 * covers Silver with several places, evolving and trade. Some tests reach entries by their
 * position, so the order inside these collections matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/Checklist.h"
#include "tests/collection/ChecklistFixture.h"

namespace {

// Red holds seven creatures at three places, two of them caught; Bulbasaur is not in Red.
TCollection SmallCollection() {
    // The words "Not in this game" as its place in Red keep Bulbasaur out of Red's total: eight
    // entries, but "of 7" in the title. Its place in Blue makes it the one creature counted there.
    TCollectionEntry bulbasaur = RedCreature(1, "Bulbasaur", "Not in this game");
    bulbasaur.Places[static_cast<size_t>(TGame::Blue)] = "Pallet Town";
    // Spearow stands apart from the other Route 01 creatures, so the grouping has to gather
    // entries that are not neighbours. Bulbasaur must stay at index 6, where NothingLeftToCatch
    // changes it.
    return CollectionOf({
        RedCreature(16, "Pidgey", "Route 01", 'M', true),
        RedCreature(19, "Rattata", "Route 01", 'C', false, true),
        RedCreature(10, "Caterpie", "Viridian Forest", 'C'),
        RedCreature(13, "Weedle", "Viridian Forest", 'F', true),
        RedCreature(25, "Pikachu", "Viridian Forest", 'R', true, true),
        RedCreature(21, "Spearow", "Route 01", '2'),
        bulbasaur,
        RedCreature(150, "Mewtwo", "Cerulean Cave", '1'),
    });
}

std::vector<std::string> NamesOf(const TChecklistGroup& group) {
    std::vector<std::string> names;
    for (const TChecklistEntry& entry : group.Entries) {
        names.push_back(entry.Name);
    }
    return names;
}

// Seven creatures less the caught Rattata and Pikachu give 5. The expected rows also fix how
// values are written: number 16 becomes "016", rarity 'M' becomes "Many", and a digit such as '2'
// becomes "Only 2".
TEST(Checklist, GroupsTheCreaturesStillToCatchByPlace) {
    const TChecklist checklist = ChecklistOf(SmallCollection(), ByPlace(TGame::Red));
    EXPECT_EQ(checklist.Title, "Still to catch in Red: 5 of 7");
    const std::vector<TChecklistGroup> expected = {
        {"Cerulean Cave", {{"150", "Mewtwo", "Only 1", "Wild"}}},
        {"Route 01", {{"016", "Pidgey", "Many", "Wild"}, {"021", "Spearow", "Only 2", "Wild"}}},
        {"Viridian Forest",
         {{"010", "Caterpie", "Common", "Wild"}, {"013", "Weedle", "Few", "Wild"}}},
    };
    EXPECT_EQ(checklist.Groups, expected);
}

// The two narrower choices split the full list between them, 3 not seen and 2 seen making 5, while
// the total stays 7. A place whose creatures are all filtered out loses its heading, as Cerulean
// Cave does when just seen creatures are shown.
TEST(Checklist, ShowsWhatTheListShows) {
    const struct {
        TStillShown Shown;
        const char* Title;
        std::vector<std::vector<std::string>> Names;
    } cases[] = {
        {TStillShown::Both,
         "Still to catch in Red: 5 of 7",
         {{"Mewtwo"}, {"Pidgey", "Spearow"}, {"Caterpie", "Weedle"}}},
        {TStillShown::NotSeen,
         "Still to catch in Red, not seen yet: 3 of 7",
         {{"Mewtwo"}, {"Spearow"}, {"Caterpie"}}},
        {TStillShown::SeenNotCaught,
         "Still to catch in Red, seen but not caught: 2 of 7",
         {{"Pidgey"}, {"Weedle"}}},
    };
    for (const auto& c : cases) {
        // All cases share the checks below, so the trace puts the title of the failing case into
        // the message.
        SCOPED_TRACE(c.Title);
        const TChecklist checklist = ChecklistOf(SmallCollection(), ByPlace(TGame::Red, c.Shown));
        EXPECT_EQ(checklist.Title, c.Title);
        std::vector<std::vector<std::string>> names;
        for (const TChecklistGroup& group : checklist.Groups) {
            names.push_back(NamesOf(group));
        }
        EXPECT_EQ(names, c.Names);
    }
}

// An empty list has its own sentence, and the sentence depends on what was asked for: under
// NotSeen it speaks of seeing, under SeenNotCaught of catching what was seen. Gold gives "0 of 0",
// as no creature of this collection is counted there, while Blue gives "0 of 1".
TEST(Checklist, NothingLeftToCatch) {
    const struct {
        TGame Game;
        TStillShown Shown;
        const char* Title;
        const char* EmptyText;
    } cases[] = {
        {TGame::Blue, TStillShown::Both, "Still to catch in Blue: 0 of 1",
         "Nothing is left to catch in Blue."},
        {TGame::Gold, TStillShown::Both, "Still to catch in Gold: 0 of 0",
         "Nothing is left to catch in Gold."},
        {TGame::Blue, TStillShown::NotSeen, "Still to catch in Blue, not seen yet: 0 of 1",
         "Every creature in Blue has been seen."},
        {TGame::Blue, TStillShown::SeenNotCaught,
         "Still to catch in Blue, seen but not caught: 0 of 1",
         "Every creature seen in Blue has been caught."},
    };
    std::vector<TCollectionEntry> entries = SmallCollection().Entries;
    // Both flags are needed: Seen empties the NotSeen list, and Caught empties the other two.
    entries[6].Caught = entries[6].Seen = true;  // Bulbasaur, the only creature in Blue
    const TCollection collection = CollectionOf(entries);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        const TChecklist checklist = ChecklistOf(collection, ByPlace(c.Game, c.Shown));
        EXPECT_EQ(checklist.Title, c.Title);
        EXPECT_EQ(checklist.EmptyText, c.EmptyText);
        // With nothing left there is no group at all, rather than a group without rows.
        EXPECT_TRUE(checklist.Groups.empty());
    }
}

TEST(Checklist, TextsTurnFromWindows1252IntoUtf8) {
    // The rarity is a Windows-1252 byte as well. It is not one of the letters with a word of their
    // own, so it is shown after "Only", and as UTF-8 it grows from one byte to two.
    const TCollection collection = CollectionOf({
        RedCreature(29, "Nidoran\xF0", "Caf\xE9 \x93Safari\x94", '\xE9'),
    });
    const TChecklist checklist = ChecklistOf(collection, ByPlace(TGame::Red));
    // Stops the test here if the count is wrong, since the lines below index the first group.
    ASSERT_EQ(checklist.Groups.size(), 1u);
    EXPECT_EQ(checklist.Groups[0].Place, "Café “Safari”");
    EXPECT_EQ(checklist.Groups[0].Entries,
              (std::vector<TChecklistEntry>{{"029", "Nidoranð", "Only é", "Wild"}}));
}

// Creatures of Silver found at several places, by evolving and by trade; the trade's source
// is Gold.
TCollection SilverCollection() {
    // The place in Red is left empty throughout, so these creatures add nothing to a list for Red.
    // The positions in this list are the indexes used in the calls to silver below.
    std::vector<TCollectionEntry> entries = {
        RedCreature(16, "Pidgey", "", 'M'),
        RedCreature(19, "Rattata", "", 'C'),
        RedCreature(152, "Chikorita", "", '1'),
        RedCreature(17, "Pidgeotto", "", 'N'),
        RedCreature(167, "Spinarak", "", 'N'),
        RedCreature(251, "Celebi", "", 'N'),
        RedCreature(41, "Zubat", "", 'C', true, true),
    };
    // Works on entries by reference, so every call has to come before the list is moved into the
    // collection. It copies the first rarity to Silver's slot, which is how the 'M' given to
    // Pidgey above shows as "Many" in Silver.
    const auto silver = [&](size_t entry, const std::string& place, const std::string& gold) {
        entries[entry].Places[static_cast<size_t>(TGame::Silver)] = place;
        entries[entry].Rarities[static_cast<size_t>(TGame::Silver)] = entries[entry].Rarities[0];
        entries[entry].Places[static_cast<size_t>(TGame::Gold)] = gold;
    };
    silver(0, "Route 29, Route 30, Route 31", "Route 29");
    // The small "r" in "route 30" is deliberate input: by place, Rattata still has to join Pidgey
    // under "Route 30" instead of opening a second heading.
    silver(1, "Route 29, Sprout Tower, route 30", "Route 29");
    silver(2, "New Bark Town (gift)", "New Bark Town (gift)");
    silver(3, "Evolve Pidgey", "Evolve Pidgey");
    silver(4, "Trade from another game", "Route 37, Route 30");
    // Gold has two places for Spinarak, but the expected row names just the first, "Trade: Gold,
    // Route 37". Celebi is a trade in Gold too, so no source can be named and its row says so.
    silver(5, "Trade from another game", "Trade from another game");
    // Zubat is caught, so it counts in the 7 but gives no row, and Dark Cave gets no heading.
    silver(6, "Route 30, Dark Cave", "Dark Cave");
    return CollectionOf(std::move(entries));
}

}  // namespace

// A creature stands under every place where it is found in the game, each place once; those
// found at no place follow under how they are got, and every row says how.
TEST(Checklist, ACreatureStandsUnderEachOfItsPlaces) {
    const TChecklist checklist = ChecklistOf(SilverCollection(), ByPlace(TGame::Silver));
    // The title counts creatures, not rows: the groups below hold 10 rows for 6 creatures, as
    // Pidgey alone stands under three places.
    EXPECT_EQ(checklist.Title, "Still to catch in Silver: 6 of 7");
    EXPECT_EQ(checklist.HowHeading, "How");
    // Places come in alphabetical order, but the "Got by" groups stay behind them all; sorted as
    // plain text they would stand before "New Bark Town". The "(gift)" note leaves the heading and
    // moves into the row as "Here (gift)".
    const std::vector<TChecklistGroup> expected = {
        {"New Bark Town", {{"152", "Chikorita", "Only 1", "Here (gift)"}}},
        {"Route 29", {{"016", "Pidgey", "Many", "Wild"}, {"019", "Rattata", "Common", "Wild"}}},
        {"Route 30", {{"016", "Pidgey", "Many", "Wild"}, {"019", "Rattata", "Common", "Wild"}}},
        {"Route 31", {{"016", "Pidgey", "Many", "Wild"}}},
        {"Sprout Tower", {{"019", "Rattata", "Common", "Wild"}}},
        {"Got by evolving", {{"017", "Pidgeotto", "None", "Evolve Pidgey"}}},
        {"Got by trade",
         {{"167", "Spinarak", "None", "Trade: Gold, Route 37"},
          {"251", "Celebi", "None", "Trade: no game has it in the wild (an event)"}}},
    };
    EXPECT_EQ(checklist.Groups, expected);
}

// In another order than by place, the checklist is the list in that order, without headings,
// and a creature found at places says where.
TEST(Checklist, FollowsTheListsOrder) {
    TStillChoice choice = ByPlace(TGame::Silver);
    choice.Order = TStillOrder::Number;
    const TChecklist byNumber = ChecklistOf(SilverCollection(), choice);
    EXPECT_EQ(byNumber.HowHeading, "Where or how");
    // Everything stands in one group with an empty heading. With no heading to name the place, the
    // last column carries the whole place text, so Rattata's "route 30" keeps its small letter and
    // Chikorita its "(gift)".
    const std::vector<TChecklistGroup> expected = {
        {"",
         {{"016", "Pidgey", "Many", "Route 29, Route 30, Route 31"},
          {"017", "Pidgeotto", "None", "Evolve Pidgey"},
          {"019", "Rattata", "Common", "Route 29, Sprout Tower, route 30"},
          {"152", "Chikorita", "Only 1", "New Bark Town (gift)"},
          {"167", "Spinarak", "None", "Trade: Gold, Route 37"},
          {"251", "Celebi", "None", "Trade: no game has it in the wild (an event)"}}},
    };
    EXPECT_EQ(byNumber.Groups, expected);
    choice.Order = TStillOrder::Name;
    std::vector<std::string> names;
    // Held in a variable because the loop below runs over a reference into it; a temporary could
    // be gone before the first round. The at(0) throws when there is no group, which fails the
    // test instead of reading past the end.
    const TChecklist byName = ChecklistOf(SilverCollection(), choice);
    for (const TChecklistEntry& entry : byName.Groups.at(0).Entries) {
        names.push_back(entry.Name);
    }
    // "Pidgeotto" comes before "Pidgey" because they first differ at "o" and "y"; by number it was
    // the other way round.
    EXPECT_EQ(names, (std::vector<std::string>{"Celebi", "Chikorita", "Pidgeotto", "Pidgey",
                                               "Rattata", "Spinarak"}));
}

TEST(Checklist, ShowsOneWayOfGettingWhenChosen) {
    TStillChoice choice = ByPlace(TGame::Silver);
    choice.Way = TWay::Trade;
    const TChecklist trade = ChecklistOf(SilverCollection(), choice);
    // Choosing a way narrows the first number to Spinarak and Celebi, while the total still counts
    // all 7 creatures in Silver.
    EXPECT_EQ(trade.Title, "Still to catch in Silver, got by trade: 2 of 7");
    ASSERT_EQ(trade.Groups.size(), 1u);
    EXPECT_EQ(trade.Groups[0].Place, "Got by trade");
    // The same choice is used again with game and way changed. No creature here has a place text
    // for Red, so nothing is left, and the sentence names the way as well as the game.
    choice.Game = TGame::Red;
    choice.Way = TWay::Evolve;
    const TChecklist none = ChecklistOf(SilverCollection(), choice);
    EXPECT_TRUE(none.Groups.empty());
    EXPECT_EQ(none.EmptyText, "Nothing got by evolving is left to catch in Red.");
}
