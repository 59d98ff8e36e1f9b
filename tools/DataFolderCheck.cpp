/*
 * Finds faults in a data folder and returns them as texts, so one run reports as many as it can
 * instead of stopping at the first. CheckDataFolder reads the two main files whole, passes the
 * bytes, the table text or the decoded records to each check, joins the problems in a fixed order,
 * and then looks for the files that every record needs. CheckDataFile works at two levels: on the
 * raw length bytes, using a table of offsets, and on the decoded fields. The functions keep no
 * state between calls apart from constant tables.
 */
#include "tools/DataFolderCheck.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "data/PokemonRecord.h"
#include "data/RecordText.h"
#include "tools/SampleFacts.h"

namespace {

// Offset is the position of the length byte within the record; the Capacity characters follow it.
// A field thus takes Capacity + 1 bytes: {2, 15} covers bytes 2 to 17, and the next text starts at
// 18.
struct TTextField {
    size_t Offset;
    size_t Capacity;
};

// Every length-prefixed text of a record, by offset.
std::vector<TTextField> TextFields() {
    std::vector<TTextField> fields = {{2, 15},    {18, 8},   {27, 8},   {36, 115},
                                      {152, 115}, {268, 7},  {284, 90}, {375, 90},
                                      {466, 90},  {557, 90}, {648, 90}, {4374, 70}};
    // Attack slots are 36 bytes each: 21 + 9 + 3 + 3. The fifteen of them end at 744 + 36 * 15 =
    // 1284, where the machine slots begin.
    for (size_t s = 0; s < 15; ++s) {
        const size_t at = 744 + 36 * s;
        fields.insert(fields.end(), {{at, 20}, {at + 21, 8}, {at + 30, 2}, {at + 33, 2}});
    }
    // The four machine lists lie one after another and share one slot layout, so a single loop
    // covers all 83 slots. They end at 1284 + 36 * 83 = 4272, the start of the evolution slots.
    for (size_t s = 0; s < 50 + 8 + 20 + 5; ++s) {
        const size_t at = 1284 + 36 * s;
        fields.insert(fields.end(), {{at, 5}, {at + 6, 20}, {at + 27, 8}});
    }
    for (size_t s = 0; s < 5; ++s) {
        const size_t at = 4272 + 19 * s;
        fields.insert(fields.end(), {{at, 15}, {at + 16, 2}});
    }
    return fields;
}

// The slots in use must come first: once one is free, no later one may be in use.
template <class Entry, size_t N, class InUse>
bool SlotsWithoutGaps(const std::array<Entry, N>& slots, InUse inUse) {
    // Once set, freeSeen stays set, so the slots used, free, used fail at the third one. A list
    // with no free slot or with no used slot passes.
    bool freeSeen = false;
    for (const Entry& slot : slots) {
        if (inUse(slot) && freeSeen) {
            return false;
        }
        freeSeen = freeSeen || !inUse(slot);
    }
    return true;
}

bool ValidType(const std::string& type) {
    static const std::set<std::string> types = {
        "Bug",    "Dragon", "Electric", "Evil",   "Fighting", "Fire", "Flying", "Ghost", "Grass",
        "Ground", "Ice",    "Normal",   "Poison", "Psychic",  "Rock", "Steel",  "Water"};
    return types.contains(type);
}

// Accepts a space, one of the listed letters or a digit from 1 to 9. The digit 0 is refused.
bool ValidRarity(char code) {
    return std::string(" NEMCFRS").find(code) != std::string::npos || (code >= '1' && code <= '9');
}

void CheckRecord(const TPokemonRecord& r, const std::string& at,
                 std::vector<std::string>& problems) {
    const auto machineInUse = [](const TMachineEntry& e) { return !e.MachineNo.empty(); };
    // The chain stops at the first list with a gap, so a record gets at most one such message,
    // which does not say which list it was.
    const bool noGaps =
        SlotsWithoutGaps(r.Attacks, [](const TAttackEntry& e) { return !e.LevelRB.empty(); }) &&
        SlotsWithoutGaps(r.TMs, machineInUse) && SlotsWithoutGaps(r.HMs, machineInUse) &&
        SlotsWithoutGaps(r.YellowTMs, machineInUse) &&
        SlotsWithoutGaps(r.YellowHMs, machineInUse) &&
        SlotsWithoutGaps(r.Evolutions, [](const TEvolutionEntry& e) { return !e.Level.empty(); });
    if (!noGaps) {
        problems.push_back(at + ": a free slot before one in use");
    }
    // An empty level marks a free slot, so only slots in use are held to the two characters.
    for (const TEvolutionEntry& e : r.Evolutions) {
        if (!e.Level.empty() && e.Level.size() != 2) {
            problems.push_back(at + ": evolution level \"" + e.Level.str() +
                               "\" not two characters");
        }
    }
    // "None" is allowed as the second type only; a first type must always be a real one.
    if (!ValidType(r.Type1) || (r.Type2 != "None" && !ValidType(r.Type2))) {
        problems.push_back(at + ": unknown type " + r.Type1 + "/" + r.Type2);
    }
    for (char code : {r.RarityRed, r.RarityBlue, r.RarityYellow, r.RarityGold, r.RaritySilver}) {
        if (!ValidRarity(code)) {
            problems.push_back(at + ": rarity code '" + std::string(1, code) + "'");
        }
    }
}

std::string ReadAll(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty string, not an error. The checks then report it:
    // an empty data file has no whole records, and an empty attack table has no separators.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<TPokemonRecord> DecodeRecords(const std::string& bytes) {
    std::vector<TPokemonRecord> records;
    // Stops before a partial record at the end, so the copy below never reads past the bytes.
    // Input shorter than one record gives an empty list.
    for (size_t start = 0; start + TPokemonRecord::Size <= bytes.size();
         start += TPokemonRecord::Size) {
        TRecordBytes raw;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), raw.size(), raw.begin());
        records.push_back(DecodeRecord(raw));
    }
    return records;
}

