/*
 * Pairs the rows of a marks file with the records of the data file and writes the differences into
 * it once a backup is kept. PlanImport works in memory and notes for each change the values before
 * and after. ImportPlanned then reads the data file again, writes those marks and notes to a new
 * file, reads that back to compare, and only then runs ApplyImport. A change finds its record by
 * position, so the scan must meet records in the order of the entries that were planned from.
 * Since the file may change in between, ApplyImport checks number, name and old values again
 * before it writes.
 */
#include "data/MarksImport.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <unordered_map>

#include "data/AsciiCase.h"
#include "data/FileReplacement.h"
#include "data/RegularFile.h"
#include "data/Windows1252.h"

namespace {

std::string Quoted(std::string_view win1252) {
    return "\"" + Win1252ToUtf8(win1252) + "\"";
}

// The names are compared byte for byte: a change carries the record's own spelling, not the row's.
bool IsPlanned(const TPokemonRecord& record, const TImportPlan::TChange& change) {
    return record.Number == change.Number && record.Name == change.Name;
}

// Whether the record's marks and notes are still those the plan was made from.
bool IsAsPlannedFrom(const TPokemonRecord& record, const TImportPlan::TChange& change) {
    const TCollectionEntry now = CollectionEntryOf(record);
    return now.Seen == change.SeenBefore && now.Caught == change.CaughtBefore &&
           now.Notes == change.NotesBefore;
}

// The notes with every carriage return and line feed a line feed alone.
std::string WithLineFeeds(std::string_view notes) {
    std::string lines;
    for (size_t i = 0; i < notes.size(); ++i) {
        // Drops a carriage return only right before a line feed, so a lone one stays and still
        // counts as a difference.
        if (notes.substr(i, 2) != "\r\n") {
            lines += notes[i];
        }
    }
    return lines;
}

bool SameNotes(std::string_view one, std::string_view other) {
    return one == other || WithLineFeeds(one) == WithLineFeeds(other);
}

std::string NotImported(const TImportPlan::TChange& change, std::string_view why) {
    return CreatureLabel(change.Number, change.Name) + ": " + std::string(why);
}

std::string Counted(int count, std::string_view one, std::string_view more) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : more);
}

// Stricter than SameNotes: even the line breaks of the notes must come back byte for byte.
bool SameRow(const TMarksRow& row, const TCollectionEntry& entry) {
    return row.Number == entry.Number && row.Name == entry.Name && row.Seen == entry.Seen &&
           row.Caught == entry.Caught && row.Notes == entry.Notes;
}

// A file of the folder whose name is free: no file, folder or link has it.
bool IsFreeName(const std::string& path) {
    // lstat does not follow links, so a link to nothing still counts as taken, and so does an
    // error other than ENOENT.
    struct stat info {};
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

constexpr int BackupNameAttempts = 1000;

}  // namespace

std::string CreatureLabel(uint16_t number, std::string_view win1252Name) {
    std::string digits = std::to_string(number);
    // Pads to three digits, 7 to "007", and leaves 1000 as it is; the test keeps the unsigned
    // subtraction from wrapping.
    digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
    return digits + " " + Win1252ToUtf8(win1252Name);
}

std::string ChangeText(const TImportPlan::TChange& change) {
    std::vector<std::string_view> parts;
    if (change.Seen != change.SeenBefore) {
        parts.push_back(change.Seen ? "seen" : "not seen");
    }
    if (change.Caught != change.CaughtBefore) {
        parts.push_back(change.Caught ? "caught" : "not caught");
    }
    if (change.Notes != change.NotesBefore) {
        parts.push_back(change.Notes.empty() ? "no notes" : "new notes");
    }
    std::string text = CreatureLabel(change.Number, change.Name) + ":";
    for (size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? " " : ", ") + std::string(parts[i]);
    }
    return text;
}

std::string ChangeCounts(const TImportPlan& plan) {
    return Counted(plan.SeenChanged, "seen mark", "seen marks") + ", " +
           Counted(plan.CaughtChanged, "caught mark", "caught marks") + " and " +
           Counted(plan.NotesChanged, "note", "notes");
}

