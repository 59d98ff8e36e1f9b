#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/Collection.h"
#include "data/MarksCsv.h"
#include "data/MonsterFile.h"

// Bringing the marks and notes of a marks file into the data file.

// What a marks file changes in the data file. Rows are matched with records by number: the
// first row of a number with the first record of that number, the next with the next (a data
// file may hold a number twice). A row whose number has no record left, or whose name differs
// from the record's (letters a to z in any case), is skipped. Caught without Seen marks both.
struct TImportPlan {
    struct TChange {
        size_t Record = 0;  // the record's index in file order
        uint16_t Number = 0;
        std::string Name;
        bool Seen = false;
        bool Caught = false;
        std::string Notes;
    };
    std::vector<TChange> Changes;  // only records that change, in file order
    int SeenChanged = 0;           // records whose seen mark changes
    int CaughtChanged = 0;
    int NotesChanged = 0;
    std::vector<std::string> Skipped;  // "Line 4: no record numbered 300", in file order
};

TImportPlan PlanImport(const std::vector<TCollectionEntry>& records,
                       const std::vector<TMarksRow>& rows);

// Writes the plan's changes in one scan, each record under its lock as the check boxes and the
// notes' Save button change it (TMonsterFile::ChangeLastRecord): only its flags and notes.
// A record whose number or name is no longer the planned one is left alone. Gives how many
// records were written; false, having changed nothing, when the file cannot be opened. A
// record locked elsewhere throws TRecordBusy and the rest stay unwritten.
std::optional<int> ApplyImport(TMonsterFile& file, const TImportPlan& plan);

// The rows of the marks file at path: a regular file of at most MarksFileLimit bytes, read
// whole. A file that cannot be read is refused with line 0 and the reason.
inline constexpr size_t MarksFileLimit = 16 * 1024 * 1024;
std::variant<std::vector<TMarksRow>, TMarksCsvError> ReadMarksFile(const std::string& path);

// Keeps the marks and notes as they are before an import in a new file of the data folder,
// named after the local time: "Marks before import 2026-12-18 09.30.15.csv", or with " (2)",
// " (3)" and so on before ".csv" when that name is taken. Written whole or not at all
// (ReplaceFileWhole). Gives the file's path, or the reason it could not be written.
struct TMarksBackup {
    std::string Path;
    std::string Failure;  // empty when written
};
TMarksBackup WriteMarksBackup(const std::string& folder, const std::vector<TCollectionEntry>& entries,
                              std::time_t when);