std::vector<std::string> CheckDataFile(const std::string& bytes) {
    std::vector<std::string> problems;
    // Zero bytes would pass the remainder test, so emptiness is tested separately. Checking goes
    // on after this problem with the whole records there are.
    if (bytes.empty() || bytes.size() % TPokemonRecord::Size != 0) {
        problems.push_back("Data.JLD: " + std::to_string(bytes.size()) +
                           " bytes, not a whole number of records");
    }
    static const std::vector<TTextField> fields = TextFields();
    const std::vector<TPokemonRecord> records = DecodeRecords(bytes);
    for (size_t k = 0; k < records.size(); ++k) {
        const std::string at = "record " + std::to_string(k + 1);
        for (const TTextField& field : fields) {
            // Looks at the stored byte itself, because the length is a property of the file's
            // bytes and not of the decoded text.
            if (records[k].Raw[field.Offset] > field.Capacity) {
                problems.push_back(at + ": length byte at offset " + std::to_string(field.Offset) +
                                   " beyond its field");
            }
        }
        CheckRecord(records[k], at, problems);
    }
    // All names are collected before any evolution is looked up, since an evolution may name a
    // record that comes later in the file.
    std::set<uint16_t> numbers;
    std::set<std::string> names;
    for (const TPokemonRecord& r : records) {
        if (!numbers.insert(r.Number).second) {
            problems.push_back("number " + std::to_string(r.Number) + " used twice");
        }
        names.insert(r.Name);
    }
    for (const TPokemonRecord& r : records) {
        for (const TEvolutionEntry& e : r.Evolutions) {
            if (!e.Level.empty() && !names.contains(e.Name)) {
                problems.push_back("number " + std::to_string(r.Number) + ": evolution \"" +
                                   e.Name.str() + "\" names no record");
            }
        }
    }
    return problems;
}

std::vector<std::string> CheckAttackTable(const std::string& text) {
    std::vector<std::string> problems;
    if (!text.ends_with("\r\n")) {
        problems.push_back("AttackData.Txt: the last line does not end with CR LF");
    }
    std::vector<std::string> lines = SplitText(text, '\n');
    // A text ending in a line feed splits into one empty part too many, which is not a line of the
    // table.
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    int separators = 0;
    size_t sectionLines = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        const std::string at = "AttackData.Txt line " + std::to_string(i + 1);
        // The carriage return is taken off before the tests below, so it neither counts towards
        // the length nor keeps a separator from being recognised.
        if (!line.ends_with('\r')) {
            problems.push_back(at + ": no CR LF");
        } else {
            line.pop_back();
        }
        // One extra line is enough to report, so the loop ends here. The separator count therefore
        // never passes four, and the test after the loop can only find too few.
        if (separators == 4) {
            problems.push_back(at + ": a line after the fourth separator");
            break;
        }
        if (line == "/-\\") {
            if (sectionLines == 0) {
                problems.push_back(at + ": an empty section");
            }
            ++separators;
            sectionLines = 0;
            continue;
        }
        ++sectionLines;
        if (line.size() > 253) {
            problems.push_back(at + ": longer than 253 characters");
        }
        if (std::count(line.begin(), line.end(), ',') > 4) {
            problems.push_back(at + ": more than five fields");
        }
        if (sectionLines > 254) {
            problems.push_back(at + ": a section of more than 254 lines");
        }
    }
    if (separators != 4) {
        problems.push_back("AttackData.Txt: " + std::to_string(separators) +
                           " separators instead of four");
    }
    return problems;
}

std::vector<std::string> CheckDataFolder(const std::string& folder, const TTextWidth& width) {
    namespace fs = std::filesystem;
    const fs::path root = folder;
    const std::string data = ReadAll(root / "Data.JLD");
    const std::string attackTable = ReadAll(root / "AttackData.Txt");
    const std::vector<TPokemonRecord> records = DecodeRecords(data);
    std::vector<std::string> problems;
    for (const std::vector<std::string>& found :
         {CheckDataFile(data), CheckAttackTable(attackTable), CheckGamesOfEachText(records),
          CheckPeriodNames(records, attackTable), CheckMapPlaces(records),
          CheckAttackPages(attackTable, width)}) {
        problems.insert(problems.end(), found.begin(), found.end());
    }
    std::vector<fs::path> files = {"Eye.bmp", "Ball.bmp", "MAILTH~1.URL", LicenceNotice};
    for (const TPokemonRecord& record : records) {
        const std::string number = PadNumber(record.Number);
        files.push_back(fs::path("Images") / (number + ".JPG"));
        files.push_back(fs::path("Sounds") / (number + ".WAV"));
    }
    // The order of the two tests matters: file_size throws for a file that does not exist, so it
    // is asked only once the file is known to be there.
    for (const fs::path& file : files) {
        if (!fs::is_regular_file(root / file) || fs::file_size(root / file) == 0) {
            problems.push_back("missing or empty: " + file.string());
        }
    }
    return problems;
}