// Numbers may repeat: the first row with a number goes with the first record that has it, the
// second with the second, and so on.
TImportPlan PlanImport(const std::vector<TCollectionEntry>& records,
                       const std::vector<TMarksRow>& rows) {
    // The records of each number in file order, and how many of them rows have taken.
    struct TNumbered {
        std::vector<size_t> Records;
        size_t Taken = 0;
    };
    std::unordered_map<uint16_t, TNumbered> byNumber;
    for (size_t i = 0; i < records.size(); ++i) {
        byNumber[records[i].Number].Records.push_back(i);
    }

    TImportPlan plan;
    for (const TMarksRow& row : rows) {
        const std::string line = "Line " + std::to_string(row.Line) + ": ";
        const auto found = byNumber.find(row.Number);
        if (found == byNumber.end()) {
            plan.Skipped.push_back(line + "no record numbered " + std::to_string(row.Number));
            continue;
        }
        TNumbered& numbered = found->second;
        // With two records numbered 25 and three such rows, the third row ends here.
        if (numbered.Taken == numbered.Records.size()) {
            plan.Skipped.push_back(line + "no record numbered " + std::to_string(row.Number) +
                                   " is left for this row");
            continue;
        }
        // The record is used up before the name is compared, so a row skipped for its name does
        // not shift the later rows of that number onto the wrong records.
        const size_t index = numbered.Records[numbered.Taken++];
        const TCollectionEntry& record = records[index];
        if (!SameIgnoringCase(row.Name, record.Name)) {
            plan.Skipped.push_back(line + "the name " + Quoted(row.Name) + " is not " +
                                   Quoted(record.Name) + ", the name of record " +
                                   std::to_string(row.Number));
            continue;
        }
        // Caught implies seen: a row with Seen 0 and Caught 1 marks the creature as seen too.
        const bool seen = row.Seen || row.Caught;
        const bool seenChanged = seen != record.Seen;
        const bool caughtChanged = row.Caught != record.Caught;
        const bool notesChanged = !SameNotes(row.Notes, record.Notes);
        if (!seenChanged && !caughtChanged && !notesChanged) {
            continue;
        }
        plan.SeenChanged += seenChanged ? 1 : 0;
        plan.CaughtChanged += caughtChanged ? 1 : 0;
        plan.NotesChanged += notesChanged ? 1 : 0;
        // Notes that differ just in their line breaks keep the record's bytes, so ApplyImport
        // finds them equal to NotesBefore and leaves them alone.
        plan.Changes.push_back({index, record.Number, record.Name, seen, row.Caught,
                                notesChanged ? row.Notes : record.Notes, record.Seen, record.Caught,
                                record.Notes});
    }
    // Rows come in any order, but changes are listed by record position. No two share one, as each
    // row takes a record of its own.
    std::ranges::sort(plan.Changes, {}, &TImportPlan::TChange::Record);
    return plan;
}

std::optional<TImportResult> ApplyImport(TMonsterFile& file, const TImportPlan& plan) {
    // Points into the plan, which must outlive this call; sorting the pointers spares the const
    // plan and makes its order irrelevant.
    std::vector<const TImportPlan::TChange*> changes;
    for (const TImportPlan::TChange& change : plan.Changes) {
        changes.push_back(&change);
    }
    std::ranges::sort(changes, {}, &TImportPlan::TChange::Record);
    auto next = changes.begin();
    size_t index = 0;
    TImportResult result;
    const auto notImported = [&](const TImportPlan::TChange& change, std::string_view why) {
        result.NotImported.push_back(NotImported(change, why));
    };
    const bool opened = file.Scan([&](const TPokemonRecord& scanned) {
        // Counts each scanned record, with or without a change, since this count is what Record is
        // compared with.
        const size_t at = index++;
        for (; next != changes.end() && (*next)->Record == at; ++next) {
            const TImportPlan::TChange& change = **next;
            if (!IsPlanned(scanned, change)) {
                notImported(change, "the data file holds another creature there now");
                continue;
            }
            // Set as the last step of the callback, so an early return there leaves it false and
            // the change is reported instead of counted.
            bool written = false;
            try {
                file.ChangeLastRecord([&](TPokemonRecord& record) {
                    // Another copy of the program may have changed the record since it was read.
                    if (!IsPlanned(record, change) || !IsAsPlannedFrom(record, change)) {
                        return;
                    }
                    // Assigns just the fields the plan changes; the record's other fields stay as
                    // read.
                    if (change.Seen != change.SeenBefore) {
                        record.Seen = change.Seen ? 1 : 0;
                    }
                    if (change.Caught != change.CaughtBefore) {
                        record.Caught = change.Caught ? 1 : 0;
                    }
                    if (change.Notes != change.NotesBefore) {
                        record.Notes = change.Notes;
                    }
                    written = true;
                });
            } catch (const TRecordBusy&) {
                // Gives up at the first locked record: this change and those after it are
                // reported, while earlier ones stay written and counted. next ends at the end, so
                // the loop after the scan adds nothing twice.
                for (; next != changes.end(); ++next) {
                    notImported(**next, "another copy of the program kept it locked");
                }
                return false;
            }
            if (written) {
                ++result.Written;
            } else {
                notImported(change, "changed in the data file since the import read it");
            }
        }
        return next != changes.end();
    });
    if (!opened) {
        return std::nullopt;
    }
    // What is left has a position past the last record, as when the file has become shorter since
    // the plan.
    for (; next != changes.end(); ++next) {
        notImported(**next, "the data file no longer holds it");
    }
    return result;
}

