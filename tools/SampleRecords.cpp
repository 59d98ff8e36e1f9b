/*
 * Builds the records of the data file from the fact tables. BuildRecords indexes the facts once,
 * then BuildRecord assembles each creature: descriptions, places per version, attacks, machines,
 * family and ratings. Text stays UTF-8 while sentences and lists are put together and becomes
 * Windows-1252 only when FieldText or Encoded puts it into a field. Facts that do not fit are
 * mostly an error that ends the run; only descriptions, place lists and large families are
 * shortened to fit.
 */
#include "tools/SampleRecords.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "data/Windows1252.h"

namespace {

// The order must match the location and rarity arrays in BuildRecord, which are walked with the
// same index. The words are also the keys looked up in the encounters' version column.
const char* const kVersions[] = {"Red", "Blue", "Yellow", "Gold", "Silver"};

// The Windows-1252 bytes of a text, which must fit into a field of the given capacity.
std::string FieldText(const std::string& utf8, size_t capacity) {
    std::string bytes = Utf8ToWin1252(utf8);
    // Measured after the conversion, because capacities count Windows-1252 bytes: an accented
    // letter takes two bytes in UTF-8 but one in the field.
    if (bytes.size() > capacity) {
        throw std::runtime_error("longer than " + std::to_string(capacity) +
                                 " characters: " + utf8);
    }
    return bytes;
}

// Throws on an empty cell, so callers test columns that may be empty before they convert them.
int Number(const std::string& cell) {
    return std::stoi(cell);
}

// Everything known about the creatures, by number, gathered once.
class TCreatureIndex {
  public:
    // The maps for creatures, moves and encounters point into the rows of the facts, so the facts
    // must outlive the index and their tables must not change meanwhile.
    explicit TCreatureIndex(const TSampleFacts& facts) {
        for (const TFactRow& row : facts.Creatures) {
            Creatures[Number(Cell(row, "number"))] = &row;
        }
        for (const TFactRow& row : facts.Moves) {
            Moves[Cell(row, "name")] = &row;
        }
        for (const TFactRow& row : facts.Machines) {
            // The key is the games text directly followed by the machine, joined the same way in
            // MachineMove. One machine can thus teach different moves in different games.
            MachineMoves[Cell(row, "games") + Cell(row, "machine")] = Cell(row, "move");
        }
        for (const TFactRow& row : facts.Learnsets) {
            Learnsets[{Number(Cell(row, "number")), Cell(row, "games"), Cell(row, "kind")}] =
                SplitText(Cell(row, "moves"), ';');
        }
        // A creature can have many rows per version. They keep the order of the table, which
        // decides between equally likely places later.
        for (const TFactRow& row : facts.Encounters) {
            Encounters[{Number(Cell(row, "number")), Cell(row, "version")}].push_back(&row);
        }
    }

    // An unknown number throws std::out_of_range.
    const TFactRow& Creature(int number) const { return *Creatures.at(number); }
    const std::map<int, const TFactRow*>& AllCreatures() const { return Creatures; }

    const TFactRow& Move(const std::string& name) const {
        const auto found = Moves.find(name);
        if (found == Moves.end()) {
            throw std::runtime_error("unknown move " + name);
        }
        return *found->second;
    }

    const std::string& MachineMove(const std::string& games, const std::string& machine) const {
        return MachineMoves.at(games + machine);
    }

    std::vector<std::string> Learnset(int number, const std::string& games,
                                      const std::string& kind) const {
        // A missing list is no error: it means the creature learns nothing of that kind in those
        // games.
        const auto found = Learnsets.find({number, games, kind});
        return found == Learnsets.end() ? std::vector<std::string>{} : found->second;
    }

    std::vector<const TFactRow*> EncountersIn(int number, const std::string& version) const {
        const auto found = Encounters.find({number, version});
        return found == Encounters.end() ? std::vector<const TFactRow*>{} : found->second;
    }

