#include "data/RecordStore.h"

#include <chrono>
#include <utility>

namespace {

// A file system keeps the time of a write to a clock tick of a few milliseconds: a file read
// in the tick of its last write may be written again in the same tick, and of the same size,
// without its stamp showing it. Such a reading is not trusted (as git's index does).
bool WrittenJustNow(const TFileStamp& stamp) {
    using namespace std::chrono;
    const auto written = sys_seconds(seconds(stamp.Seconds)) + nanoseconds(stamp.Nanoseconds);
    return system_clock::now() - written < milliseconds(50);
}

}  // namespace

TRecordStore::TRecordStore(std::string path, TFileCalls& calls) : File(std::move(path)) {
    File.UseFileCalls(calls);
}

void TRecordStore::Bind(std::string path) {
    File.Bind(std::move(path));
    Marks = {};
    Index.clear();
    Stamp.reset();
}

std::optional<bool> TRecordStore::ReadAll() {
    std::optional<TCollection> read = ReadCollection(File);
    if (!read) {
        return std::nullopt;
    }
    const bool changed = read->Entries != Marks.Entries;
    Marks = std::move(*read);
    Index.clear();
    for (size_t i = 0; i < Marks.Entries.size(); ++i) {
        Index[Marks.Entries[i].Number].push_back(i);
    }
    // A write during the reading gives the file a newer stamp than this: it is read again.
    Stamp = File.OpenedStamp();
    if (WrittenJustNow(*Stamp)) {
        Stamp.reset();
    }
    return changed;
}

std::vector<size_t> TRecordStore::IndexesOf(uint16_t number) const {
    const auto found = Index.find(number);
    return found == Index.end() ? std::vector<size_t>{}
                                : std::vector<size_t>(found->second.begin(), found->second.end());
}

std::optional<bool> TRecordStore::Refresh() {
    if (!File.OpenMonsterFile()) {
        return std::nullopt;
    }
    const TFileStamp now = File.OpenedStamp();
    File.CloseMonsterFile();
    if (Stamp && *Stamp == now) {
        return false;
    }
    return ReadAll();
}

std::optional<std::vector<TPokemonRecord>> TRecordStore::ReadIndexed(uint16_t number) {
    const auto found = Index.find(number);
    if (found == Index.end()) {
        return std::vector<TPokemonRecord>{};
    }
    return File.ReadRecordsAt(
        found->second, [number](const TPokemonRecord& record) { return record.Number == number; });
}

std::optional<std::vector<TPokemonRecord>> TRecordStore::RecordsOf(uint16_t number) {
    if (!Refresh()) {
        return std::nullopt;
    }
    if (std::optional<std::vector<TPokemonRecord>> records = ReadIndexed(number)) {
        return records;
    }
    // The file changed since its stamp was looked at: read it and try again.
    if (!ReadAll()) {
        return std::nullopt;
    }
    return ReadIndexed(number);
}

std::optional<int> TRecordStore::ChangeIndexed(uint16_t number, const TRecordChange& change) {
    const auto found = Index.find(number);
    if (found == Index.end()) {
        return 0;  // no record of the number: nothing to change
    }
    const std::vector<uint64_t>& indexes = found->second;
    const std::optional<TFileStamp> before = Stamp;
    const std::optional<std::vector<TPokemonRecord>> written = File.ChangeRecordsAt(
        indexes, [number](const TPokemonRecord& record) { return record.Number == number; },
        change);
    if (!written) {
        return std::nullopt;
    }
    for (size_t i = 0; i < indexes.size(); ++i) {
        ReplaceEntry(Marks, indexes[i], CollectionEntryOf((*written)[i]));
    }
    // Written over the file as read, the store holds the file as it is now; written over one
    // that another program had changed meanwhile, the rest is read again next time.
    Stamp =
        before && File.OpenedStamp() == *before ? std::optional(File.ClosedStamp()) : std::nullopt;
    return static_cast<int>(indexes.size());
}

std::optional<int> TRecordStore::Change(uint16_t number, const TRecordChange& change) {
    if (!Refresh()) {
        return std::nullopt;
    }
    if (const std::optional<int> written = ChangeIndexed(number, change)) {
        return written;
    }
    // The file changed between the look at its stamp and the change: read it and try again.
    if (!ReadAll()) {
        return std::nullopt;
    }
    return ChangeIndexed(number, change);
}

TImportOutcome TRecordStore::Import(const TImportPlan& plan, const std::string& folder,
                                    std::time_t when) {
    TImportOutcome outcome = ImportPlanned(File, plan, folder, when);
    Stamp.reset();
    Refresh();
    return outcome;
}
