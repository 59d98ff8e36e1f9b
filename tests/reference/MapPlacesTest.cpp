/*
 * Checks the rules that link a place on the map to the location texts of the creatures, and the
 * table of hot spots behind them. A place name is shortened to a search text, other names of the
 * place are added, and a creature lives there when one of its version locations contains one of
 * these texts. The last tests hold the table against the map pictures and against the SVG drawn
 * from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "reference/MapDrawing.h"
#include "reference/MapPlaces.h"

namespace {

struct TContainsCase {
    const char* Location;
    const char* Search;
    bool Contains;
};

class ContainsPlaceCases : public testing::TestWithParam<TContainsCase> {};

TEST_P(ContainsPlaceCases, FindsTheSearchTextAnywhere) {
    EXPECT_EQ(ContainsPlace(GetParam().Location, GetParam().Search), GetParam().Contains)
        << GetParam().Location << " / " << GetParam().Search;
}

// The search is a plain match of characters, with letter case and spaces counting. An empty search
// text is not found even in an empty location, so a creature without a location does not match by
// accident.
INSTANTIATE_TEST_SUITE_P(
    Table, ContainsPlaceCases,
    testing::Values(TContainsCase{"Moon", "Moon", true},               // equal
                    TContainsCase{"Inside Mount Moon", "Moon", true},  // at the end
                    TContainsCase{"Moon Cave", "Moon", true},          // at the start
                    TContainsCase{"Route 102", "02", true},            // inside a number
                    TContainsCase{"Moo", "Moon", false},               // shorter
                    TContainsCase{"", "Moon", false},                  // empty
                    TContainsCase{"", "", false},                      // empty
                    TContainsCase{"mount moon", "Moon", false},        // letter case
                    TContainsCase{"Viridian  Forest", "Viridian Forest", false}));  // spaces

// A route keeps just its two digits, which is why "02" is also found in "Route 102".
TEST(SearchText, ShortensMountMoonAndRoutes) {
    EXPECT_EQ(SearchText("Mount Moon"), "Moon");
    EXPECT_EQ(SearchText("Route 01"), "01");
    EXPECT_EQ(SearchText("Route 46"), "46");
    EXPECT_EQ(SearchText("Rock Tunnel"), "Rock Tunnel");
    EXPECT_EQ(SearchText("Viridian Forest"), "Viridian Forest");
}

// The name must be in the table: for an unknown one the search gives the end iterator, which must
// not be dereferenced.
const TMapPlace& Spot(std::string_view name) {
    return *std::ranges::find(HotSpots, name, &TMapPlace::Name);
}

// The shortened name comes first and the other names follow in a fixed order, which the comparison
// includes.
TEST(SearchTexts, AddTheOtherNamesAPlaceGoesBy) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(SearchTexts(Spot("TWakaba")), (Texts{"Wakaba Town", "New Bark Town"}));
    EXPECT_EQ(SearchTexts(Spot("CVermillion")), (Texts{"Vermillion City", "Vermilion City"}));
    EXPECT_EQ(SearchTexts(Spot("OEnjuTower")),
              (Texts{"Enju City Tower", "Burned Tower", "Tin Tower"}));
    EXPECT_EQ(SearchTexts(Spot("TLavender")), (Texts{"Lavender Town", "Pok\xe9mon Tower"}));
    EXPECT_EQ(SearchTexts(Spot("OMtMoon")), (Texts{"Moon"}));
    EXPECT_EQ(SearchTexts(Spot("R2")), (Texts{"02"}));
}

TEST(LivesAt, FindsAPlaceUnderAnyOfItsNames) {
    TPokemonRecord record;
    // One location may list several places. This text is found by "29" for the route and by the
    // second name of the town.
    record.LocationGold = "Route 29, New Bark Town";
    EXPECT_TRUE(LivesAt(record, Spot("TWakaba")));
    EXPECT_TRUE(LivesAt(record, Spot("R29")));
    EXPECT_FALSE(LivesAt(record, Spot("TPallet")));
    record.LocationRed = "Pok\xe9mon Tower";
    EXPECT_TRUE(LivesAt(record, Spot("TLavender")));
}

TEST(LivesAt, LooksAtEveryVersionsLocation) {
    TPokemonRecord record;
    EXPECT_FALSE(LivesAt(record, "Moon"));
    // Each round fills a single location in a fresh record, so a version left out of the search
    // fails by itself and is not hidden by another one.
    for (std::string TPokemonRecord::*location :
         {&TPokemonRecord::LocationRed, &TPokemonRecord::LocationBlue,
          &TPokemonRecord::LocationYellow, &TPokemonRecord::LocationGold,
          &TPokemonRecord::LocationSilver}) {
        TPokemonRecord one;
        one.*location = "Mount Moon";
        EXPECT_TRUE(LivesAt(one, "Moon"));
    }
}

TEST(HotSpots, HaveUniqueNamesAndLieOnTheirMapPicture) {
    std::set<std::string_view> names;
    for (const TMapPlace& spot : HotSpots) {
        names.insert(spot.Name);
        const TMapPicture& picture = PictureOf(spot.Map);
        EXPECT_GE(spot.Left, picture.Left()) << spot.Name;
        EXPECT_LE(spot.Left + spot.Width, picture.Left() + picture.Width) << spot.Name;
        // A spot may stick out above its picture by half its height, while the other three sides
        // must stay inside. One that is 16 high may start 8 above the top edge.
        EXPECT_GE(spot.Top + spot.Height / 2, picture.Top()) << spot.Name;
        EXPECT_LE(spot.Top + spot.Height, picture.Top() + picture.Height) << spot.Name;
    }
    // The set drops duplicates, so two spots with the same name would make it smaller than the
    // table.
    EXPECT_EQ(names.size(), HotSpots.size());
    EXPECT_EQ(std::ranges::count_if(HotSpots, [](const TMapPlace& s) { return !s.Clickable; }), 2);
}

TEST(MapSvg, DrawsEveryPlaceOfItsMapOnce) {
    for (TWorldMap map : {TWorldMap::Old, TWorldMap::New}) {
        const std::string svg = MapSvg(map);
        const auto places = std::ranges::count_if(HotSpots, [map](const TMapPlace& s) {
            return s.Map == map && s.Shape != TPlaceShape::Rectangle;
        });
        // Marks are counted by searching the SVG text for the two colours. This works as long as a
        // mark names its colour once and nothing else in the drawing uses it.
        size_t marks = 0;
        for (const char* colour : {TownColour, PlaceColour}) {
            for (size_t at = svg.find(colour); at != std::string::npos;
                 at = svg.find(colour, at + 1)) {
                ++marks;
            }
        }
        EXPECT_EQ(marks, size_t(places));
    }
}

}  // namespace