  private:
    std::map<int, const TFactRow*> Creatures;
    std::map<std::string, const TFactRow*> Moves;
    std::map<std::string, std::string> MachineMoves;
    std::map<std::tuple<int, std::string, std::string>, std::vector<std::string>> Learnsets;
    std::map<std::pair<int, std::string>, std::vector<const TFactRow*>> Encounters;
};

bool IsFirstGeneration(int number) {
    return number <= 151;
}

// The type a creature's games give a move: Red/Blue/Yellow for the first 151 creatures.
std::string MoveType(const TCreatureIndex& index, const std::string& move, int number) {
    const TFactRow& row = index.Move(move);
    return IsFirstGeneration(number) ? Cell(row, "type_rby") : Cell(row, "type");
}

std::string CreatureName(const TCreatureIndex& index, int number) {
    // Every name that goes into a record passes through RecordName, so an evolution entry matches
    // the name of the record it refers to byte for byte.
    return RecordName(Cell(index.Creature(number), "name"));
}

// ---------------------------------------------------------------------------------------
// Descriptions

const std::string kNotInThisGame(NotInThisGameText);

// The descriptions are those of Red, Blue and Yellow: they name only the creatures, types
// and items of those games.
std::string TypePhrase(const TFactRow& creature) {
    // A single type stands alone and two are joined, as in "Fire" or "Grass/Poison".
    const std::string& second = Cell(creature, "type2_rby");
    return Cell(creature, "type1_rby") + (second == "None" ? "" : "/" + second);
}

// Gives the end of an evolution sentence: "level:16" becomes "at level 16" and "item:Moon Stone"
// becomes "with a Moon Stone". Anything else must be in the table, or at() throws.
std::string HowText(const std::string& how) {
    static const std::map<std::string, std::string> texts = {
        {"trade", "when traded"},
        {"happiness:day", "when happy by day"},
        {"happiness:night", "when happy at night"},
        {"happiness:any", "when happy"},
    };
    if (how.starts_with("level:")) {
        return "at level " + how.substr(6);
    }
    if (how.starts_with("item:")) {
        return "with a " + how.substr(5);
    }
    return texts.at(how);
}

std::string HabitatSentence(const std::string& habitat) {
    static const std::map<std::string, std::string> texts = {
        {"cave", "It lives in caves."},
        {"forest", "It lives in forests."},
        {"grassland", "It roams grasslands."},
        {"mountain", "It lives in the mountains."},
        {"rare", "It is rarely seen."},
        {"rough-terrain", "It lives on rough terrain."},
        {"sea", "It lives in the sea."},
        {"urban", "It lives near towns."},
        {"waters-edge", "It lives by the water."},
    };
    // An unknown or empty habitat gives an empty sentence, which JoinSentences leaves out.
    const auto found = texts.find(habitat);
    return found == texts.end() ? "" : found->second;
}

// Sentences joined by spaces, as many from the front as fit into the field.
std::string JoinSentences(const std::vector<std::string>& sentences) {
    std::string text;
    for (const std::string& sentence : sentences) {
        const std::string longer = text.empty() ? sentence : text + " " + sentence;
        // A sentence that does not fit is skipped and the loop goes on, so a later, shorter one
        // may still get in. After 80 characters, one of 40 would make 121 and is left out, while a
        // following one of 30 makes 111 and is added.
        if (sentence.empty() || Utf8ToWin1252(longer).size() > 115) {
            continue;
        }
        text = longer;
    }
    return text;
}

std::vector<int> EvolvesInto(const TCreatureIndex& index, int number) {
    std::vector<int> next;
    // The map is ordered by number, so the results come in ascending order. The comparison is
    // between texts, so evolves_from must be written without leading zeros.
    for (const auto& [other, row] : index.AllCreatures()) {
        if (Cell(*row, "evolves_from") == std::to_string(number)) {
            next.push_back(other);
        }
    }
    return next;
}

// The creature a creature evolves from in the given games (Gold/Silver knows all of them,
// Red/Blue/Yellow only the first 151); 0 for none.
int EvolvesFrom(const TCreatureIndex& index, int number, bool goldSilver) {
    const std::string& from = Cell(index.Creature(number), "evolves_from");
    // The empty test must come first, as Number would throw. A creature that evolves from number
    // 172 gets 172 for Gold/Silver but 0 for the older games, which treat it as the first of its
    // family.
    if (from.empty() || (!goldSilver && !IsFirstGeneration(Number(from)))) {
        return 0;
    }
    return Number(from);
}

// How the creature evolves, as Red/Blue/Yellow know it.
std::string EvolutionSentence(const TCreatureIndex& index, int number) {
    std::vector<int> next = EvolvesInto(index, number);
    // Evolutions added after the first 151 are dropped before counting, so a creature whose only
    // evolution is a later one is described as having none.
    std::erase_if(next, [](int other) { return !IsFirstGeneration(other); });
    if (next.size() == 1) {
        return "It evolves into " + CreatureName(index, next[0]) + " " +
               HowText(Cell(index.Creature(next[0]), "evolution")) + ".";
    }
    if (next.size() > 1) {
        std::string names;
        for (size_t i = 0; i < next.size(); ++i) {
            // Three names read "A, B or C": nothing before the first, " or " before the last and a
            // comma before those between.
            names += (i == 0                 ? ""
                      : i + 1 == next.size() ? " or "
                                             : ", ") +
                     CreatureName(index, next[i]);
        }
        return "It can evolve into " + names + ".";
    }
    // Nothing follows it in these games, so what it comes from decides between a creature that
    // stands alone and the end of a line.
    return EvolvesFrom(index, number, false) == 0 ? "It does not evolve." : "It is the final form.";
}

std::string BestRatingSentence(const TFactRow& creature) {
    const std::pair<const char*, int> stats[] = {
        {"HP", Number(Cell(creature, "hp"))},
        {"Attack", Number(Cell(creature, "attack"))},
        {"Defence", Number(Cell(creature, "defence"))},
        {"Speed", Number(Cell(creature, "speed"))},
        {"Special", SpecialStat(Cell(creature, "special"))},
    };
    // max_element returns the first of equal values, so a tie goes to the stat listed earlier: HP
    // before Attack, and so on.
    const auto best = std::max_element(std::begin(stats), std::end(stats),
                                       [](auto a, auto b) { return a.second < b.second; });
    return std::string("Its strongest point is its ") + best->first + ".";
}

std::string DescriptionRB(const TCreatureIndex& index, int number) {
    if (!IsFirstGeneration(number)) {
        return kNotInThisGame + ".";
    }
    const TFactRow& creature = index.Creature(number);
    // The order is one of importance, since JoinSentences fills the field from the front.
    return JoinSentences(
        {"The " + Cell(creature, "category") + ", of " + TypePhrase(creature) + " type.",
         EvolutionSentence(index, number), BestRatingSentence(creature)});
}

std::string DescriptionY(const TCreatureIndex& index, int number) {
    if (!IsFirstGeneration(number)) {
        return kNotInThisGame + ".";
    }
    const TFactRow& creature = index.Creature(number);
    const int from = EvolvesFrom(index, number, false);
    // Left empty for the first of a family, and JoinSentences then skips it without leaving a
    // double space.
    const std::string origin = from == 0 ? "" : "It comes from " + CreatureName(index, from) + ".";
    return JoinSentences({CreatureName(index, number) + ", the " + Cell(creature, "category") + ".",
                          HabitatSentence(Cell(creature, "habitat")), origin,
                          BestRatingSentence(creature)});
}

// ---------------------------------------------------------------------------------------
// Locations

struct TPlaceList {
    std::string Text;
    // 'N' when the text names no place, a letter from RarityCode when a chance is known, or a
    // digit for a fixed number of creatures.
    char Rarity;
};

// Marks how a single creature is obtained. A method outside the table leaves the place name bare.
std::string FixedPlaceLabel(const TFactRow& row) {
    static const std::map<std::string, std::string> kinds = {
        {"gift", " (gift)"}, {"gift-egg", " (egg)"}, {"npc-trade", " (trade)"}};
    const auto found = kinds.find(Cell(row, "method"));
    return Cell(row, "place") + (found == kinds.end() ? "" : found->second);
}

// The places of one version, the likeliest first, then those with a fixed number of
// creatures; as many as fit into the 90 characters of the field.
TPlaceList PlacesIn(const TCreatureIndex& index, int number, const std::string& version) {
    const bool goldSilver = version == "Gold" || version == "Silver";
    // Tested before the encounters, so a later creature is reported as absent from the older games
    // and not as one to trade for.
    if (!goldSilver && !IsFirstGeneration(number)) {
        return {kNotInThisGame, 'N'};
    }
    std::vector<const TFactRow*> rows = index.EncountersIn(number, version);
    // Without a place to find it, the creature is obtained by evolving the one before it, if these
    // games know that one, and otherwise by trading.
    if (rows.empty()) {
        const int from = EvolvesFrom(index, number, goldSilver);
        if (from != 0) {
            return {"Evolve " + CreatureName(index, from), 'N'};
        }
        return {"Trade from another game", 'N'};
    }
    // An empty chance cell marks a row with a fixed number of creatures. Its -1 sorts below every
    // real chance, even 0, which puts those rows last.
    const auto chance = [](const TFactRow* row) {
        const std::string& cell = Cell(*row, "chance");
        return cell.empty() ? -1 : Number(cell);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const TFactRow* a, const TFactRow* b) { return chance(a) > chance(b); });
    int bestChance = -1;
    int fixedCount = 0;
    std::vector<std::string> labels;
    for (const TFactRow* row : rows) {
        bestChance = std::max(bestChance, chance(row));
        const bool fixed = chance(row) < 0;
        // The counts are summed over all fixed rows, including those whose label turns out to be a
        // repeat below.
        fixedCount += fixed ? Number(Cell(*row, "fixed_count")) : 0;
        const std::string label = fixed ? FixedPlaceLabel(*row) : Cell(*row, "place");
        // A place with several rows is named once, at the position of its likeliest row, because
        // the rows are already sorted.
        if (std::find(labels.begin(), labels.end(), label) == labels.end()) {
            labels.push_back(label);
        }
    }
    std::string text;
    for (const std::string& label : labels) {
        const std::string longer = text.empty() ? label : text + ", " + label;
        // A label that is too long is passed over while later, shorter ones may still be added.
        // The text can therefore lack a likelier place.
        if (Utf8ToWin1252(longer).size() <= 90) {
            text = longer;
        }
    }
    // A single row with a chance is enough for a letter; the digit is used only when all rows are
    // fixed. The sum is capped because the field holds one character: counts of 1 and 2 give '3',
    // and 12 gives '9'.
    const char rarity =
        bestChance >= 0 ? RarityCode(bestChance) : static_cast<char>('0' + std::min(fixedCount, 9));
    return {text, rarity};
}

