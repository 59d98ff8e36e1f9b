#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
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
// Notes that differ only in how their lines break (a carriage return and a line feed, or a
// line feed alone) are the same notes.
struct TImportPlan {
    struct TChange {
        size_t Record = 0;  // the record's index in file order
        uint16_t Number = 0;
        std::string Name;
        bool Seen = false;
        bool Caught = false;
        std::string Notes;
        // The record's marks and notes when the plan was made.
        bool SeenBefore = false;  // set, or caught
        bool CaughtBefore = false;
        std::string NotesBefore;
    };
    std::vector<TChange> Changes;  // only records that change, in file order
    int SeenChanged = 0;           // records whose seen mark changes
    int CaughtChanged = 0;
    int NotesChanged = 0;
    std::vector<std::string> Skipped;  // "Line 4: no record numbered 300", in file order
};

TImportPlan PlanImport(const std::vector<TCollectionEntry>& records,
                       const std::vector<TMarksRow>& rows);

// "025 Pikachu": the creature's number of three digits at least, and its name in UTF-8.
std::string CreatureLabel(uint16_t number, std::string_view win1252Name);

// What a change does to its record: "025 Pikachu: seen, caught, new notes", or "not seen",
// "not caught".
std::string ChangeText(const TImportPlan::TChange& change);

// How much the plan changes: "2 seen marks, 1 caught mark and 1 note".
std::string ChangeCounts(const TImportPlan& plan);

// What an import wrote, and the planned changes it did not write, with why: "025 Pikachu:
// changed in the data file since the import read it".
struct TImportResult {
    int Written = 0;
    std::vector<std::string> NotImported;  // in file order
};

// Writes the plan's changes in one scan, each record under its lock as the check boxes and the
// notes' Save button change it (TMonsterFile::ChangeLastRecord), and of it only the fields the
// plan changes. A record that is no longer the one planned (another number or name), or whose
// marks or notes are no longer those the plan was made from, is left as it is now and listed
// as not imported; so is every record from one that another copy of the program keeps locked
// on, and every record the file no longer holds. Nothing when the file cannot be opened.
std::optional<TImportResult> ApplyImport(TMonsterFile& file, const TImportPlan& plan);

// The rows of the marks file at path: a regular file of at most MarksFileLimit bytes, read
// whole. A file that cannot be read is refused with line 0 and the reason.
inline constexpr size_t MarksFileLimit = 16 * 1024 * 1024;
std::variant<std::vector<TMarksRow>, TMarksCsvError> ReadMarksFile(const std::string& path);

// Keeps the marks and notes as they are before an import in a new file of the data folder,
// named after the local time: "Marks before import 2026-12-18 09.30.15.csv", or with " (2)",
// " (3)" and so on before ".csv" when that name is taken, also when it is taken by another
// import at the same moment: the file is written whole or not at all, and takes a name only
// while nothing has it. It is then read back, and kept as the backup only when it reads as
// exactly the entries' marks and notes. Gives the file's path, or the reason it could not be
// written.
struct TMarksBackup {
    std::string Path;
    std::string Failure;  // empty when written
};
TMarksBackup WriteMarksBackup(const std::string& folder,
                              const std::vector<TCollectionEntry>& entries, std::time_t when);

// An import of a planned marks file into the data file of the folder: reads the data file
// again, keeps its marks and notes as they are now in a backup (WriteMarksBackup), then
// applies the plan (ApplyImport). Nothing is changed when the data file cannot be read or the
// backup cannot be written; Failure says why.
struct TImportOutcome {
    std::string Failure;
    std::string BackupPath;
    TImportResult Result;
};
TImportOutcome ImportPlanned(TMonsterFile& file, const TImportPlan& plan, const std::string& folder,
                             std::time_t when);
