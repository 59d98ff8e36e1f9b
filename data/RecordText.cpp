#include "data/RecordText.h"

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

std::string RarityText(char rarity) {
    switch (rarity) {
        case 'N':
        case 'E':
            return "None";
        case 'M':
            return "Many";
        case 'C':
            return "Common";
        case 'F':
            return "Few";
        case 'R':
            return "Rare";
        case 'S':
            return "Scarce";
        default:
            break;
    }
    // The blank, and codes below "1" that do not occur in a valid data file, have no word.
    if (static_cast<unsigned char>(rarity) >= '1') {
        return std::string("Only ") + rarity;
    }
    return {};
}

std::string LocationText(char rarity, const std::string& location) {
    const std::string word = RarityText(rarity);
    return word.empty() ? location : word + " - " + location;
}

namespace {

// The entry's text before its mark, and the mark as a word.
std::string EntryWithMark(const TCollectionEntry& entry, const char* caught, const char* seen) {
    std::string text = PadNumber(entry.Number) + " - " + entry.Name;
    if (entry.Caught) {
        text += caught;
    } else if (entry.Seen) {
        text += seen;
    }
    return text;
}

// What the list shows of a record: its number, name and marks.
TCollectionEntry Listed(const TPokemonRecord& record) {
    TCollectionEntry entry;
    entry.Number = record.Number;
    entry.Name = record.Name;
    entry.Caught = IsFlagSet(record.Caught);
    entry.Seen = IsFlagSet(record.Seen);
    return entry;
}

}  // namespace

std::string ListEntryText(const TCollectionEntry& entry) {
    return EntryWithMark(entry, "   C", "   S");
}

char ListEntryMark(const TCollectionEntry& entry) {
    return entry.Caught ? 'C' : entry.Seen ? 'S' : 0;
}

std::string ListEntrySpokenText(const TCollectionEntry& entry) {
    return EntryWithMark(entry, ", caught", ", seen");
}

std::string ListEntryText(const TPokemonRecord& record) {
    return ListEntryText(Listed(record));
}

char ListEntryMark(const TPokemonRecord& record) {
    return ListEntryMark(Listed(record));
}

std::string ListEntrySpokenText(const TPokemonRecord& record) {
    return ListEntrySpokenText(Listed(record));
}

std::string WeightText(double pounds) {
    // Round half away from zero on the decimal value, not on its binary approximation:
    // 2.25 pounds reads "2.3 lb" whatever the C library would print for "%.1f".
    const double tenths = std::round(pounds * 10.0);
    char buffer[512];  // room for the largest double in fixed notation
    std::snprintf(buffer, sizeof buffer, "%.1f lb", tenths / 10.0);
    return buffer;
}
