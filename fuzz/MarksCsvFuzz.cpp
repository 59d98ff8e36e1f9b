// The marks file: any bytes are read as a marks file, and taken as records to export. A file
// that is refused names a line of it. The rows of a file that is read hold what a record can keep,
// and they make a file that reads back as the same rows, which is then written again byte for byte.
// Brought into the records they came from, the rows change nothing and none is skipped.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "data/MarksCsv.h"
#include "data/MarksImport.h"
#include "data/RecordChanges.h"
#include "fuzz/FuzzCheck.h"

namespace {

std::vector<TCollectionEntry> EntriesOf(const std::vector<TMarksRow>& rows) {
    std::vector<TCollectionEntry> entries;
    for (const TMarksRow& row : rows) {
        TCollectionEntry entry;
        entry.Number = row.Number;
        entry.Name = row.Name;
        entry.Seen = row.Seen || row.Caught;
        entry.Caught = row.Caught;
        entry.Notes = row.Notes;
        entries.push_back(entry);
    }
    return entries;
}

void CheckRow(const TMarksRow& row, int previousLine) {
    Require(row.Line > previousLine, "rows are read in file order, each from a later line");
    Require(row.Notes.size() <= static_cast<size_t>(NotesFieldLength),
            "notes hold what the record holds");
}

// Records whose names and notes hold any bytes, taken from the input: for each a flags byte,
// then a name and notes, each a length byte and that many bytes (at most what a record holds).
std::vector<TCollectionEntry> RecordsOf(std::string_view bytes) {
    std::vector<TCollectionEntry> entries;
    size_t at = 0;
    const auto take = [&](size_t most) {
        const size_t length =
            at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) % (most + 1) : 0;
        const std::string_view text = bytes.substr(std::min(at, bytes.size()), length);
        at += text.size();
        return std::string(text);
    };
    while (at < bytes.size()) {
        TCollectionEntry entry;
        const auto flags = static_cast<unsigned char>(bytes[at++]);
        entry.Number = static_cast<uint16_t>(entries.size());
        entry.Caught = (flags & 2) != 0;
        entry.Seen = (flags & 1) != 0 || entry.Caught;
        entry.Name = take(20);
        entry.Notes = take(NotesFieldLength);
        entries.push_back(entry);
    }
    return entries;
}

// Whatever records hold, line feeds alone, carriage returns alone and formula characters
// included, their export reads back as the same rows.
void CheckEveryExportReadsBack(std::string_view bytes) {
    const std::vector<TCollectionEntry> entries = RecordsOf(bytes);
    const auto read = ReadMarksCsv(MarksCsv(entries));
    const auto* rows = std::get_if<std::vector<TMarksRow>>(&read);
    Require(rows != nullptr, "every export is read");
    Require(rows->size() == entries.size(), "an export has a row per record");
    for (size_t i = 0; i < entries.size(); ++i) {
        const TMarksRow& row = (*rows)[i];
        Require(row.Number == entries[i].Number && row.Name == entries[i].Name &&
                    row.Seen == entries[i].Seen && row.Caught == entries[i].Caught &&
                    row.Notes == entries[i].Notes,
                "an exported record reads back as it is");
    }
}

void CheckRowsReadBack(const std::vector<TMarksRow>& rows) {
    const std::vector<TCollectionEntry> entries = EntriesOf(rows);
    const std::string written = MarksCsv(entries);
    const auto again = ReadMarksCsv(written);
    const auto* readBack = std::get_if<std::vector<TMarksRow>>(&again);
    Require(readBack != nullptr, "a written marks file is read");
    Require(readBack->size() == rows.size(), "a written marks file has a row per entry");
    for (size_t i = 0; i < rows.size(); ++i) {
        const TMarksRow& a = rows[i];
        const TMarksRow& b = (*readBack)[i];
        Require(a.Number == b.Number && a.Name == b.Name && (a.Seen || a.Caught) == b.Seen &&
                    a.Caught == b.Caught && a.Notes == b.Notes,
                "a row reads back as it was written, caught marked seen");
    }
    Require(MarksCsv(EntriesOf(*readBack)) == written, "a marks file read back writes the same");

    const TImportPlan plan = PlanImport(entries, rows);
    Require(plan.Changes.empty() && plan.Skipped.empty(),
            "rows brought into their own records change nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = AsText(data, size);
    CheckEveryExportReadsBack(bytes);
    const auto read = ReadMarksCsv(bytes);
    if (const auto* error = std::get_if<TMarksCsvError>(&read)) {
        const auto lines = 1 + std::ranges::count(bytes, '\n');
        Require(error->Line >= 1 && error->Line <= lines, "a refusal names a line of the file");
        Require(!error->Reason.empty(), "a refusal says why");
        return 0;
    }
    const auto& rows = std::get<std::vector<TMarksRow>>(read);
    int previousLine = 1;  // the header's
    for (const TMarksRow& row : rows) {
        CheckRow(row, previousLine);
        previousLine = row.Line;
    }
    CheckRowsReadBack(rows);
    return 0;
}