// ---------------------------------------------------------------------------------------
// Attacks and machines

struct TLevelMove {
    int Level;
    std::string Name;
};

std::vector<TLevelMove> LevelMoves(const std::vector<std::string>& items) {
    std::vector<TLevelMove> moves;
    for (const std::string& item : items) {
        // Only the first space separates, since move names may contain spaces: "7 Leech Seed"
        // gives level 7 and "Leech Seed".
        const size_t space = item.find(' ');
        moves.push_back({Number(item.substr(0, space)), item.substr(space + 1)});
    }
    return moves;
}

// "--" stands for a game that does not teach the move by level.
std::string LevelText(int level) {
    return level < 0 ? "--" : std::to_string(level);
}

// Red/Blue and Yellow levels side by side; a move only one of them teaches gets "--" for
// the other. In order of the earlier of the two levels.
std::vector<TAttackEntry> FirstGenerationAttacks(const TCreatureIndex& index, int number) {
    struct TRow {
        std::string Name;
        int LevelRB;
        int LevelY;
    };
    std::vector<TRow> rows;
    // Red/Blue rows go in first with -1 as the Yellow level, meaning not yet matched.
    for (const TLevelMove& move : LevelMoves(index.Learnset(number, "RB", "level"))) {
        rows.push_back({move.Name, move.Level, -1});
    }
    for (const TLevelMove& move : LevelMoves(index.Learnset(number, "Y", "level"))) {
        // A Yellow level joins the first row of that name that still lacks one, so a move listed
        // twice is paired in order and not overwritten. Levels 1 and 20 in Red/Blue with 1 and 18
        // in Yellow give the rows 1/1 and 20/18.
        const auto same = std::find_if(rows.begin(), rows.end(), [&](const TRow& row) {
            return row.Name == move.Name && row.LevelY < 0;
        });
        if (same != rows.end()) {
            same->LevelY = move.Level;
        } else {
            rows.push_back({move.Name, -1, move.Level});
        }
    }
    // The -1 of a missing level must not win the minimum: for -1 and 15 the row sorts at 15.
    const auto first = [](const TRow& row) {
        return row.LevelRB < 0  ? row.LevelY
               : row.LevelY < 0 ? row.LevelRB
                                : std::min(row.LevelRB, row.LevelY);
    };
    // The sort is stable, so moves of the same level stay in list order, with the Red/Blue rows
    // ahead of those only Yellow has.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const TRow& a, const TRow& b) { return first(a) < first(b); });
    std::vector<TAttackEntry> entries;
    for (const TRow& row : rows) {
        entries.push_back({row.Name, MoveType(index, row.Name, number), LevelText(row.LevelRB),
                           LevelText(row.LevelY)});
    }
    return entries;
}

