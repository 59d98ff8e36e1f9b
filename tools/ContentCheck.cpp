/*
 * Checks finished records and the attack table against the games, the period names, the map and
 * the width of the attack window. Each check walks all its data and collects one text per problem
 * instead of stopping at the first, so one run shows everything it finds. The helpers at the top
 * pull the texts and move names out of a record or out of the parsed attack table, and the checks
 * then compare them with word lists, with AttackSections or with the map's HotSpots. The checks
 * share no changing state and can run in any order.
 */
#include "tools/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "data/Windows1252.h"
#include "reference/AttackFile.h"
#include "tools/AttackTable.h"
#include "tools/PeriodNamesTable.h"
#include "tools/SampleFacts.h"

namespace {

bool IsFirstGeneration(const TPokemonRecord& r) {
    return r.Number <= 151;
}

std::string At(const TPokemonRecord& r) {
    return "number " + std::to_string(r.Number);
}

// Whether the word stands in the text with no letter or digit right before or after it.
bool ContainsWord(std::string_view text, std::string_view word) {
    const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)); };
    // The search goes on one character after a failed hit, so a later whole word is still found.
    // "Steel" does not match inside "Steelix", because a letter follows it. Case counts: "evil" is
    // not "Evil".
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !isWordChar(text[at - 1])) &&
            (end == text.size() || !isWordChar(text[end]))) {
            return true;
        }
    }
    return false;
}

// Text points into the record it was made from, so that record has to outlive this.
struct TGameText {
    const char* Game;
    const std::string* Text;
    char Rarity;
};

std::vector<TGameText> RedBlueYellowLocations(const TPokemonRecord& r) {
    return {{"Red", &r.LocationRed, r.RarityRed},
            {"Blue", &r.LocationBlue, r.RarityBlue},
            {"Yellow", &r.LocationYellow, r.RarityYellow}};
}

// Every text of a record that a user reads: name, descriptions, locations, the names of its
// attacks, machines and evolutions.
std::vector<std::string> RecordTexts(const TPokemonRecord& r) {
    std::vector<std::string> texts = {r.Name,         r.DescriptionRB, r.DescriptionY,
                                      r.LocationRed,  r.LocationBlue,  r.LocationYellow,
                                      r.LocationGold, r.LocationSilver};
    const auto addNames = [&](const auto& slots) {
        for (const auto& slot : slots) {
            texts.push_back(slot.Name);
        }
    };
    addNames(r.Attacks);
    addNames(r.TMs);
    addNames(r.HMs);
    addNames(r.YellowTMs);
    addNames(r.YellowHMs);
    addNames(r.Evolutions);
    return texts;
}

// The move names of a record: its attacks and machines, a machine that Yellow takes away
// ("No Pay Day") by the move's own name.
std::vector<std::string> MoveNames(const TPokemonRecord& r) {
    std::vector<std::string> names;
    for (const TAttackEntry& e : r.Attacks) {
        names.push_back(e.Name);
    }
    const auto addMachines = [&](const auto& machines) {
        for (const TMachineEntry& e : machines) {
            // "No Pay Day" loses its first three characters and is checked as "Pay Day", so a
            // today's name cannot hide behind the "No ".
            const std::string_view name = e.Name.View();
            names.emplace_back(name.starts_with("No ") ? name.substr(3) : name);
        }
    };
    addMachines(r.TMs);
    addMachines(r.HMs);
    addMachines(r.YellowTMs);
    addMachines(r.YellowHMs);
    // Slots without a name would otherwise count as moves called "".
    std::erase(names, "");
    return names;
}

// The name field of every data line of the attack table.
std::vector<std::string> AttackNames(const std::string& attackTable) {
    std::vector<std::string> names;
    // The table goes through the same parser as the attack file, so the names are those the parsed
    // pages hold, in Windows-1252.
    for (const TAttackPage& page : ParseAttackLines(SplitAttackFileLines(attackTable))) {
        for (const TAttackRow& row : page) {
            names.push_back(row[0]);
        }
    }
    return names;
}

