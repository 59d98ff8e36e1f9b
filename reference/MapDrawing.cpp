/*
 * Builds the SVG text of one map by walking the hot-spot table once for each layer and writing a
 * shape for every entry of that map which belongs to the layer. Table positions are in panel
 * coordinates, so each box is first moved into the picture's own coordinates and only then handed
 * to the shape writers. These append to one stream, and since SVG paints in document order, the
 * order of the calls decides what covers what.
 */
#include "reference/MapDrawing.h"

#include <sstream>

namespace {

constexpr int Shore = 8;      // land around every place on land
constexpr int RoadWidth = 6;  // a route is drawn as a road along its rectangle

struct TBox {
    int Left, Top, Width, Height;
};

// Pallet Town at 60, 173 in the panel lands at 58, 159 in the old picture, whose corner lies at 2,
// 14. The size stays as it is, for the picture is not scaled.
TBox InPicture(const TMapPlace& spot, const TMapPicture& picture) {
    return {spot.Left - picture.Left(), spot.Top - picture.Top(), spot.Width, spot.Height};
}

// A positive inflate grows the box on all four sides, a negative one shrinks it: Shore turns a 16
// by 16 town into 32 by 32 of land.
void Rect(std::ostream& svg, const TBox& box, int inflate, int corner, const char* fill,
          const char* extra = "") {
    svg << "<rect x=\"" << box.Left - inflate << "\" y=\"" << box.Top - inflate << "\" width=\""
        << box.Width + 2 * inflate << "\" height=\"" << box.Height + 2 * inflate << "\" rx=\""
        << corner << "\" fill=\"" << fill << "\" " << extra << "/>\n";
}

// A road along the longer side of the route's rectangle, through its middle.
void Road(std::ostream& svg, const TBox& box, const char* colour, const char* extra) {
    // A square box, such as Route 41 with 17 by 17, counts as lying across. Route 01, 16 by 28,
    // runs down at x 66 from y 131 to 159, where Pallet Town begins.
    const bool across = box.Width >= box.Height;
    const double midX = box.Left + box.Width / 2.0;
    const double midY = box.Top + box.Height / 2.0;
    svg << "<line x1=\"" << (across ? box.Left : midX) << "\" y1=\"" << (across ? midY : box.Top)
        << "\" x2=\"" << (across ? box.Left + box.Width : midX) << "\" y2=\""
        << (across ? midY : box.Top + box.Height) << "\" stroke=\"" << colour
        << "\" stroke-width=\"" << RoadWidth << "\" " << extra << "/>\n";
}

// The radius comes from the width alone, so the box must be square. Half a unit is left for the
// outer half of the stroke: a box 10 wide gets radius 4.5 and fills it exactly.
void Circle(std::ostream& svg, const TBox& box, const char* fill) {
    svg << "<circle cx=\"" << box.Left + box.Width / 2.0 << "\" cy=\"" << box.Top + box.Height / 2.0
        << "\" r=\"" << box.Width / 2.0 - 0.5 << "\" fill=\"" << fill
        << "\" stroke=\"#f4ecd0\" stroke-width=\"1\"/>\n";
}

}  // namespace

const TMapPicture& PictureOf(TWorldMap map) {
    return map == TWorldMap::Old ? OldWorldPicture : NewWorldPicture;
}

std::string MapSvg(TWorldMap map) {
    const TMapPicture& picture = PictureOf(map);
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.Width << "\" height=\""
        << picture.Height << "\" viewBox=\"0 0 " << picture.Width << ' ' << picture.Height
        << "\">\n";
    Rect(svg, {0, 0, picture.Width, picture.Height}, 0, 0, SeaColour);

    // Painted in layers, so that no later land hides an earlier road or town.
    for (const TMapPlace& spot : HotSpots) {
        if (spot.Map == map && spot.Ground == TGround::Land) {
            Rect(svg, InPicture(spot, picture), Shore, Shore, LandColour);
        }
    }
    for (const TMapPlace& spot : HotSpots) {
        if (spot.Map == map && spot.Shape == TPlaceShape::Rectangle) {
            if (spot.Ground == TGround::Sea) {
                Road(svg, InPicture(spot, picture), "#a9cdf2", "stroke-dasharray=\"3 2\"");
            } else {
                Road(svg, InPicture(spot, picture), RoadColour, "");
            }
        }
    }
    for (const TMapPlace& spot : HotSpots) {
        if (spot.Map == map && spot.Shape == TPlaceShape::Square) {
            // Shrinking by 1 makes room for the outline, which reaches 0.75 outwards, so the town
            // stays within its hot spot.
            Rect(svg, InPicture(spot, picture), -1, 2, TownColour,
                 "stroke=\"#4a140c\" stroke-width=\"1.5\"");
        }
    }
    for (const TMapPlace& spot : HotSpots) {
        if (spot.Map == map && spot.Shape == TPlaceShape::Circle) {
            Circle(svg, InPicture(spot, picture), PlaceColour);
        }
    }

    const bool old = map == TWorldMap::Old;
    // The old map's title ends at 288, 241 in the lower right corner, the new map's starts at 6,
    // 16 in the upper left.
    svg << "<text x=\"" << (old ? picture.Width - 6 : 6) << "\" y=\""
        << (old ? picture.Height - 8 : 16) << "\" text-anchor=\"" << (old ? "end" : "start")
        << "\" font-family=\"Times New Roman\" font-size=\"13\" font-weight=\"bold\" "
           "fill=\"#ffffff\">"
        << (old ? "Old World" : "New World") << "</text>\n</svg>\n";
    return svg.str();
}