std::vector<TAttackEntry> Attacks(const TCreatureIndex& index, int number) {
    if (IsFirstGeneration(number)) {
        return FirstGenerationAttacks(index, number);
    }
    std::vector<TAttackEntry> entries;
    for (const TLevelMove& move : LevelMoves(index.Learnset(number, "GS", "level"))) {
        // The creatures after 151 are not in Yellow: the Gold/Silver level stands in the
        // first level column, and the Yellow one says the game does not teach it.
        entries.push_back({move.Name, MoveType(index, move.Name, number),
                           std::to_string(move.Level), LevelText(-1)});
    }
    return entries;
}

TMachineEntry Machine(const TCreatureIndex& index, int number, const std::string& games,
                      const std::string& machine, const std::string& prefix = "") {
    // The move depends on the games given, while its type depends on the creature's number. The
    // machine must be listed for those games, or the lookup throws.
    const std::string& move = index.MachineMove(games, machine);
    return {machine, prefix + move, MoveType(index, move, number)};
}

struct TMachines {
    std::vector<TMachineEntry> TMs, HMs, YellowTMs, YellowHMs;
};

void AddMachine(TMachineEntry entry, std::vector<TMachineEntry>& tms,
                std::vector<TMachineEntry>& hms) {
    (entry.MachineNo.View().starts_with("HM") ? hms : tms).push_back(std::move(entry));
}

