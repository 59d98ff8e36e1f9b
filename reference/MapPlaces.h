#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/PokemonRecord.h"

// The places of the two world maps and the rule that turns a place into the texts searched
// for in the creatures' location texts.

enum class TWorldMap { Old, New };
enum class TPlaceShape { Square, Rectangle, Circle };
enum class TGround { Land, Sea };  // what the map drawing puts under the place

struct TMapPlace {
    std::string_view Name;   // the control's name
    TWorldMap Map;           // the map panel it lies on
    std::string_view Place;  // shown in the status bar and searched for
    TPlaceShape Shape;
    int Left, Top, Width, Height;  // in the coordinates of its map panel
    bool Clickable;                // a mouse button on it runs the location search
    TGround Ground;
    // The other names the place goes by in the location texts, searched for as well: the
    // new world's towns have their early names on the map ("Wakaba Town" is New Bark Town).
    // UTF-8.
    std::array<std::string_view, 2> OtherNames = {};
};

// Every hot spot in stacking order: a later one lies in front of an earlier one over its
// whole rectangle.
extern const std::array<TMapPlace, 76> HotSpots;

// The text a place is searched by: "Mount Moon" becomes "Moon", a route ("Route 07") its
// two digits ("07"), every other place its own text.
std::string SearchText(std::string_view place);

// Whether search occurs as an unbroken run of characters in location; letter case and
// spaces count. An empty location never contains anything.
bool ContainsPlace(std::string_view location, std::string_view search);

// The Windows-1252 texts a click on the place searches for: its own search text, then its
// other names.
std::vector<std::string> SearchTexts(const TMapPlace& place);

// Whether any of the creature's five location texts contains search.
bool LivesAt(const TPokemonRecord& record, std::string_view search);

// Whether any of the creature's five location texts contains any of the place's search
// texts.
bool LivesAt(const TPokemonRecord& record, const TMapPlace& place);
