/*
 * Holds the table of places on both maps and decides whether a creature's record names one of them
 * as a location. A place is first turned into one or more search texts, then each text is looked
 * for in the record's five location strings, and a single hit is enough. The search compares
 * bytes, so case, spacing and encoding must agree: the table is written in UTF-8, and the other
 * names are converted to Windows-1252 before they are compared. The functions keep no state and
 * can be called in any order.
 */
#include "reference/MapPlaces.h"

#include <algorithm>

#include "data/Windows1252.h"

namespace {
using enum TWorldMap;
using enum TPlaceShape;
// These short names, like the enumerators brought in above, keep the table's columns narrow and
// are visible only in this file.
constexpr bool Yes = true;
constexpr bool No = false;
// The ground is a column apart from the shape because the map drawing needs both: a place on land
// gets shore around it, while a route at sea gets none and is drawn as a dashed line.
constexpr TGround Land = TGround::Land;
constexpr TGround Sea = TGround::Sea;
}  // namespace

// clang-format off
const std::array<TMapPlace, 76> HotSpots = {{
    {"TPallet",      Old, "Pallet Town",      Square,     60, 173, 16,  16, Yes, Land},
    {"CViridian",    Old, "Viridian City",    Square,     60, 130, 16,  15, Yes, Land},
    {"CPewter",      Old, "Pewter City",      Square,     60,  56, 16,  17, Yes, Land},
    {"CCeladon",     Old, "Celadon City",     Square,    135,  86, 14,  15, Yes, Land},
    {"CFuchsia",     Old, "Fuchsia City",     Square,    148, 203, 16,  15, Yes, Land},
    {"CVermillion",  Old, "Vermillion City",  Square,    178, 145, 16,  15, Yes, Land, {"Vermilion City"}},
    {"CSaffron",     Old, "Saffron City",     Square,    178,  86, 16,  15, No,  Land},
    {"CCerulean",    Old, "Cerulean City",    Square,    178,  42, 16,  15, Yes, Land},
    {"TLavender",    Old, "Lavender Town",    Square,    236,  86, 16,  15, Yes, Land, {"Pokémon Tower"}},
    {"OCinIslands",  Old, "Cinnabar Island",  Square,     60, 232, 15,  15, Yes, Land},
    {"OSeaFoam",     Old, "Seafoam Island",   Circle,    107, 235, 10,  10, Yes, Land},
    {"R1",           Old, "Route 01",         Rectangle,  60, 145, 16,  28, Yes, Land},
    {"R2",           Old, "Route 02",         Rectangle,  60,  72, 16,  58, Yes, Land},
    {"OVriForest",   Old, "Viridian Forest",  Circle,     63,  75, 10,  10, Yes, Land},
    {"R3",           Old, "Route 03",         Rectangle,  76,  56, 45,  16, Yes, Land},
    {"R4",           Old, "Route 04",         Rectangle, 105,  41, 73,  16, Yes, Land},
    {"OMtMoon",      Old, "Mount Moon",       Circle,    122,  44, 10,  10, Yes, Land},
    {"ODigLetCave",  Old, "Diglett's Cave",   Circle,     75,  74, 10,  10, Yes, Land},
    {"R25",          Old, "Route 25",         Rectangle, 193,  13, 30,  15, Yes, Land},
    {"R24",          Old, "Route 24",         Rectangle, 177,  13, 16,  30, Yes, Land},
    {"R5",           Old, "Route 05",         Rectangle, 177,  55, 16,  32, Yes, Land},
    {"R6",           Old, "Route 06",         Rectangle, 177, 100, 16,  45, Yes, Land},
    {"R9",           Old, "Route 09",         Rectangle, 193,  41, 59,  16, Yes, Land},
    {"R10",          Old, "Route 10",         Rectangle, 237,  57, 15,  32, Yes, Land},
    {"OCeruCave",    Old, "Cerulean Cave",    Circle,    163,  30, 10,  10, Yes, Land},
    {"ORockTun",     Old, "Rock Tunnel",      Circle,    239,  59, 10,  10, Yes, Land},
    {"R7",           Old, "Route 07",         Rectangle, 193,  86, 43,  16, Yes, Land},
    {"R8",           Old, "Route 08",         Rectangle, 149,  86, 30,  16, Yes, Land},
    {"R11",          Old, "Route 11",         Rectangle, 193, 144, 44,  16, Yes, Land},
    {"R12",          Old, "Route 12",         Rectangle, 237,  99, 15,  88, Yes, Land},
    {"R13",          Old, "Route 13",         Rectangle, 193, 172, 44,  16, Yes, Land},
    {"R14",          Old, "Route 14",         Rectangle, 193, 188, 16,  29, Yes, Land},
    {"R15",          Old, "Route 15",         Rectangle, 161, 202, 32,  15, Yes, Land},
    {"R16",          Old, "Route 16",         Rectangle,  90,  86, 45,  16, Yes, Land},
    {"R17",          Old, "Route 17",         Rectangle,  90, 102, 15, 100, Yes, Land},
    {"R18",          Old, "Route 18",         Rectangle,  90, 202, 58,  15, Yes, Land},
    {"R19",          Old, "Route 19",         Rectangle, 118, 231, 46,  15, Yes, Sea},
    {"R20",          Old, "Route 20",         Rectangle,  76, 232, 27,  15, Yes, Sea},
    {"R21",          Old, "Route 21",         Rectangle,  60, 185, 16,  48, Yes, Sea},
    {"R23",          Old, "Route 23",         Rectangle,  31,  56, 16,  73, Yes, Land},
    {"R22",          Old, "Route 22",         Rectangle,  32, 129, 28,  16, Yes, Land},
    {"OVicRoad",     Old, "Victory Road",     Circle,     35,  74, 10,  10, Yes, Land},
    {"OPowPla",      Old, "Power Plant",      Circle,    250,  72, 10,  10, Yes, Land},
    {"TWakaba",      New, "Wakaba Town",      Square,    265, 184, 16,  17, Yes, Land, {"New Bark Town"}},
    {"CKickyou",     New, "Kickyou City",     Square,    155, 108, 16,  17, Yes, Land, {"Violet City"}},
    {"CYoshino",     New, "Yoshino City",     Square,    186, 184, 16,  17, No,  Land, {"Cherrygrove City"}},
    {"CFusube",      New, "Fusube City",      Square,    249,  77, 16,  17, Yes, Land, {"Blackthorn City"}},
    {"TChoju",       New, "Choju Town",       Square,    202,  77, 16,  17, Yes, Land, {"Mahogany Town"}},
    {"THiwanda",     New, "Hiwanda Town",     Square,    124, 231, 16,  17, Yes, Land, {"Azalea Town"}},
    {"CKongane",     New, "Kongane City",     Square,     93, 169, 16,  17, Yes, Land, {"Goldenrod City"}},
    {"CEnju",        New, "Enju City",        Square,    124,  77, 16,  17, Yes, Land, {"Ecruteak City"}},
    {"CTaban",       New, "Taban City",       Square,     32, 184, 16,  17, Yes, Land, {"Cianwood City"}},
    {"CAsagi",       New, "Asagi City",       Square,     62, 108, 16,  17, Yes, Land, {"Olivine City"}},
    {"R29",          New, "Route 29",         Rectangle, 200, 184, 64,  17, Yes, Land},
    {"R30",          New, "Route 30",         Rectangle, 185, 124, 17,  61, Yes, Land},
    {"R31",          New, "Route 31",         Rectangle, 170, 108, 32,  17, Yes, Land},
    {"R33",          New, "Route 33",         Rectangle, 140, 230, 32,  17, Yes, Land},
    {"R32",          New, "Route 32",         Rectangle, 154, 124, 17, 106, Yes, Land},
    {"R36",          New, "Route 36",         Rectangle,  94, 108, 61,  17, Yes, Land},
    {"R35",          New, "Route 35",         Rectangle,  94, 124, 17,  45, Yes, Land},
    {"R34",          New, "Route 34",         Rectangle,  94, 184, 17,  63, Yes, Land},
    {"R37",          New, "Route 37",         Rectangle, 123,  92, 17,  16, Yes, Land},
    {"R38",          New, "Route 38",         Rectangle,  79,  76, 46,  17, Yes, Land},
    {"R39",          New, "Route 39",         Rectangle,  62,  76, 17,  32, Yes, Land},
    {"R40",          New, "Route 40",         Rectangle,  46, 108, 17,  61, Yes, Sea},
    {"R41",          New, "Route 41",         Rectangle,  46, 184, 17,  17, Yes, Sea},
    {"R42",          New, "Route 42",         Rectangle, 139,  76, 63,  17, Yes, Land},
    {"R43",          New, "Route 43",         Rectangle, 201,  60, 16,  17, Yes, Land},
    {"R44",          New, "Route 44",         Rectangle, 218,  76, 30,  17, Yes, Land},
    {"R46",          New, "Route 46",         Rectangle, 233, 138, 17,  47, Yes, Land},
    {"R45",          New, "Route 45",         Rectangle, 248,  92, 17,  63, Yes, Land},
    {"OEnjuTower",   New, "Enju City Tower",  Circle,    128,  68,  8,   8, Yes, Land, {"Burned Tower", "Tin Tower"}},
    {"OBellTower",   New, "Bellsprout Tower", Circle,    160, 100,  8,   8, Yes, Land, {"Sprout Tower"}},
    {"OSlowWell",    New, "Slowpoke Well",    Circle,    128, 222,  8,   8, Yes, Land},
    {"OLaprasCave",  New, "Lapras's Cave",    Circle,    157, 234, 10,  10, Yes, Land, {"Union Cave"}},
    {"OSilverMt",    New, "Silver Mountain",  Circle,    282, 125, 10,  10, Yes, Land, {"Mt. Silver"}},
}};
// clang-format on