// The machines of the creature's games; for the first 151 creatures, those Yellow adds in
// the Yellow lists, and those Yellow takes away there as "No " and the move.
TMachines Machines(const TCreatureIndex& index, int number) {
    TMachines machines;
    const std::string games = IsFirstGeneration(number) ? "RB" : "GS";
    const std::vector<std::string> main = index.Learnset(number, games, "machine");
    for (const std::string& machine : main) {
        AddMachine(Machine(index, number, games, machine), machines.TMs, machines.HMs);
    }
    // Creatures after 151 leave here with empty Yellow lists.
    if (!IsFirstGeneration(number)) {
        return machines;
    }
    const std::vector<std::string> yellow = index.Learnset(number, "Y", "machine");
    // set_symmetric_difference needs sorted input, which the lists from the facts need not be; the
    // sets provide that. If Red/Blue have A and B and Yellow has B and C, the result is A and C: A
    // is entered with "No " and C with its plain name.
    const std::set<std::string> mainSet(main.begin(), main.end());
    const std::set<std::string> yellowSet(yellow.begin(), yellow.end());
    std::set<std::string> changed;
    std::set_symmetric_difference(mainSet.begin(), mainSet.end(), yellowSet.begin(),
                                  yellowSet.end(), std::inserter(changed, changed.end()));
    for (const std::string& machine : changed) {
        const std::string prefix = yellowSet.contains(machine) ? "" : "No ";
        // Even a machine that Yellow takes away is looked up under "Y", so the machine table needs
        // a Yellow row for it too.
        AddMachine(Machine(index, number, "Y", machine, prefix), machines.YellowTMs,
                   machines.YellowHMs);
    }
    return machines;
}

