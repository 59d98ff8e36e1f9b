#pragma once

#include <QObject>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "data/RecordStore.h"

// The record store as the windows see it: every read and change of marks and notes goes
// through it, and it signals what changed, so that each window shows it without reading the
// data file again.
class TRecords : public QObject {
    Q_OBJECT
  public:
    explicit TRecords(std::string path, TFileCalls& calls = TFileCalls::System(),
                      QObject* parent = nullptr);

    // The data file itself, for what reads whole records.
    TMonsterFile& DataFile() { return Store.DataFile(); }
    const TMonsterFile& DataFile() const { return Store.DataFile(); }
    // The data file at path from now on.
    void Bind(std::string path) { Store.Bind(std::move(path)); }
    // The marks and notes as last read or changed, counted.
    const TCollection& Collection() const { return Store.Collection(); }
    std::vector<size_t> IndexesOf(uint16_t number) const { return Store.IndexesOf(number); }

    // As TRecordStore::Refresh; Reloaded when the file was read again.
    std::optional<bool> Refresh();
    // As TRecordStore::RecordsOf; Reloaded when the file had changed.
    std::optional<std::vector<TPokemonRecord>> RecordsOf(uint16_t number);
    // As TRecordStore::Change; RecordChanged when it was written.
    std::optional<int> Change(uint16_t number, const TRecordChange& change);
    // As TRecordStore::Import; Reloaded then.
    TImportOutcome Import(const TImportPlan& plan, const std::string& folder, std::time_t when);

  signals:
    // The marks or notes of the records of the number were written; marksChanged when a seen
    // or caught mark of them changed, not only notes.
    void RecordChanged(int number, bool marksChanged);
    // What the store holds changed as a whole: another window or program changed the file, or
    // an import did.
    void Reloaded();

  private:
    TRecordStore Store;
};