std::variant<std::vector<TMarksRow>, TMarksCsvError> ReadMarksFile(const std::string& path) {
    TRegularFile file(path);
    if (file.State() == TFileState::Missing) {
        return TMarksCsvError{0, "the file cannot be opened"};
    }
    if (!file.IsOpen()) {
        return TMarksCsvError{0, "it is not a regular file"};
    }
    const std::string tooLarge =
        "the file is larger than " + std::to_string(MarksFileLimit / (1024 * 1024)) + " MB";
    if (file.Size() > MarksFileLimit) {
        return TMarksCsvError{0, tooLarge};
    }
    std::string bytes;
    try {
        // Asks for one byte more than the size, so that getting it shows growth. The second read
        // then stops one byte past the limit, which is enough to tell that the file is too large
        // without reading on.
        bytes = file.Read(file.Size() + 1);
        if (bytes.size() > file.Size()) {  // it grew since it was opened: up to the limit
            bytes += file.Read(MarksFileLimit + 1 - bytes.size());
        }
    } catch (const std::system_error& error) {
        return TMarksCsvError{0, error.what()};
    }
    if (bytes.size() > MarksFileLimit) {
        return TMarksCsvError{0, tooLarge};
    }
    return ReadMarksCsv(bytes);
}

TMarksBackup WriteMarksBackup(const std::string& folder,
                              const std::vector<TCollectionEntry>& entries, std::time_t when) {
    std::tm local{};
    std::array<char, 32> stamp{};
    if (::localtime_r(&when, &local) == nullptr ||
        std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d %H.%M.%S", &local) == 0) {
        return {{}, "the time of the import cannot be written as a name"};
    }
    // An empty folder adds no slash, which would otherwise turn the name into one under the root.
    const std::string stem = (folder.empty() || folder.ends_with('/') ? folder : folder + "/") +
                             "Marks before import " + stamp.data();
    const std::string csv = MarksCsv(entries);
    TMarksBackup backup;
    for (int attempt = 1; attempt <= BackupNameAttempts && backup.Path.empty(); ++attempt) {
        // The first name has no number and the next ends in " (2)".
        const std::string path =
            stem + (attempt == 1 ? "" : " (" + std::to_string(attempt) + ")") + ".csv";
        if (!IsFreeName(path)) {
            continue;
        }
        TFileReplacement file(path);
        // The name can be taken between the check above and the commit; then the loop tries the
        // next one, while another failure ends the attempt.
        if (file.Open() && file.Write(csv) && file.CommitAsNew()) {
            backup.Path = path;
        } else if (!file.NameWasTaken()) {
            return {{}, file.ErrorText()};
        }
    }
    if (backup.Path.empty()) {
        return {{}, "every name for the file is taken"};
    }
    const auto read = ReadMarksFile(backup.Path);
    const auto* rows = std::get_if<std::vector<TMarksRow>>(&read);
    if (rows == nullptr || !std::ranges::equal(*rows, entries, SameRow)) {
        // Path stays set beside the failure, so the caller can still name the file that was
        // written.
        backup.Failure = "\"" + backup.Path + "\" does not read back as the marks and notes are";
    }
    return backup;
}

TImportOutcome ImportPlanned(TMonsterFile& file, const TImportPlan& plan, const std::string& folder,
                             std::time_t when) {
    // The backup holds the records as they are now, which may differ from those the plan was made
    // from.
    const std::optional<TCollection> now = ReadCollection(file);
    if (!now) {
        return {"the data file cannot be read", {}, {}};
    }
    const TMarksBackup backup = WriteMarksBackup(folder, now->Entries, when);
    if (!backup.Failure.empty()) {
        return {"the marks and notes as they are could not be kept first: " + backup.Failure,
                backup.Path,
                {}};
    }
    std::optional<TImportResult> result = ApplyImport(file, plan);
    if (!result) {
        // The backup exists by now, so its path is given even though nothing was imported.
        return {"the data file cannot be read", backup.Path, {}};
    }
    return {{}, backup.Path, std::move(*result)};
}