// The attack window's rule for one page: each column as wide as its heading plus 6 (the
// "PP" column plus 10) or its widest text plus 20, whichever is wider; the page needs the
// sum of its columns plus 35.
int PageWidth(const TAttackPage& page, const TTextWidth& width) {
    static const char* const headings[AttackColumns] = {"Name", "Type", "PP", "Effect", "Learn"};
    int sum = 35;
    for (int col = 0; col < AttackColumns; ++col) {
        // Say the "PP" heading is 16 pixels wide and its widest text 14: the heading asks for 26,
        // the text for 34, and the column gets 34. A page without rows is as wide as its headings
        // need.
        int column = width(headings[col]) + (col == 2 ? 10 : 6);
        for (const TAttackRow& row : page) {
            column = std::max(column, width(row[size_t(col)]) + 20);
        }
        sum += column;
    }
    return sum;
}

}  // namespace

std::vector<std::string> CheckGamesOfEachText(const std::vector<TPokemonRecord>& records) {
    // The list has to be complete before the first record is checked, since an early record may
    // name a creature that comes much later; hence the two passes over the records.
    std::vector<std::string> unknown = {"Steel", "Evil"};  // the types Gold and Silver add
    for (const TPokemonRecord& r : records) {
        if (!IsFirstGeneration(r)) {
            unknown.push_back(r.Name);
        }
    }
    const std::string notInThisGame(NotInThisGameText);
    std::vector<std::string> problems;
    for (const TPokemonRecord& r : records) {
        if (!IsFirstGeneration(r)) {
            for (const TGameText& location : RedBlueYellowLocations(r)) {
                // Text and rarity must both be right; either one wrong reports the location, and
                // the message shows both.
                if (*location.Text != notInThisGame || location.Rarity != 'N') {
                    problems.push_back(At(r) + ": " + location.Game + " location \"" +
                                       *location.Text + "\" (" + location.Rarity +
                                       ") of a creature that game does not have");
                }
            }
            for (const std::string* description : {&r.DescriptionRB, &r.DescriptionY}) {
                if (*description != notInThisGame + ".") {
                    problems.push_back(At(r) + ": description \"" + *description +
                                       "\" of a creature Red, Blue and Yellow do not have");
                }
            }
            // The word search below is for the first 151 only; for later creatures the exact
            // comparisons above already settle these texts.
            continue;
        }
        std::vector<const std::string*> texts = {&r.DescriptionRB, &r.DescriptionY};
        for (const TGameText& location : RedBlueYellowLocations(r)) {
            texts.push_back(location.Text);
        }
        for (const std::string* text : texts) {
            for (const std::string& word : unknown) {
                // Whole words keep the reports apart: a text with "Steelix" is reported for that
                // creature but not for the type "Steel" as well. A text with two unknown words
                // gives two problems.
                if (ContainsWord(*text, word)) {
                    problems.push_back(At(r) + ": \"" + *text + "\" names " + word +
                                       ", which Red, Blue and Yellow do not have");
                }
            }
        }
    }
    return problems;
}

std::vector<std::string> CheckPeriodNames(const std::vector<TPokemonRecord>& records,
                                          const std::string& attackTable) {
    std::set<std::string> todaysMoves;
    std::vector<std::string> periodMoves;
    std::vector<std::pair<std::string, std::string>> otherNames;  // today's name, period name
    for (const TFactRow& row : ParseFactTable(PeriodNamesTable)) {
        // Records and attack table hold Windows-1252, so the names are converted first; a name
        // with an accented letter would never match in UTF-8.
        const std::string today = Utf8ToWin1252(Cell(row, "today"));
        const std::string period = Utf8ToWin1252(Cell(row, "period"));
        // Moves are compared as whole names, in records and attack table alike. Names of any other
        // kind are searched for inside every text of a record, since they can stand in the middle
        // of a description or location.
        if (Cell(row, "kind") == "move") {
            todaysMoves.insert(today);
            periodMoves.push_back(period);
        } else {
            otherNames.emplace_back(today, period);
        }
    }
    std::vector<std::string> problems;
    for (const TPokemonRecord& r : records) {
        for (const std::string& move : MoveNames(r)) {
            if (todaysMoves.contains(move)) {
                problems.push_back(At(r) + ": the move \"" + move + "\" by today's name");
            }
        }
        for (const std::string& text : RecordTexts(r)) {
            for (const auto& [today, period] : otherNames) {
                if (text.find(today) != std::string::npos) {
                    problems.push_back(At(r) + ": \"" + text + "\" has today's \"" + today +
                                       "\" for \"" + period + "\"");
                }
            }
        }
        // Space to tilde is printable ASCII. The curly apostrophe, byte 0x92 in Windows-1252,
        // falls outside whether char is signed or not: it is either negative or above the tilde.
        if (!std::ranges::all_of(r.Name, [](char c) { return c >= ' ' && c <= '~'; })) {
            problems.push_back(At(r) + ": the name \"" + r.Name +
                               "\" has a character no keyboard types");
        }
    }
    const std::vector<std::string> attacks = AttackNames(attackTable);
    for (const std::string& name : attacks) {
        if (todaysMoves.contains(name)) {
            problems.push_back("AttackData.Txt: the move \"" + name + "\" by today's name");
        }
    }
    // The check goes the other way too: a renamed move that is missing from the table altogether
    // would pass the loop above.
    for (const std::string& move : periodMoves) {
        if (std::ranges::find(attacks, move) == attacks.end()) {
            problems.push_back("AttackData.Txt: no move \"" + move + "\"");
        }
    }
    return problems;
}

