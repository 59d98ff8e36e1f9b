#include "RecordText.h"

#include <cmath>
#include <cstdio>

std::string PadNumber(unsigned number) {
    std::string digits = std::to_string(number);
    if (number <= 9) {
        return "00" + digits;
    }
    if (number <= 99) {
        return "0" + digits;
    }
    return digits;
}

std::string LocationText(char rarity, const std::string& location) {
    switch (rarity) {
        case ' ':
            return location;
        case 'N':
        case 'E':
            return "None - " + location;
        case 'M':
            return "Many - " + location;
        case 'C':
            return "Common - " + location;
        case 'F':
            return "Few - " + location;
        case 'R':
            return "Rare - " + location;
        case 'S':
            return "Scarce - " + location;
        default:
            break;
    }
    if (static_cast<unsigned char>(rarity) >= '1') {
        return std::string("Only ") + rarity + " - " + location;
    }
    // Codes below "1" do not occur in a valid data file: show the location alone.
    return location;
}

std::string ListEntryText(const TPokemonRecord& record) {
    std::string text = PadNumber(record.Number) + " - " + record.Name;
    if (IsFlagSet(record.Caught)) {
        text += "   C";
    } else if (IsFlagSet(record.Seen)) {
        text += "   S";
    }
    return text;
}

std::string WeightText(double pounds) {
    // Round half away from zero on the decimal value, not on its binary approximation:
    // 2.25 pounds reads "2.3 lb" whatever the C library would print for "%.1f".
    const double tenths = std::round(pounds * 10.0);
    char buffer[512];  // room for the largest double in fixed notation
    std::snprintf(buffer, sizeof buffer, "%.1f lb", tenths / 10.0);
    return buffer;
}
