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

bool IsPlanned(const TPokemonRecord& record, const TImportPlan::TChange& change) {
    return record.Number == change.Number && record.Name == change.Name;
}

// A file of the folder whose name is free: no file, folder or link has it.
bool IsFreeName(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

constexpr int BackupNameAttempts = 1000;

}  // namespace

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
        if (numbered.Taken == numbered.Records.size()) {
            plan.Skipped.push_back(line + "no record numbered " + std::to_string(row.Number) +
                                   " is left for this row");
            continue;
        }
        const size_t index = numbered.Records[numbered.Taken++];
        const TCollectionEntry& record = records[index];
        if (!SameIgnoringCase(row.Name, record.Name)) {
            plan.Skipped.push_back(line + "the name " + Quoted(row.Name) + " is not " +
                                   Quoted(record.Name) + ", the name of record " +
                                   std::to_string(row.Number));
            continue;
        }
        const bool seen = row.Seen || row.Caught;
        const bool seenChanged = seen != record.Seen;
        const bool caughtChanged = row.Caught != record.Caught;
        const bool notesChanged = row.Notes != record.Notes;
        if (!seenChanged && !caughtChanged && !notesChanged) {
            continue;
        }
        plan.SeenChanged += seenChanged ? 1 : 0;
        plan.CaughtChanged += caughtChanged ? 1 : 0;
        plan.NotesChanged += notesChanged ? 1 : 0;
        plan.Changes.push_back({index, record.Number, record.Name, seen, row.Caught, row.Notes});
    }
    std::ranges::sort(plan.Changes, {}, &TImportPlan::TChange::Record);
    return plan;
}

std::optional<int> ApplyImport(TMonsterFile& file, const TImportPlan& plan) {
    std::vector<const TImportPlan::TChange*> changes;
    for (const TImportPlan::TChange& change : plan.Changes) {
        changes.push_back(&change);
    }
    std::ranges::sort(changes, {}, &TImportPlan::TChange::Record);
    auto next = changes.begin();
    size_t index = 0;
    int written = 0;
    const bool opened = file.Scan([&](const TPokemonRecord& scanned) {
        const size_t at = index++;
        while (next != changes.end() && (*next)->Record < at) {
            ++next;  // a record planned twice is written once
        }
        if (next == changes.end()) {
            return false;
        }
        if ((*next)->Record == at && IsPlanned(scanned, **next)) {
            const TImportPlan::TChange& change = **next;
            bool changed = false;
            file.ChangeLastRecord([&](TPokemonRecord& record) {
                // Another copy of the program may have changed the record since it was read.
                if (IsPlanned(record, change)) {
                    record.Seen = change.Seen ? 1 : 0;
                    record.Caught = change.Caught ? 1 : 0;
                    record.Notes = change.Notes;
                    changed = true;
                }
            });
            written += changed ? 1 : 0;
        }
        return true;
    });
    if (!opened) {
        return std::nullopt;
    }
    return written;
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
    const std::string stem = (folder.empty() || folder.ends_with('/') ? folder : folder + "/") +
                             "Marks before import " + stamp.data();
    TMarksBackup backup;
    for (int attempt = 1; attempt <= BackupNameAttempts && backup.Path.empty(); ++attempt) {
        const std::string path =
            stem + (attempt == 1 ? "" : " (" + std::to_string(attempt) + ")") + ".csv";
        if (IsFreeName(path)) {
            backup.Path = path;
        }
    }
    if (backup.Path.empty()) {
        backup.Failure = "every name for the file is taken";
        return backup;
    }
    backup.Failure = ReplaceFileWhole(backup.Path, MarksCsv(entries));
    return backup;
}