// TMs first, in number order (the facts list HMs first).
void SortMachines(std::vector<TMachineEntry>& entries) {
    // Compares as text, so the numbers must have equally many digits for the order to be numeric.
    std::sort(entries.begin(), entries.end(), [](const TMachineEntry& a, const TMachineEntry& b) {
        return a.MachineNo.View() < b.MachineNo.View();
    });
}

// ---------------------------------------------------------------------------------------
// Evolutions

void AddFamilyFrom(const TCreatureIndex& index, int number, std::vector<int>& family) {
    // Adds the creature and then each branch to its end, which puts a member ahead of its
    // descendants. It relies on evolves_from never leading back in a circle; otherwise the
    // recursion would not end.
    family.push_back(number);
    for (int next : EvolvesInto(index, number)) {
        AddFamilyFrom(index, next, family);
    }
}

// The whole family from its first member, each member before those that evolve from it.
// A family larger than the five slots keeps the creature's own line and fills up with the
// others in order.
std::vector<TEvolutionEntry> Evolutions(const TCreatureIndex& index, int number) {
    // The creature and those it comes from, first ancestor at the front. Creatures that evolve
    // from it are not part of this line and count as others below.
    std::vector<int> ownLine = {number};
    while (!Cell(index.Creature(ownLine.front()), "evolves_from").empty()) {
        ownLine.insert(ownLine.begin(),
                       Number(Cell(index.Creature(ownLine.front()), "evolves_from")));
    }
    std::vector<int> family;
    AddFamilyFrom(index, ownLine.front(), family);
    std::vector<TEvolutionEntry> entries;
    // Places for the own line are set aside first. In a family of nine, a creature one step from
    // the start has an own line of two, so the first three others are kept and four are dropped.
    size_t othersLeft = 5 - ownLine.size();
    for (int member : family) {
        const bool own = std::find(ownLine.begin(), ownLine.end(), member) != ownLine.end();
        if (!own && othersLeft == 0) {
            continue;
        }
        othersLeft -= own ? 0 : 1;
        // The code tells how this member comes from the one before it; an empty evolution cell, as
        // for the first of a family, becomes "NA".
        entries.push_back({CreatureName(index, member),
                           EvolutionCode(Cell(index.Creature(member), "evolution"))});
    }
    return entries;
}

// ---------------------------------------------------------------------------------------

template <class Entry, size_t N>
void FillSlots(std::array<Entry, N>& slots, const std::vector<Entry>& entries, int number) {
    // Too many entries are an error and not cut off, so no attack or machine is lost unnoticed.
    // Entries go in from the front and the slots after them stay as they were, which keeps the
    // slots in use without gaps.
    if (entries.size() > N) {
        throw std::runtime_error("creature " + std::to_string(number) + ": " +
                                 std::to_string(entries.size()) + " entries for " +
                                 std::to_string(N) + " slots");
    }
    std::copy(entries.begin(), entries.end(), slots.begin());
}