std::string SearchText(std::string_view place) {
    // Mount Moon is searched by its last word alone, so a location matches whatever form of the
    // first word it uses. The other places keep their full name here, unless the route test below
    // shortens it.
    std::string text(place == "Mount Moon" ? "Moon" : place);
    // Tells a route by two letters, the R at the start and the e at index 4. Rock Tunnel also
    // starts with R but has a space at index 4, so it keeps its name. The size test comes first
    // because index 4 must exist before it is read. A new place whose name fits this pattern would
    // be cut down like a route.
    if (text.size() >= 5 && text[0] == 'R' && text[4] == 'e') {
        // Route 25 becomes 25 and Route 01 becomes 01: the two characters after the six of the
        // word and its space. The table therefore has to write route numbers with two digits, and
        // the leading zero keeps Route 01 from being found in 10 or 11. The minimum matters for a
        // text of exactly five characters, where starting at 6 would make substr throw; it then
        // yields an empty text.
        text = text.substr(std::min<size_t>(6, text.size()), 2);
    }
    return text;
}

// Finds the search text anywhere within the location, not just as a whole word. An empty search
// text is found in every location that isn't empty, so callers have to keep empty names out; an
// empty location never matches.
bool ContainsPlace(std::string_view location, std::string_view search) {
    return !location.empty() && location.find(search) != std::string_view::npos;
}

