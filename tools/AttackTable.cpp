#include "AttackTable.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "SampleRecords.h"
#include "Windows1252.h"

namespace {

constexpr size_t kMaxLine = 253;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The section (0..3) of a move by its name.
size_t SectionOf(const std::string& name) {
    const char* const firsts[] = {"egg bomb", "meditate", "sleep powder"};
    const std::string key = Lower(name);
    return static_cast<size_t>(std::count_if(std::begin(firsts), std::end(firsts),
                                             [&](const char* first) { return key >= first; }));
}

// "special-defense-1" gives "lowers special defence by 1".
std::string StatChangeText(const std::string& change) {
    const size_t sign = change.find_last_of("+-");
    std::string stat = change.substr(0, sign);
    std::replace(stat.begin(), stat.end(), '-', ' ');
    if (stat.ends_with("defense")) {
        stat.replace(stat.size() - 7, 7, "defence");
    }
    const std::string amount = change.substr(sign + 1);
    return (change[sign] == '+' ? "raises " : "lowers ") + stat + " by " + amount;
}

// Who learns a move: its machines, then the creatures that learn it by level.
struct TLearners {
    std::set<std::string> Machines;  // "TM01 RBY", "TM35 GS"
    std::vector<std::string> Creatures;
};

std::map<std::string, TLearners> Learners(const TSampleFacts& facts) {
    std::map<std::string, TLearners> learners;
    for (const TFactRow& row : facts.Machines) {
        const std::string& games = Cell(row, "games");
        if (games != "Y") {
            learners[Cell(row, "move")].Machines.insert(Cell(row, "machine") +
                                                        (games == "RB" ? " RBY" : " GS"));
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
            byLevel[item.substr(item.find(' ') + 1)].insert(std::stoi(Cell(row, "number")));
        }
    }
    for (const auto& [move, numbers] : byLevel) {
        for (int number : numbers) {
            learners[move].Creatures.push_back(names.at(number));
        }
    }
    return learners;
}

// The learn field: machines and creatures as far as the line has room, with a count of the
// creatures left out.
std::string LearnText(const TLearners& learners, size_t room) {
    std::string text;
    for (const std::string& machine : learners.Machines) {
        text += (text.empty() ? "" : " / ") + machine;
    }
    const std::vector<std::string>& creatures = learners.Creatures;
    if (creatures.empty()) {
        return text;
    }
    text += (text.empty() ? "" : " / ") + std::string("level:");
    for (size_t i = 0; i < creatures.size(); ++i) {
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
    for (const std::string& change : SplitText(Cell(move, "stat_changes"), ' ')) {
        parts.push_back(StatChangeText(change));
    }
    const int drain = std::stoi(Cell(move, "drain"));
    if (drain > 0) {
        parts.push_back("drains " + std::to_string(drain) + "% of the damage");
    } else if (drain < 0) {
        parts.push_back("recoil " + std::to_string(-drain) + "% of the damage");
    }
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
    std::string sections[4];
    for (const TFactRow* move : moves) {
        const std::string& name = Cell(*move, "name");
        const std::string front = Utf8ToWin1252(name + "," + Cell(*move, "type") + "," +
                                                Cell(*move, "pp") + "," + EffectText(*move) + ",");
        const auto found = learners.find(name);
        const std::string learn =
            found == learners.end() ? "" : LearnText(found->second, kMaxLine - front.size());
        const std::string line = front + Utf8ToWin1252(learn);
        if (line.size() > kMaxLine || std::count(line.begin(), line.end(), ',') != 4) {
            throw std::runtime_error("attack line out of format: " + line);
        }
        sections[SectionOf(name)] += line + "\r\n";
    }
    std::string text;
    for (const std::string& section : sections) {
        if (section.empty()) {
            throw std::runtime_error("an attack section is empty");
        }
        text += section + "/-\\\r\n";
    }
    return text;
}
