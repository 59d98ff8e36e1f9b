/*
 * Turns a free location text into places with notes, an evolution or a trade, and writes a place
 * back as text. LocationOf cuts the text at its outer commas and sorts each part by its first
 * word; a part that is neither keyword nor the "not in this game" phrase becomes a place. The
 * pieces are views into the caller's text until they are copied into the result.
 */
#include "data/Location.h"

#include <algorithm>

#include "data/AsciiCase.h"

namespace {

constexpr std::string_view NotInGameText = "Not in this game";
constexpr std::string_view EvolveWord = "Evolve";
constexpr std::string_view TradeWord = "Trade";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The parts between the commas that stand outside brackets, trimmed; empty ones left out.
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    int depth = 0;
    size_t start = 0;
    // The loop runs one step past the end and sees a comma there, which closes the last part even
    // when a bracket was left open. "Route 1, Celadon City (gift, egg)" gives two parts.
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ',';
        if (c == '(') {
            ++depth;
        } else if (c == ')' && depth > 0) {
            --depth;
        } else if (c == ',' && (depth == 0 || i == text.size())) {
            if (const std::string_view part = Trimmed(text.substr(start, i - start));
                !part.empty()) {
                parts.push_back(part);
            }
            start = i + 1;
        }
    }
    return parts;
}

// Whether the part begins with the word as a word of its own, before a space, a colon or its end.
bool BeginsWithWord(std::string_view part, std::string_view word) {
    // The size is compared before part[word.size()] is read, so a part that is just the word is
    // not indexed past its end. "Evolves" does not match "Evolve".
    return StartsWithIgnoringCase(part, word) &&
           (part.size() == word.size() || part[word.size()] == ' ' || part[word.size()] == ':');
}

// A name with the note in the brackets that end it: "Celadon City (gift)". A part that is all
// brackets is a name.
TPlace PlaceOf(std::string_view part) {
    if (part.ends_with(')')) {
        int depth = 0;
        // Walks back to the bracket that opens the last one, so "Route 2 (north) (gift)" keeps
        // "Route 2 (north)" as its name. If none matches, the whole part is the name.
        for (size_t i = part.size(); i-- > 0;) {
            depth += part[i] == ')' ? 1 : part[i] == '(' ? -1 : 0;
            if (depth == 0) {
                const std::string_view name = Trimmed(part.substr(0, i));
                if (!name.empty()) {
                    return {std::string(name),
                            std::string(Trimmed(part.substr(i + 1, part.size() - i - 2)))};
                }
                break;
            }
        }
    }
    return {std::string(part), {}};
}

}  // namespace

TLocation LocationOf(std::string_view text) {
    TLocation location;
    for (const std::string_view part : Parts(text)) {
        if (SameIgnoringCase(part, NotInGameText)) {
            continue;
        }
        if (BeginsWithWord(part, EvolveWord)) {
            location.Evolves = true;
            // The first name found stays; a bare "Evolve" leaves it empty for a later part to
            // fill. "Evolve: Kadabra (trade)" gives "Kadabra", as PlaceOf splits off the note.
            if (location.EvolvesFrom.empty()) {
                const std::string_view from = part.substr(EvolveWord.size());
                location.EvolvesFrom =
                    PlaceOf(Trimmed(from.substr(from.starts_with(':') ? 1 : 0))).Name;
            }
        } else if (BeginsWithWord(part, TradeWord)) {
            location.Trade = true;
        } else if (TPlace place = PlaceOf(part);
                   std::ranges::none_of(location.Places, [&](const TPlace& known) {
                       // Only names are compared, so a repeated place is dropped along with its
                       // note, and the first one's note stays.
                       return SamePlace(known.Name, place.Name);
                   })) {
            location.Places.push_back(std::move(place));
        }
    }
    // A text such as "," yields no parts yet counts as in the game; it is kept whole as a place,
    // so an in-game text never gives an empty location.
    if (location.Places.empty() && !location.Evolves && !location.Trade && IsInGameLocation(text)) {
        location.Places.push_back({std::string(Trimmed(text)), {}});
    }
    return location;
}

bool IsInGameLocation(std::string_view location) {
    const std::string_view place = Trimmed(location);
    return !place.empty() && !SameIgnoringCase(place, NotInGameText);
}

std::string PlaceText(const TPlace& place) {
    return place.Note.empty() ? place.Name : place.Name + " (" + place.Note + ")";
}

bool SamePlace(std::string_view a, std::string_view b) {
    return SameIgnoringCase(a, b);
}
