/*
 * Builds the text of the attack table from the sample facts. AttackTableText first has Learners
 * turn the machine and learnset rows into a lookup by move name, then sorts the moves, deals them
 * to the four sections and puts each section's opening and closing move in place. AttackLine
 * writes each move, with EffectText for the summary and LearnText for whatever room the line has
 * left. Names stay UTF-8 for sorting and lookup and become Windows-1252 only in the finished line,
 * whose length is counted in those bytes. A line that breaks the format, or an empty section, ends
 * the run with an exception.
 */
#include "tools/AttackTable.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "data/Windows1252.h"
#include "tools/SampleRecords.h"

// The entries have to stay in alphabetical order, as SectionOf takes the first one whose Last is
// not before the name. First and Last must match the move names exactly; only Caption may be
// spelled loosely.
const std::array<TAttackSection, 4> AttackSections = {{
    {"Acid to Earthquake", "Acid", "Earthquake"},
    {"Eggbomb to LowKick", "Egg Bomb", "Low Kick"},
    {"Mediate to Slash", "Meditate", "Slash"},
    {"Sleep Powder to Wrap", "Sleep Powder", "Wrap"},
}};

namespace {

// Counted in Windows-1252 bytes without the CR LF, which is added after the check in AttackLine.
constexpr size_t kMaxLine = 253;

std::string Lower(std::string text) {
    // Works byte by byte; taking each as unsigned char matters because std::tolower is undefined
    // for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The section (0..3) of a move by its name: the one whose caption's range holds it; between
// two ranges, the later one when it starts with the same letter, else the earlier one.
size_t SectionOf(const std::string& name) {
    const std::string key = Lower(name);
    for (size_t k = 0; k < AttackSections.size(); ++k) {
        // "mach punch" is after "low kick" and not after "slash", so k is 2; it is before
        // "meditate" but shares its m and stays in section 2. An L name after "low kick" also
        // stops at k = 2, but its letter differs and it goes back to section 1. Section 0 has no
        // earlier one, so "absorb" stays there.
        if (key <= Lower(AttackSections[k].Last)) {
            const std::string first = Lower(AttackSections[k].First);
            const bool between = k > 0 && key < first;
            return between && key[0] != first[0] ? k - 1 : k;
        }
    }
    return AttackSections.size() - 1;
}

// "special-defense-1 speed-1" gives "lowers special defence and speed by 1"; changes of
// different sizes or directions are listed one after the other. Raising all five stats of a
// battle at once is "raises all stats by 1".
std::vector<std::string> StatChangeTexts(const std::string& changes) {
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;  // amount, stats
    for (const std::string& change : SplitText(changes, ' ')) {
        // Only the last sign separates stat from amount, since a stat's own name may have hyphens:
        // "special-defense-1" splits into "special-defense" and "-1". A change without a sign
        // makes the second substr throw std::out_of_range.
        const size_t sign = change.find_last_of("+-");
        std::string stat = change.substr(0, sign);
        std::replace(stat.begin(), stat.end(), '-', ' ');
        if (stat.ends_with("defense")) {
            stat.replace(stat.size() - 7, 7, "defence");
        }
        const std::string amount = change.substr(sign);
        // Only neighbours with the same amount share a group; the same amount after a different
        // one starts a new text, which keeps the order of the facts.
        if (groups.empty() || groups.back().first != amount) {
            groups.push_back({amount, {}});
        }
        groups.back().second.push_back(stat);
    }
    std::vector<std::string> texts;
    for (const auto& [amount, stats] : groups) {
        std::string names = stats.size() == 5 ? "all stats" : "";
        for (size_t i = 0; names != "all stats" && i < stats.size(); ++i) {
            names += (i == 0 ? "" : i + 1 == stats.size() ? " and " : ", ") + stats[i];
        }
        texts.push_back((amount[0] == '+' ? "raises " : "lowers ") + names + " by " +
                        amount.substr(1));
    }
    return texts;
}

// Who learns a move: its machines, then the creatures that learn it by level.
struct TLearners {
    std::map<std::string, std::string> Machines;  // "TM01" to "RBY", "GS" or "RBY GS"
    std::vector<std::string> Creatures;
};

std::map<std::string, TLearners> Learners(const TSampleFacts& facts) {
    std::map<std::string, TLearners> learners;
    for (const TFactRow& row : facts.Machines) {
        const std::string& games = Cell(row, "games");
        // A row for "Y" alone is passed over, and "RB" is written as "RBY". A machine with rows
        // "RB" and "GS" for one move thus ends as "RBY GS".
        if (games != "Y") {
            std::string& machineGames = learners[Cell(row, "move")].Machines[Cell(row, "machine")];
            machineGames += (machineGames.empty() ? "" : " ") + (games == "RB" ? "RBY" : games);
        }
    }
    std::map<int, std::string> names;
    for (const TFactRow& row : facts.Creatures) {
        names[std::stoi(Cell(row, "number"))] = RecordName(Cell(row, "name"));
    }
    std::map<std::string, std::set<int>> byLevel;
    for (const TFactRow& row : facts.Learnsets) {
        if (Cell(row, "kind") != "level") {
            continue;
        }
        for (const std::string& item : SplitText(Cell(row, "moves"), ';')) {
            // An item is a level, a space and the move, so "7 Vine Whip" gives "Vine Whip";
            // cutting at the first space keeps the later ones. The set counts a creature once even
            // if it has the move in several rows, and orders creatures by number.
            byLevel[item.substr(item.find(' ') + 1)].insert(std::stoi(Cell(row, "number")));
        }
    }
    for (const auto& [move, numbers] : byLevel) {
        for (int number : numbers) {
            // A learnset number without a creature row makes at() throw instead of leaving a
            // nameless learner.
            learners[move].Creatures.push_back(names.at(number));
        }
    }
    return learners;
}

// The learn field: machines and creatures as far as the line has room, with a count of the
// creatures left out.
std::string LearnText(const TLearners& learners, size_t room) {
    std::string text;
    for (const auto& [machine, games] : learners.Machines) {
        text += (text.empty() ? "" : " / ") + machine + " " + games;
    }
    const std::vector<std::string>& creatures = learners.Creatures;
    if (creatures.empty()) {
        return text;
    }
    text += (text.empty() ? "" : " / ") + std::string("level:");
    for (size_t i = 0; i < creatures.size(); ++i) {
        // The count includes creature i itself: with three creatures and no room for the second, i
        // is 1 and the text ends in " +2 more". Every creature but the last is taken only if this
        // ending would fit after it too, so there is room for it when the next one fails.
        const std::string more = " +" + std::to_string(creatures.size() - i) + " more";
        const std::string next = text + " " + creatures[i];
        const bool last = i + 1 == creatures.size();
        if (Utf8ToWin1252(next).size() + (last ? 0 : more.size()) > room) {
            return text + more;
        }
        text = next;
    }
    return text;
}

// One data line: "name,type,PP,effect,learn", Windows-1252.
std::string AttackLine(const TFactRow& move, const std::map<std::string, TLearners>& learners) {
    const std::string& name = Cell(move, "name");
    const std::string front = Utf8ToWin1252(name + "," + Cell(move, "type") + "," +
                                            Cell(move, "pp") + "," + EffectText(move) + ",");
    const auto found = learners.find(name);
    // A front of 210 bytes leaves 43 for the learn field, less than MaxLearnText. For a front over
    // 253 bytes the unsigned subtraction wraps to a huge number, min gives 52, and the length
    // check below throws.
    const std::string learn =
        found == learners.end()
            ? ""
            : LearnText(found->second, std::min(MaxLearnText, kMaxLine - front.size()));
    const std::string line = front + Utf8ToWin1252(learn);
    // Four commas make exactly five fields, so a comma inside a name, effect or learn text is
    // caught here.
    if (line.size() > kMaxLine || std::count(line.begin(), line.end(), ',') != 4) {
        throw std::runtime_error("attack line out of format: " + line);
    }
    return line;
}

}  // namespace

std::string EffectText(const TFactRow& move) {
    std::vector<std::string> parts;
    const std::string& power = Cell(move, "power");
    if (Cell(move, "name") == "Hidden Power") {
        parts.push_back("power varies");
    } else {
        parts.push_back(power.empty() ? "no damage" : "power " + power);
    }
    const std::string& accuracy = Cell(move, "accuracy");
    parts.push_back(accuracy.empty() ? "no accuracy roll" : accuracy + "% accurate");
    if (!Cell(move, "hits").empty()) {
        parts.push_back("hits " + Cell(move, "hits") + " times");
    }
    const std::string& ailment = Cell(move, "ailment");
    if (ailment != "none" && ailment != "unknown") {
        const std::string& chance = Cell(move, "chance");
        parts.push_back(chance.empty() || chance == "0" ? "causes " + ailment
                                                        : chance + "% " + ailment);
    }
    if (Cell(move, "flinch") != "0") {
        parts.push_back(Cell(move, "flinch") + "% flinch");
    }
    for (const std::string& change : StatChangeTexts(Cell(move, "stat_changes"))) {
        parts.push_back(change);
    }
    const int drain = std::stoi(Cell(move, "drain"));
    if (drain > 0) {
        parts.push_back("drains " + std::to_string(drain) + "% of the damage");
    } else if (drain < 0) {
        parts.push_back("recoil " + std::to_string(-drain) + "% of the damage");
    }
    // Only positive healing is told; a negative value adds no part.
    if (Cell(move, "healing") != "0" && std::stoi(Cell(move, "healing")) > 0) {
        parts.push_back("heals " + Cell(move, "healing") + "% of HP");
    }
    const std::string& oldType = Cell(move, "type_rby");
    if (!oldType.empty() && oldType != Cell(move, "type")) {
        parts.push_back(oldType + " in RBY");
    }
    if (Cell(move, "generation") == "2") {
        parts.push_back("new in GS");
    }
    std::string text;
    for (const std::string& part : parts) {
        // Parts are joined by semicolons because the comma separates the fields of the line:
        // "power 40; 100% accurate; 10% burn".
        text += (text.empty() ? "" : "; ") + part;
    }
    return text;
}

std::string AttackTableText(const TSampleFacts& facts) {
    const std::map<std::string, TLearners> learners = Learners(facts);
    std::vector<const TFactRow*> moves;
    for (const TFactRow& move : facts.Moves) {
        moves.push_back(&move);
    }
    std::stable_sort(moves.begin(), moves.end(), [](const TFactRow* a, const TFactRow* b) {
        return Lower(Cell(*a, "name")) < Lower(Cell(*b, "name"));
    });
    std::array<std::vector<const TFactRow*>, 4> sections;
    for (const TFactRow* move : moves) {
        sections[SectionOf(Cell(*move, "name"))].push_back(move);
    }
    std::string text;
    for (size_t k = 0; k < sections.size(); ++k) {
        std::vector<const TFactRow*>& section = sections[k];
        const auto named = [](const char* name) {
            return [name](const TFactRow* move) { return Cell(*move, "name") == name; };
        };
        // Sorting alone would open the first section with Absorb, and close the last with Zap
        // Cannon. The first partition brings the opening move to the front, the second moves all
        // but the closing move ahead of it; both are stable, so the moves between stay
        // alphabetical.
        std::stable_partition(section.begin(), section.end(), named(AttackSections[k].First));
        std::stable_partition(section.begin(), section.end(),
                              std::not_fn(named(AttackSections[k].Last)));
        if (section.empty()) {
            throw std::runtime_error("an attack section is empty");
        }
        for (const TFactRow* move : section) {
            text += AttackLine(*move, learners) + "\r\n";
        }
        text += "/-\\\r\n";
    }
    return text;
}
