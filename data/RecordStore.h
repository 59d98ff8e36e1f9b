#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/Collection.h"
#include "data/MarksImport.h"
#include "data/MonsterFile.h"
#include "data/RecordChanges.h"

// The one owner of the data file under the windows: the marks and notes of every record as
// the file holds them, an index from creature number to its records, and every change of
// marks or notes, made under the record lock, read again and written once. A change reads and
// writes only the records it changes, so that it costs the same however many records the file
// holds; the whole file is read again only when another program changed it.
class TRecordStore {
  public:
    // The data file at path; its system calls go through calls, which tests replace with
    // calls that fail; they must outlive the store.
    explicit TRecordStore(std::string path, TFileCalls& calls = TFileCalls::System());

    const std::string& Path() const { return File.Path(); }
    // The data file at path from now on, not read yet.
    void Bind(std::string path);
    // The data file itself, for what reads whole records: the list, the shown creature.
    TMonsterFile& DataFile() { return File; }
    const TMonsterFile& DataFile() const { return File; }

    // Reads the marks and notes of every record again when the file is not the one last read,
    // or was written since (by another window or program), or was never read. Gives whether
    // what the store holds changed; nothing, with the marks as they were, when the file cannot
    // be opened.
    std::optional<bool> Refresh();
    // The marks and notes as last read or changed, counted; empty before the first reading.
    const TCollection& Collection() const { return Marks; }
    // The indexes in Collection().Entries of the records of the number, in file order.
    std::vector<size_t> IndexesOf(uint16_t number) const;

    // The whole records of the number, in file order, read alone when the file is as the
    // index read it; none when it has none; nothing when the file cannot be opened.
    std::optional<std::vector<TPokemonRecord>> RecordsOf(uint16_t number);

    // Changes every record of the number with change: all of them or, when one stays locked
    // elsewhere (TRecordBusy), none; each as it stands in the file then. The store's entries of
    // the number become those written. Gives how many were written; nothing, having changed
    // nothing, when the file cannot be opened.
    std::optional<int> Change(uint16_t number, const TRecordChange& change);

    // Imports the plan (ImportPlanned), then reads the file again.
    TImportOutcome Import(const TImportPlan& plan, const std::string& folder, std::time_t when);

  private:
    // Nothing when the file cannot be read, else whether what the store holds changed.
    std::optional<bool> ReadAll();
    // The records of the number as the index knows them, changed; nothing when the file is
    // no longer as the index read it.
    std::optional<int> ChangeIndexed(uint16_t number, const TRecordChange& change);
    std::optional<std::vector<TPokemonRecord>> ReadIndexed(uint16_t number);

    TMonsterFile File;
    TCollection Marks;
    std::unordered_map<uint16_t, std::vector<uint64_t>> Index;
    std::optional<TFileStamp> Stamp;  // of the file as the store holds it; none when stale
};
