#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/Checklist.h"
#include "tests/collection/ChecklistFixture.h"

namespace {

// Red holds seven creatures at three places, two of them caught; Bulbasaur is not in Red.
TCollection SmallCollection() {
    TCollectionEntry bulbasaur = RedCreature(1, "Bulbasaur", "Not in this game");
    bulbasaur.Places[static_cast<size_t>(TGame::Blue)] = "Pallet Town";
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

TEST(Checklist, GroupsTheCreaturesStillToCatchByPlace) {
    const TChecklist checklist = ChecklistOf(SmallCollection(), TGame::Red);
    EXPECT_EQ(checklist.Title, "Still to catch in Red: 5 of 7");
    const std::vector<TChecklistGroup> expected = {
        {"Cerulean Cave", {{"150", "Mewtwo", "Only 1"}}},
        {"Route 01", {{"016", "Pidgey", "Many"}, {"021", "Spearow", "Only 2"}}},
        {"Viridian Forest", {{"010", "Caterpie", "Common"}, {"013", "Weedle", "Few"}}},
    };
    EXPECT_EQ(checklist.Groups, expected);
}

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
        SCOPED_TRACE(c.Title);
        const TChecklist checklist = ChecklistOf(SmallCollection(), TGame::Red, c.Shown);
        EXPECT_EQ(checklist.Title, c.Title);
        std::vector<std::vector<std::string>> names;
        for (const TChecklistGroup& group : checklist.Groups) {
            names.push_back(NamesOf(group));
        }
        EXPECT_EQ(names, c.Names);
    }
}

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
    entries[6].Caught = entries[6].Seen = true;  // Bulbasaur, the only creature in Blue
    const TCollection collection = CollectionOf(entries);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        const TChecklist checklist = ChecklistOf(collection, c.Game, c.Shown);
        EXPECT_EQ(checklist.Title, c.Title);
        EXPECT_EQ(checklist.EmptyText, c.EmptyText);
        EXPECT_TRUE(checklist.Groups.empty());
    }
}

TEST(Checklist, TextsTurnFromWindows1252IntoUtf8) {
    const TCollection collection = CollectionOf({
        RedCreature(29, "Nidoran\xF0", "Caf\xE9 \x93Safari\x94", '\xE9'),
    });
    const TChecklist checklist = ChecklistOf(collection, TGame::Red);
    ASSERT_EQ(checklist.Groups.size(), 1u);
    EXPECT_EQ(checklist.Groups[0].Place, "Café “Safari”");
    EXPECT_EQ(checklist.Groups[0].Entries,
              (std::vector<TChecklistEntry>{{"029", "Nidoranð", "Only é"}}));
}

}  // namespace
