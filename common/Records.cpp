/*
 * Wraps the record store and turns the results of its calls into signals. Reads and changes by
 * number refresh the store first, so a Reloaded may come before a RecordChanged. An empty result
 * from the refresh ends either call at once.
 */
#include "common/Records.h"

#include <utility>
#include <vector>

TRecords::TRecords(std::string path, TFileCalls& calls, QObject* parent)
    : QObject(parent), Store(std::move(path), calls) {}

std::optional<bool> TRecords::Refresh() {
    const std::optional<bool> read = Store.Refresh();
    if (read.value_or(false)) {
        emit Reloaded();
    }
    return read;
}

std::optional<std::vector<TPokemonRecord>> TRecords::RecordsOf(uint16_t number) {
    if (!Refresh()) {
        return std::nullopt;
    }
    return Store.RecordsOf(number);
}

std::optional<int> TRecords::Change(uint16_t number, const TRecordChange& change) {
    const std::optional<bool> read = Refresh();
    if (!read) {
        return std::nullopt;
    }
    // The indexes are looked up anew on each call, so the same lambda serves before and after the
    // change.
    const auto marksOf = [this, number] {
        std::vector<std::pair<bool, bool>> marks;
        for (const size_t index : Store.IndexesOf(number)) {
            const TCollectionEntry& entry = Store.Collection().Entries[index];
            marks.emplace_back(entry.Seen, entry.Caught);
        }
        return marks;
    };
    // Taken after the refresh, so marks altered by another program don't count as part of this
    // change.
    const auto before = marksOf();
    const std::optional<int> written = Store.Change(number, change);
    if (written.value_or(0) > 0) {
        emit RecordChanged(number, marksOf() != before);
    }
    return written;
}

TImportOutcome TRecords::Import(const TImportPlan& plan, const std::string& folder,
                                std::time_t when) {
    TImportOutcome outcome = Store.Import(plan, folder, when);
    emit Reloaded();
    return outcome;
}