// The capacities of this and the next two overloads are those of the record's slots. A change of
// the layout must be made here and in the field table of the folder check.
TAttackEntry Encoded(const TAttackEntry& e) {
    return {FieldText(e.Name, 20), FieldText(e.AttackType, 8), FieldText(e.LevelRB, 2),
            FieldText(e.LevelY, 2)};
}

TMachineEntry Encoded(const TMachineEntry& e) {
    return {FieldText(e.MachineNo, 5), FieldText(e.Name, 20), FieldText(e.AttackType, 8)};
}

TEvolutionEntry Encoded(const TEvolutionEntry& e) {
    return {FieldText(e.Name, 15), FieldText(e.Level, 2)};
}

template <class Entry>
std::vector<Entry> Encoded(std::vector<Entry> entries) {
    // Each element goes to the overload for its own entry type above.
    for (Entry& entry : entries) {
        entry = Encoded(entry);
    }
    return entries;
}

TPokemonRecord BuildRecord(const TCreatureIndex& index, int number) {
    const TFactRow& creature = index.Creature(number);
    TPokemonRecord r;
    r.Number = static_cast<uint16_t>(number);
    r.Name = FieldText(CreatureName(index, number), 15);
    r.Type1 = FieldText(Cell(creature, "type1"), 8);
    r.Type2 = FieldText(Cell(creature, "type2"), 8);
    r.DescriptionRB = FieldText(DescriptionRB(index, number), 115);
    r.DescriptionY = FieldText(DescriptionY(index, number), 115);
    // Heights are given in decimetres and weights in hectograms; both are converted to the
    // imperial units shown.
    r.Height = FieldText(HeightText(Number(Cell(creature, "height_dm"))), 7);
    r.Weight = WeightPounds(Number(Cell(creature, "weight_hg")));
    std::string* const texts[] = {&r.LocationRed, &r.LocationBlue, &r.LocationYellow,
                                  &r.LocationGold, &r.LocationSilver};
    char* const rarities[] = {&r.RarityRed, &r.RarityBlue, &r.RarityYellow, &r.RarityGold,
                              &r.RaritySilver};
    // One index walks the version names, the location fields and the rarity fields together, so
    // all three arrays must keep the same order and length.
    for (size_t v = 0; v < std::size(kVersions); ++v) {
        const TPlaceList places = PlacesIn(index, number, kVersions[v]);
        *texts[v] = FieldText(places.Text, 90);
        *rarities[v] = places.Rarity;
    }
    FillSlots(r.Attacks, Encoded(Attacks(index, number)), number);
    TMachines machines = Machines(index, number);
    // Sorted before encoding, while the lists are still vectors of entries in use. In the record's
    // arrays, the free slots would take part in the sort.
    for (auto* list : {&machines.TMs, &machines.HMs, &machines.YellowTMs, &machines.YellowHMs}) {
        SortMachines(*list);
    }
    FillSlots(r.TMs, Encoded(machines.TMs), number);
    FillSlots(r.HMs, Encoded(machines.HMs), number);
    FillSlots(r.YellowTMs, Encoded(machines.YellowTMs), number);
    FillSlots(r.YellowHMs, Encoded(machines.YellowHMs), number);
    FillSlots(r.Evolutions, Encoded(Evolutions(index, number)), number);
    r.StatHP = Rating(Number(Cell(creature, "hp")));
    r.StatAttack = Rating(Number(Cell(creature, "attack")));
    r.StatDefence = Rating(Number(Cell(creature, "defence")));
    r.StatSpeed = Rating(Number(Cell(creature, "speed")));
    r.StatSpecial = Rating(SpecialStat(Cell(creature, "special")));
    return r;
}

}  // namespace