// True if at least one of the five games' locations contains the text; a record whose locations
// are all empty lives nowhere.
bool LivesAt(const TPokemonRecord& record, std::string_view search) {
    // The list holds pointers, so the strings are read in place instead of being copied for each
    // test. A location field missing from this list would never be searched.
    for (const std::string* location :
         {&record.LocationRed, &record.LocationBlue, &record.LocationYellow, &record.LocationGold,
          &record.LocationSilver}) {
        if (ContainsPlace(*location, search)) {
            return true;
        }
    }
    return false;
}

// The place's own name always comes first, followed by its other names in table order. Enju City
// Tower gives three texts: Enju City Tower, Burned Tower and Tin Tower.
std::vector<std::string> SearchTexts(const TMapPlace& place) {
    // The own name is not converted: the table's own names are plain ASCII, which has the same
    // bytes in UTF-8 and Windows-1252.
    std::vector<std::string> texts = {SearchText(place.Place)};
    for (std::string_view name : place.OtherNames) {
        // An empty name must not become a search text, or the place would match every record that
        // has a location at all.
        if (!name.empty()) {
            // Conversion matters for Pokémon Tower, whose accented letter takes two bytes in UTF-8
            // but one in Windows-1252. Other names skip SearchText and are searched in full.
            texts.push_back(Utf8ToWin1252(name));
        }
    }
    return texts;
}

// A record matches the place under any of its names, so a location reading Violet City puts the
// creature in Kickyou City.
bool LivesAt(const TPokemonRecord& record, const TMapPlace& place) {
    // The inner call passes a string and so picks the overload above, not this one. The list of
    // texts is a temporary that lives until any_of has returned, and the search stops at the first
    // text that matches.
    return std::ranges::any_of(SearchTexts(place),
                               [&](const std::string& search) { return LivesAt(record, search); });
}
