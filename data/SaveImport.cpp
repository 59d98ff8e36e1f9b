/*
 * Compares a save's flags with the collection records and gives a plan of the marks to raise, plus
 * texts that describe the save. The records and the save are only read; the plan carries the
 * changes to the caller. Position 0 of a flag vector stands for creature 1, so numbers shift by
 * one wherever flags and records meet.
 */
#include "data/SaveImport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_set>

std::vector<bool> SeenOrOwned(const TGameSave& save) {
    // The result has the length of Seen; owned flags beyond it are dropped.
    std::vector<bool> seen = save.Seen;
    for (size_t i = 0; i < seen.size() && i < save.Owned.size(); ++i) {
        seen[i] = seen[i] || save.Owned[i];
    }
    return seen;
}

TImportPlan PlanSaveImport(const std::vector<TCollectionEntry>& records, const TGameSave& save) {
    const std::vector<bool> seen = SeenOrOwned(save);
    TImportPlan plan;
    std::unordered_set<uint16_t> numbered;
    for (size_t index = 0; index < records.size(); ++index) {
        const TCollectionEntry& record = records[index];
        // Noted before either skip below, so a record that needs no change still keeps its
        // creature out of Skipped.
        numbered.insert(record.Number);
        if (record.Number < 1 || record.Number > seen.size()) {
            continue;
        }
        const size_t flag = record.Number - 1u;
        const bool nowSeen = record.Seen || seen[flag];
        const bool nowCaught = record.Caught || save.Owned[flag];
        if (nowSeen == record.Seen && nowCaught == record.Caught) {
            continue;
        }
        plan.SeenChanged += nowSeen != record.Seen ? 1 : 0;
        plan.CaughtChanged += nowCaught != record.Caught ? 1 : 0;
        // The new marks come first and the old ones last; the notes stand in both places
        // unchanged.
        plan.Changes.push_back({index, record.Number, record.Name, nowSeen, nowCaught, record.Notes,
                                record.Seen, record.Caught, record.Notes});
    }
    for (size_t flag = 0; flag < seen.size(); ++flag) {
        const auto number = static_cast<uint16_t>(flag + 1);
        if (seen[flag] && !numbered.contains(number)) {
            plan.Skipped.push_back("creature " + std::to_string(number) +
                                   " of the save: the data file has no record numbered " +
                                   std::to_string(number));
        }
    }
    return plan;
}

std::string SaveSummary(const TGameSave& save) {
    std::array<char, 8> id{};
    std::snprintf(id.data(), id.size(), "%05u", static_cast<unsigned>(save.TrainerId));
    const auto count = [](const std::vector<bool>& flags) {
        return std::to_string(std::ranges::count(flags, true));
    };
    return "Save of " + save.Trainer + " (ID " + id.data() + "), " + GameName(save.Game) + ", " +
           (save.Copy == TSaveCopy::Main ? "main copy" : "backup copy (the main copy is damaged)") +
           ": " + count(SeenOrOwned(save)) + " seen, " + count(save.Owned) + " caught";
}

std::string FlaggedNumbers(const std::vector<bool>& flags) {
    std::string text;
    for (size_t first = 0; first < flags.size(); ++first) {
        if (!flags[first]) {
            continue;
        }
        size_t last = first;
        while (last + 1 < flags.size() && flags[last + 1]) {
            ++last;
        }
        text += (text.empty() ? "" : ", ") + std::to_string(first + 1);
        if (last > first) {
            text += "-" + std::to_string(last + 1);
        }
        // The loop then steps past the run's end, so flags at positions 0 to 2 give a single "1-3"
        // and the search goes on at position 3.
        first = last;
    }
    return text.empty() ? "none" : text;
}
