#include "data/Location.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TLocation Places(std::vector<TPlace> places) {
    return {std::move(places), false, {}, false};
}

}  // namespace

// The forms of the location texts of the sample data, and of texts written by hand.
TEST(Location, ALocationTextSaysItsPlacesOrHowTheCreatureComes) {
    const struct {
        std::string Text;
        TLocation Location;
    } cases[] = {
        {"Route 02", Places({{"Route 02", ""}})},
        {"Route 29, Route 30, Route 31, Ilex Forest",
         Places({{"Route 29", ""}, {"Route 30", ""}, {"Route 31", ""}, {"Ilex Forest", ""}})},
        {"Celadon City (gift)", Places({{"Celadon City", "gift"}})},
        {"Route 25, Cinnabar Island (trade), Violet City (egg)",
         Places({{"Route 25", ""}, {"Cinnabar Island", "trade"}, {"Violet City", "egg"}})},
        {"Diglett's Cave, Mt. Moon, Roaming Johto",
         Places({{"Diglett's Cave", ""}, {"Mt. Moon", ""}, {"Roaming Johto", ""}})},
        // Commas in brackets belong to the note; spaces around parts are no part of them.
        {" Celadon City (Game Corner, 6500 coins) ,Route 10 ",
         Places({{"Celadon City", "Game Corner, 6500 coins"}, {"Route 10", ""}})},
        {"Route 12,, Route 13", Places({{"Route 12", ""}, {"Route 13", ""}})},
        // Each place once, with its first note, its name in any case.
        {"Route 01, Celadon City, route 01 (gift), Celadon City (gift)",
         Places({{"Route 01", ""}, {"Celadon City", ""}})},
        {"Evolve Bulbasaur", {{}, true, "Bulbasaur", false}},
        {"evolve Pikachu (Thunderstone)", {{}, true, "Pikachu", false}},
        {"Evolve: Eevee", {{}, true, "Eevee", false}},
        {"Evolve", {{}, true, "", false}},
        {"Trade from another game", {{}, false, "", true}},
        {"Trade from Bill", {{}, false, "", true}},
        {"TRADE", {{}, false, "", true}},
        {"Route 26, Evolve Sentret", {{{"Route 26", ""}}, true, "Sentret", false}},
        {"Not in this game", {}},
        {"  not IN this game ", {}},
        {"", {}},
        {"   ", {}},
        // Words that only begin like Evolve or Trade are places.
        {"Evolved Rock, Trader's Hut", Places({{"Evolved Rock", ""}, {"Trader's Hut", ""}})},
        // A text that names nothing of these is one place, as written.
        {",", Places({{",", ""}})},
        {"(gift)", Places({{"(gift)", ""}})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocationOf(c.Text), c.Location) << '"' << c.Text << '"';
        // A text names a place, an evolution or a trade exactly when the creature is in the game.
        const TLocation location = LocationOf(c.Text);
        EXPECT_EQ(!location.Places.empty() || location.Evolves || location.Trade,
                  IsInGameLocation(c.Text))
            << '"' << c.Text << '"';
    }
}

TEST(Location, APlaceIsWrittenWithItsNote) {
    EXPECT_EQ(PlaceText({"Celadon City", "gift"}), "Celadon City (gift)");
    EXPECT_EQ(PlaceText({"Route 01", ""}), "Route 01");
    EXPECT_TRUE(SamePlace("Route 01", "ROUTE 01"));
    EXPECT_FALSE(SamePlace("Caf\xE9", "CAF\xC9"));  // Windows-1252 letters are bytes
}
