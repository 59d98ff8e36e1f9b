#pragma once

#include <string>

#include "reference/MapPlaces.h"

// The two map pictures, drawn from the hot-spot table so that every place lies under its
// hot spot.

struct TMapPicture {
    int Width, Height;                                         // the picture
    int ControlLeft, ControlTop, ControlWidth, ControlHeight;  // its picture control, in the panel

    // Where the picture's top-left corner lies in the panel: centred in its control.
    int Left() const { return ControlLeft + (ControlWidth - Width) / 2; }
    int Top() const { return ControlTop + (ControlHeight - Height) / 2; }
};

inline constexpr TMapPicture OldWorldPicture{294, 249, 1, 1, 296, 276};
inline constexpr TMapPicture NewWorldPicture{294, 279, 1, 1, 294, 276};

const TMapPicture& PictureOf(TWorldMap map);

// Colours of the drawing, as "#rrggbb".
inline constexpr const char* SeaColour = "#4a7fc1";
inline constexpr const char* LandColour = "#7cb45a";
inline constexpr const char* RoadColour = "#e9d9a6";
inline constexpr const char* TownColour = "#d8412f";
inline constexpr const char* PlaceColour = "#6b4a2b";

// The picture of one map as an SVG document of the picture's size.
std::string MapSvg(TWorldMap map);