// A new entry also needs the array size raised, here and in the header. The first string is
// compared with the place's Name, not with the Place text that CheckMapPlaces prints.
const std::array<TPlaceWithoutCreatures, 1> PlacesWithoutCreatures = {{
    {"TChoju",
     "Mahogany Town has no grass and no water; the creatures of the hideout under it are "
     "listed at Team Rocket HQ"},
}};

bool HasNoWildCreatures(const TMapPlace& place) {
    return std::ranges::find(PlacesWithoutCreatures, place.Name, &TPlaceWithoutCreatures::Name) !=
           PlacesWithoutCreatures.end();
}

size_t CreaturesFoundAt(const std::vector<TPokemonRecord>& records, const TMapPlace& place) {
    return size_t(
        std::ranges::count_if(records, [&](const TPokemonRecord& r) { return LivesAt(r, place); }));
}

std::vector<std::string> CheckMapPlaces(const std::vector<TPokemonRecord>& records) {
    std::vector<std::string> problems;
    for (const TMapPlace& place : HotSpots) {
        // The count runs through all records, so it comes last, after places that cannot be
        // clicked or are known to be empty have dropped out. An exempt place is not counted at
        // all.
        if (place.Clickable && !HasNoWildCreatures(place) &&
            CreaturesFoundAt(records, place) == 0) {
            problems.push_back("map place \"" + std::string(place.Place) + "\" finds no creature");
        }
    }
    return problems;
}

std::vector<std::string> CheckAttackPages(const std::string& attackTable, const TTextWidth& width) {
    std::vector<std::string> problems;
    const std::array<TAttackPage, AttackPages> pages =
        ParseAttackLines(SplitAttackFileLines(attackTable));
    // The window is never taken to be narrower than this, however narrow its pages are.
    int windowWidth = 492;
    for (size_t k = 0; k < pages.size(); ++k) {
        // Pages and captions are matched by position alone, so AttackPages must not be more than
        // the four entries of AttackSections; the index is not checked.
        const TAttackSection& section = AttackSections[k];
        // An empty page has no front or back row to read; its two empty names differ from the
        // caption's moves, so it is reported like any other mismatch.
        const std::string first = pages[k].empty() ? "" : pages[k].front()[0];
        const std::string last = pages[k].empty() ? "" : pages[k].back()[0];
        if (first != section.First || last != section.Last) {
            problems.push_back("AttackData.Txt: section " + std::to_string(k + 1) +
                               " runs from \"" + first + "\" to \"" + last +
                               "\" under the caption \"" + section.Caption + "\"");
        }
        windowWidth = std::max(windowWidth, PageWidth(pages[k], width));
    }
    // Only the widest page counts, so there is at most one such problem however many pages are too
    // wide. Exactly 1000 pixels still pass.
    if (windowWidth > MaxAttackWindowWidth) {
        problems.push_back("AttackData.Txt: the attack window gets " + std::to_string(windowWidth) +
                           " pixels wide, more than " + std::to_string(MaxAttackWindowWidth) +
                           " on a 1024 x 768 screen");
    }
    return problems;
}