std::string RecordName(const std::string& englishName) {
    std::string name;
    // The female and male signs have no place in Windows-1252, so they become " F" and " M":
    // "Nidoran♀" turns into "Nidoran F". Each sign is three bytes long in UTF-8, hence the two
    // extra steps of i.
    for (size_t i = 0; i < englishName.size(); ++i) {
        if (englishName.compare(i, 3, "\u2640") == 0 || englishName.compare(i, 3, "\u2642") == 0) {
            name += englishName.compare(i, 3, "\u2640") == 0 ? " F" : " M";
            i += 2;
        } else {
            name += englishName[i];
        }
    }
    // The cut to 15 is made on Windows-1252 bytes, where a character is one byte and cannot be
    // split. The result goes back to UTF-8 because callers join it with other UTF-8 text.
    return Win1252ToUtf8(Utf8ToWin1252(name).substr(0, 15));
}

std::string HeightText(int decimetres) {
    // Rounds to whole inches before splitting off the feet, so the rest never reaches 12. For 17
    // decimetres, 170 / 2.54 gives 67 inches, written 5'07".
    const long inches = std::lround(decimetres * 10 / 2.54);
    const std::string rest = std::to_string(inches % 12);
    return std::to_string(inches / 12) + "'" + (rest.size() == 1 ? "0" : "") + rest + "\"";
}

double WeightPounds(int hectograms) {
    // A pound is 4.5359237 hectograms. The factor 10 keeps one decimal: 69 hectograms are 15.21
    // pounds and give 15.2.
    return std::round(hectograms / 4.5359237 * 10) / 10;
}

uint8_t Rating(int baseStat) {
    // Adding 12 before the integer division rounds to the nearest multiple of 25: 12 gives 0, 13
    // gives 1 and 45 gives 2. From 138 on the rating stays at 6.
    return static_cast<uint8_t>(std::clamp((baseStat + 12) / 25, 0, 6));
}

// A cell with two values separated by a slash gives their mean, with halves rounded up: "65/80"
// becomes 146 / 2 = 73. A single value is taken as it is.
int SpecialStat(const std::string& cell) {
    const std::vector<std::string> parts = SplitText(cell, '/');
    if (parts.size() == 2) {
        return (Number(parts[0]) + Number(parts[1]) + 1) / 2;
    }
    return Number(cell);
}

char RarityCode(int bestChance) {
    // The limits are tested from the top and each belongs to the higher class: 40 is 'M', 39 is
    // 'C' and 4 is 'S'.
    return bestChance >= 40   ? 'M'
           : bestChance >= 20 ? 'C'
           : bestChance >= 10 ? 'F'
           : bestChance >= 5  ? 'R'
                              : 'S';
}

std::string EvolutionCode(const std::string& how) {
    static const std::map<std::string, std::string> codes = {
        {"", "NA"},
        {"item:Moon Stone", "MS"},
        {"item:Leaf Stone", "LS"},
        {"item:Fire Stone", "FS"},
        {"item:Water Stone", "WS"},
        {"item:Thunderstone", "TS"},
        {"item:Sun Stone", "SS"},
        {"trade", "TD"},
        {"happiness:day", "HD"},
        {"happiness:night", "HN"},
        {"happiness:any", "HP"},
    };
    if (how.starts_with("level:")) {
        const std::string level = how.substr(6);
        // A level below ten gets a leading zero, so "level:7" becomes "07": the folder check wants
        // exactly two characters.
        return level.size() == 1 ? "0" + level : level;
    }
    const auto found = codes.find(how);
    // A way of evolving that has no code stops the build, so a new one in the facts must be added
    // to the table first.
    if (found == codes.end()) {
        throw std::runtime_error("unknown way of evolving: " + how);
    }
    return found->second;
}

std::vector<TPokemonRecord> BuildRecords(const TSampleFacts& facts) {
    const TCreatureIndex index(facts);
    std::vector<TPokemonRecord> records;
    // The index is ordered by number, so the records come out in ascending order however the table
    // is sorted.
    for (const auto& [number, row] : index.AllCreatures()) {
        records.push_back(BuildRecord(index, number));
    }
    return records;
}
