// The map's location search: every place of the two maps is searched by the texts the rule
// gives, and a creature is found at a place exactly when one of its five location texts holds
// one of them as an unbroken run of characters. The input's lines are a creature's location
// texts for Red, Blue, Yellow, Gold and Silver, then a text that is tried as a place and put
// around every place's own name.
#include <algorithm>
#include <string>
#include <vector>

#include "data/Windows1252.h"
#include "fuzz/FuzzCheck.h"
#include "reference/MapPlaces.h"

namespace {

constexpr size_t LocationCapacity = 90;  // a location field holds 90 characters

// Whether search stands somewhere in location, compared character by character.
bool Holds(std::string_view location, std::string_view search) {
    if (location.empty()) {
        return false;
    }
    for (size_t start = 0; start + search.size() <= location.size(); ++start) {
        if (std::equal(search.begin(), search.end(), location.begin() + start)) {
            return true;
        }
    }
    return false;
}

// The text a place is searched by: "Mount Moon" by "Moon", a text with "R" first and "e"
// fifth (a route) by its seventh and eighth characters, any other by itself.
std::string SearchedBy(std::string_view place) {
    if (place == "Mount Moon") {
        return "Moon";
    }
    if (place.size() >= 5 && place[0] == 'R' && place[4] == 'e') {
        return std::string(place.substr(std::min<size_t>(6, place.size()), 2));
    }
    return std::string(place);
}

void CheckPlaceTexts() {
    for (const TMapPlace& place : HotSpots) {
        const std::vector<std::string> texts = SearchTexts(place);
        Require(!texts.empty() && texts[0] == SearchedBy(place.Place),
                "a place is searched by its own search text first");
        Require(!place.Place.starts_with("Route ") ||
                    (texts[0].size() == 2 &&
                     std::ranges::all_of(texts[0], [](char c) { return c >= '0' && c <= '9'; })),
                "a route is searched by its two digits");
        size_t other = 1;
        for (const std::string_view name : place.OtherNames) {
            if (!name.empty()) {
                Require(other < texts.size() && texts[other++] == Utf8ToWin1252(name),
                        "then by its other names, in Windows-1252");
            }
        }
        Require(other == texts.size(), "and by nothing else");
        Require(std::ranges::none_of(texts, &std::string::empty),
                "no place is searched by an empty text, which every location holds");
    }
}

std::vector<std::string> Lines(std::string_view input) {
    std::vector<std::string> lines;
    while (lines.size() < 6) {
        const size_t end = std::min(input.find('\n'), input.size());
        lines.emplace_back(input.substr(0, end));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return lines;
}

TPokemonRecord CreatureLivingAt(const std::vector<std::string>& locations) {
    TPokemonRecord record;
    std::string* fields[] = {&record.LocationRed, &record.LocationBlue, &record.LocationYellow,
                             &record.LocationGold, &record.LocationSilver};
    for (size_t i = 0; i < 5; ++i) {
        *fields[i] = locations[i].substr(0, LocationCapacity);
    }
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool placesChecked = (CheckPlaceTexts(), true);
    Require(placesChecked, "the places' search texts were checked");

    const std::vector<std::string> lines = Lines(AsText(data, size));
    const TPokemonRecord creature = CreatureLivingAt(lines);
    const std::string_view locations[] = {creature.LocationRed, creature.LocationBlue,
                                          creature.LocationYellow, creature.LocationGold,
                                          creature.LocationSilver};
    const std::string& tried = lines[5];
    Require(SearchText(tried) == SearchedBy(tried), "a place text is searched as the rule says");
    for (const std::string_view location : locations) {
        Require(ContainsPlace(location, tried) == Holds(location, tried),
                "a location holds a text exactly when it stands in it");
    }
    Require(
        LivesAt(creature, tried) ==
            std::ranges::any_of(locations, [&](auto location) { return Holds(location, tried); }),
        "a creature lives where one of its locations holds the text");

    for (const TMapPlace& place : HotSpots) {
        const std::vector<std::string> texts = SearchTexts(place);
        const bool found = std::ranges::any_of(locations, [&](std::string_view location) {
            return std::ranges::any_of(
                texts, [&](const std::string& text) { return Holds(location, text); });
        });
        Require(LivesAt(creature, place) == found,
                "a creature is found at a place when a location holds one of its texts");

        // The place's own name, with anything around it, is found by a click on the place.
        const std::string around = tried + Utf8ToWin1252(place.Place) + lines[0];
        if (around.size() <= LocationCapacity) {
            Require(LivesAt(CreatureLivingAt({"", "", "", around, ""}), place),
                    "a location that names the place is found by a click on it");
        }
    }
    return 0;
}
