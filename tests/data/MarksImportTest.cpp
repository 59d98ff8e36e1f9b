/*
 * Tests the path of a marks CSV into the data file: rows are read from the text, matched against
 * the file's records to make a plan, and the plan is then applied. The tests write small data
 * files into a temporary folder, run one or more of these steps, and compare what is on disk
 * afterwards, often byte by byte. Planning happens on entries read earlier, so several tests
 * rewrite or lock the data file between planning and applying. The rest cover the backup that can
 * undo an import, and which files are accepted for reading.
 */
#include "data/MarksImport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HeldRecordLock.h"
#include "TestDataFolder.h"

namespace fs = std::filesystem;

namespace {

// Offsets within one record, not within the file. The notes start with their length byte at 4374,
// so SeenOffset up to but not including NotesEnd, 4372 to 4444, spans the marks and the notes and
// nothing behind them.
constexpr size_t SeenOffset = 4372;
constexpr size_t NotesEnd = 4374 + 1 + 70;  // the notes' length byte and characters

const std::string Header = "Number,Name,Seen,Caught,Notes\r\n";

// The line is the row's place in the CSV. It plays no part in matching and comes back in the texts
// about skipped rows, so the cases below pick it freely.
TMarksRow Row(int line, uint16_t number, const std::string& name, bool seen, bool caught,
              const std::string& notes = "") {
    return {line, number, name, seen, caught, notes};
}

// Fills fields that an import has no business with, such as attacks, TMs and stats, so that a
// write reaching beyond marks and notes shows up as a byte difference. The marks are whole bytes
// rather than bools, which lets a test store 2 as a seen mark.
TPokemonRecord Marked(uint16_t number, const std::string& name, uint8_t seen, uint8_t caught,
                      const std::string& notes = "") {
    TPokemonRecord record = MakeCreature(number, name, "Grass", "Poison");
    record.DescriptionRB = "A seed on its back " + name;
    record.LocationRed = "Pallet Town";
    record.LocationGold = "Not in this game";
    record.RarityRed = 'R';
    record.Attacks[0] = {"Tackle", "Normal", "1", "1"};
    record.TMs[2] = {"TM03", "Swords Dance", "Normal"};
    record.StatHP = 45;
    record.Seen = seen;
    record.Caught = caught;
    record.Notes = notes;
    return record;
}

// Carries the parts of a planned change that the tests check, in a form that can be compared as a
// whole and printed by GoogleTest when a comparison fails.
struct TPlanned {
    // Zero-based position in the data file. The number below cannot stand in for it, since two
    // records may share a number.
    size_t record;
    uint16_t number;
    std::string name;
    bool seen;
    bool caught;
    std::string notes;

    friend bool operator==(const TPlanned&, const TPlanned&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TPlanned& p) {
        return out << "record " << p.record << ": " << p.number << ' ' << p.name << ' ' << p.seen
                   << p.caught << " [" << p.notes << "]";
    }
};

// Keeps the order of the plan's changes, so comparing the result with an expected list checks
// their order as well.
std::vector<TPlanned> Planned(const TImportPlan& plan) {
    std::vector<TPlanned> planned;
    for (const auto& c : plan.Changes) {
        planned.push_back({c.Record, c.Number, c.Name, c.Seen, c.Caught, c.Notes});
    }
    return planned;
}

// Opens the data file anew on each call, so the entries reflect what is on disk at that moment. An
// unreadable collection is recorded as a failure and gives an empty list; the fatal ASSERT macros
// cannot be used in a function that returns a value.
std::vector<TCollectionEntry> EntriesOf(const std::string& dataFile) {
    TMonsterFile file(dataFile);
    std::optional<TCollection> collection = ReadCollection(file);
    EXPECT_TRUE(collection) << dataFile;
    return collection ? collection->Entries : std::vector<TCollectionEntry>{};
}

// For CSV text that is expected to be well formed. A refusal fails the test with the reader's line
// and reason, and the empty result lets the caller run on without touching the wrong alternative
// of the variant.
std::vector<TMarksRow> RowsOf(const std::string& csv) {
    auto read = ReadMarksCsv(csv);
    if (const auto* error = std::get_if<TMarksCsvError>(&read)) {
        ADD_FAILURE() << "refused at line " << error->Line << ": " << error->Reason;
        return {};
    }
    return std::get<std::vector<TMarksRow>>(read);
}

// How many records an import wrote, having left none of those planned.
int WrittenWhole(const std::optional<TImportResult>& result) {
    // EXPECT does not leave the function, so the check below is still needed before the result is
    // dereferenced. The -1 can match none of the counts that callers expect.
    EXPECT_TRUE(result);
    if (!result) {
        return -1;
    }
    EXPECT_EQ(result->NotImported, std::vector<std::string>{});
    return result->Written;
}

// The record fields of the offsets at which two data files differ.
std::vector<size_t> ChangedFieldBytes(const std::string& before, const std::string& after) {
    std::vector<size_t> offsets;
    for (const size_t at : ChangedBytes(before, after)) {
        // Records lie back to back from the start of the file, so the remainder drops the record's
        // position: a difference at Size + 4372, in the second record, becomes 4372.
        offsets.push_back(at % TPokemonRecord::Size);
    }
    return offsets;
}

}  // namespace

// Works on entries in memory, without a data file. Rows are paired with records by number, each
// row taking the next record of that number that is still free, and the name is then compared
// without regard to case.
TEST(MarksImport, PlansTheChangesOfTheRowsThatMatchARecord) {
    // The trailing numbers are the record positions that the expected changes refer to. Record 25
    // appears twice and differs in marks and notes, so a row paired with the wrong one gives a
    // different change.
    const std::vector<TCollectionEntry> records = {
        MarkedEntry(1, "Bulbasaur", false, false),             // 0
        MarkedEntry(25, "Pikachu", true, false, "old"),        // 1
        MarkedEntry(25, "Pikachu", false, false),              // 2: the number again
        MarkedEntry(150, "Mewtwo", true, true, "x"),           // 3
        MarkedEntry(7, "Squirtle", false, false),              // 4
        MarkedEntry(122, "Mr. Mime", false, false),            // 5
        MarkedEntry(4, "Charmander", false, false, "a\r\nb"),  // 6
    };
    // In the case of a number given twice, the first row takes record 1, the second takes record
    // 2, and the third is skipped because none is left. A row skipped for its name uses up its
    // record too: after the Raichu row has taken record 1, the Pikachu row falls to record 2.
    const struct {
        std::string name;
        std::vector<TMarksRow> rows;
        // Listed by record position, whatever the order of the rows. A caught mark brings the seen
        // mark with it: a row with 0 and 1 for Squirtle is planned as 1 and 1, and counts once
        // under seen and once under caught.
        std::vector<TPlanned> changes;
        // Number of records whose field changes, in either direction: taking a mark off counts
        // like setting one. Notes that differ from the record's only in line breaks do not count,
        // and the change keeps the record's own "\r\n" form.
        int seen, caught, notes;
        // One text for each row that finds no free record or has a differing name. A row that
        // matches but changes nothing is not listed here.
        std::vector<std::string> skipped;
    } cases[] = {
        {"nothing to change",
         {Row(2, 1, "Bulbasaur", 0, 0), Row(3, 150, "Mewtwo", 1, 1, "x")},
         {},
         0,
         0,
         0,
         {}},
        {"a name in other letters",
         {Row(2, 1, "bULBASAUR", 1, 0)},
         {{0, 1, "Bulbasaur", 1, 0, ""}},
         1,
         0,
         0,
         {}},
        {"a name that differs",
         {Row(2, 1, "Ivysaur", 1, 0), Row(3, 122, "Mr Mime", 1, 0)},
         {},
         0,
         0,
         0,
         {"Line 2: the name \"Ivysaur\" is not \"Bulbasaur\", the name of record 1",
          "Line 3: the name \"Mr Mime\" is not \"Mr. Mime\", the name of record 122"}},
        {"a name Windows-1252 could not hold",
         {Row(4, 1, "Bulbasaur?", 1, 0)},
         {},
         0,
         0,
         0,
         {"Line 4: the name \"Bulbasaur?\" is not \"Bulbasaur\", the name of record 1"}},
        {"an unknown number",
         {Row(2, 300, "Nobody", 1, 1), Row(3, 0, "Zero", 0, 0)},
         {},
         0,
         0,
         0,
         {"Line 2: no record numbered 300", "Line 3: no record numbered 0"}},
        {"caught without seen",
         {Row(2, 7, "Squirtle", 0, 1)},
         {{4, 7, "Squirtle", 1, 1, ""}},
         1,
         1,
         0,
         {}},
        {"a number twice",
         {Row(2, 25, "Pikachu", 0, 0, "old"), Row(3, 25, "PIKACHU", 1, 1),
          Row(5, 25, "Pikachu", 1, 0)},
         {{1, 25, "Pikachu", 0, 0, "old"}, {2, 25, "Pikachu", 1, 1, ""}},
         2,
         1,
         0,
         {"Line 5: no record numbered 25 is left for this row"}},
        {"a skipped row takes its record all the same",
         {Row(2, 25, "Raichu", 1, 1), Row(3, 25, "Pikachu", 1, 0)},
         {{2, 25, "Pikachu", 1, 0, ""}},
         1,
         0,
         0,
         {"Line 2: the name \"Raichu\" is not \"Pikachu\", the name of record 25"}},
        {"notes alone",
         {Row(9, 150, "Mewtwo", 1, 1, "y\r\nz")},
         {{3, 150, "Mewtwo", 1, 1, "y\r\nz"}},
         0,
         0,
         1,
         {}},
        {"notes emptied, marks taken off",
         {Row(2, 150, "Mewtwo", 0, 0, ""), Row(3, 25, "Pikachu", 0, 0, "old")},
         {{1, 25, "Pikachu", 0, 0, "old"}, {3, 150, "Mewtwo", 0, 0, ""}},
         2,
         1,
         1,
         {}},
        {"rows in another order than the records",
         {Row(2, 7, "Squirtle", 1, 0), Row(3, 122, "Mr. Mime", 1, 0), Row(4, 1, "Bulbasaur", 1, 0)},
         {{0, 1, "Bulbasaur", 1, 0, ""},
          {4, 7, "Squirtle", 1, 0, ""},
          {5, 122, "Mr. Mime", 1, 0, ""}},
         3,
         0,
         0,
         {}},
        {"no rows", {}, {}, 0, 0, 0, {}},
        {"notes that differ only in their line breaks",
         {Row(2, 4, "Charmander", 1, 0, "a\nb"), Row(3, 150, "Mewtwo", 1, 1, "x")},
         {{6, 4, "Charmander", 1, 0, "a\r\nb"}},
         1,
         0,
         0,
         {}},
    };
    for (const auto& c : cases) {
        const TImportPlan plan = PlanImport(records, c.rows);
        EXPECT_EQ(Planned(plan), c.changes) << c.name;
        EXPECT_EQ(plan.SeenChanged, c.seen) << c.name;
        EXPECT_EQ(plan.CaughtChanged, c.caught) << c.name;
        EXPECT_EQ(plan.NotesChanged, c.notes) << c.name;
        EXPECT_EQ(plan.Skipped, c.skipped) << c.name;
    }
}

// A marks file written from one data file and brought into a fresh copy of it gives the copy
// the same marks and notes: its own marks file is the same, byte for byte.
TEST(MarksImport, ExportImportExportGivesTheSameFile) {
    // Picks contents that are easily lost on the way through CSV: line breaks, commas and quotes,
    // characters above ASCII, a repeated number, and notes that fill all 70 characters (68 letters
    // plus "\r\n"). Pikachu is caught but not seen, and Mr. Mime has 2 as its seen byte. Importing
    // marks Pikachu as seen, so the two exports can agree only if the first already shows it that
    // way.
    const std::vector<TPokemonRecord> marked = {
        Marked(1, "Bulbasaur", 1, 0, "Starter\r\nfrom Oak"),
        Marked(25, "Pikachu", 0, 1, "Caught, \"at last\""),
        Marked(25, "Pikachu", 1, 1, "the second one"),
        Marked(122, "Mr. Mime", 2, 0, "Pok\xE9mon \x80 5"),
        Marked(150, "Mewtwo", 0, 0, ""),
        Marked(7, "Squirtle", 1, 1, std::string(68, 'n') + "\r\n"),
    };
    std::vector<TPokemonRecord> fresh;
    for (const TPokemonRecord& record : marked) {
        // Same numbers and names in the same order, so the two Pikachu rows meet their own
        // counterparts. The notes differ from every marked record, which makes even Mewtwo,
        // without marks or notes, a change: hence six records written.
        fresh.push_back(Marked(record.Number, record.Name, 0, 0, "fresh notes"));
    }
    TestDataFolder before;
    before.WriteRecords(marked);
    TestDataFolder after;
    after.WriteRecords(fresh);

    const std::string exported = MarksCsv(EntriesOf(before.DataFile()));
    const TImportPlan plan = PlanImport(EntriesOf(after.DataFile()), RowsOf(exported));
    EXPECT_TRUE(plan.Skipped.empty());
    TMonsterFile file(after.DataFile());
    EXPECT_EQ(WrittenWhole(ApplyImport(file, plan)), 6);

    EXPECT_EQ(MarksCsv(EntriesOf(after.DataFile())), exported);
}

TEST(MarksImport, AMalformedMarksFileChangesNothing) {
    // Both rows are valid and would change the data file. They stand ahead of the bad line in most
    // of the files below, so a reader that handed back the rows before the error would be noticed.
    const std::string goodRows = Header + "1,Bulbasaur,1,1,new notes\r\n25,Pikachu,1,0,\r\n";
    // The faults are, in order: a mark other than 0 or 1, a quote that is never closed, a number
    // beyond the 65535 that uint16_t holds, a character the notes cannot store, 71 characters of
    // notes where 70 fit, a missing field, and a header without the notes column.
    const std::string files[] = {
        goodRows + "7,Squirtle,1,2,\r\n",
        goodRows + "7,Squirtle,1,0,\"open\r\n",
        goodRows + "70000,Squirtle,1,0,\r\n",
        goodRows + "7,Squirtle,1,0,\xE2\x98\x83\r\n",
        goodRows + "7,Squirtle,1,0," + std::string(71, 'n') + "\r\n",
        goodRows + "7,Squirtle,1,0\r\n",
        "Number,Name,Seen,Caught\r\n1,Bulbasaur,1,1\r\n",
    };
    TestDataFolder folder;
    folder.WriteRecords({Marked(1, "Bulbasaur", 0, 0, "old notes"), Marked(25, "Pikachu", 0, 0),
                         Marked(7, "Squirtle", 0, 0)});
    const std::string data = folder.ReadFile("Data.JLD");
    for (const std::string& marks : files) {
        folder.WriteFile("marks.csv", marks);
        const auto read = ReadMarksFile((folder.Path() / "marks.csv").string());
        EXPECT_TRUE(std::holds_alternative<TMarksCsvError>(read)) << marks;
        // Reached only if a file is accepted against expectation. Its rows are then really
        // applied, so that the comparison below also shows whether the data file would have
        // suffered.
        if (const auto* rows = std::get_if<std::vector<TMarksRow>>(&read)) {
            TMonsterFile file(folder.DataFile());
            ApplyImport(file, PlanImport(EntriesOf(folder.DataFile()), *rows));
        }
        EXPECT_EQ(folder.ReadFile("Data.JLD"), data) << marks;
    }
}

TEST(MarksImport, ApplyingChangesOnlyTheFlagAndNotesBytes) {
    TestDataFolder folder;
    std::vector<TPokemonRecord> records = {
        Marked(1, "Bulbasaur", 0, 0, "A long note that a shorter one replaces"),
        Marked(25, "Pikachu", 2, 0, "kept"),
        Marked(4, "Charmander", 1, 1),
    };
    folder.WriteRecords(records);
    // Bytes the codec reads but never writes: a type's length byte past its capacity, and
    // the padding behind the notes.
    std::string data = folder.ReadFile("Data.JLD");
    // This byte is in the second record and the next one is the last of the first record. The
    // import changes both records, so encoding either of them afresh as a whole would lose the odd
    // value.
    data[TPokemonRecord::Size + 27] = '\xFF';
    data[TPokemonRecord::Size - 1] = '\x5A';
    folder.WriteFile("Data.JLD", data);

    const TImportPlan plan = PlanImport(
        EntriesOf(folder.DataFile()),
        RowsOf(Header + "1,Bulbasaur,1,0,Short\r\n25,Pikachu,0,1,kept\r\n4,Charmander,0,0,\r\n"));
    ASSERT_EQ(plan.Changes.size(), 3u);
    TMonsterFile file(folder.DataFile());
    EXPECT_EQ(WrittenWhole(ApplyImport(file, plan)), 3);

    const std::string after = folder.ReadFile("Data.JLD");
    ASSERT_EQ(after.size(), data.size());
    // Covers the three records at once, as the offsets are relative to the record. Replacing the
    // long note with "Short" must stay within the notes' own bytes.
    for (const size_t at : ChangedFieldBytes(data, after)) {
        EXPECT_GE(at, SeenOffset);
        EXPECT_LT(at, NotesEnd);
    }
    const std::vector<TPokemonRecord> read = folder.ReadRecords();
    // Pikachu's row says 0 for seen and 1 for caught, yet both are expected as 1, because caught
    // implies seen. The seen byte of 2 must also read as 1 afterwards.
    const struct {
        uint8_t seen, caught;
        std::string notes;
    } expected[] = {{1, 0, "Short"}, {1, 1, "kept"}, {0, 0, ""}};
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].Seen, expected[i].seen) << i;
        EXPECT_EQ(read[i].Caught, expected[i].caught) << i;
        EXPECT_EQ(read[i].Notes, expected[i].notes) << i;
    }
    EXPECT_EQ(after[TPokemonRecord::Size + 27], '\xFF');
    EXPECT_EQ(after[TPokemonRecord::Size - 1], '\x5A');
}

TEST(MarksImport, ARecordChangedSinceThePlanIsLeftAlone) {
    TestDataFolder folder;
    folder.WriteRecords(
        {Marked(1, "Bulbasaur", 0, 0), Marked(25, "Pikachu", 0, 0), Marked(7, "Squirtle", 0, 0)});
    // The plan remembers positions, numbers and names from this moment. Applying it has to compare
    // them with the file again, since the records may have been replaced in between.
    const TImportPlan plan =
        PlanImport(EntriesOf(folder.DataFile()),
                   RowsOf(Header + "1,Bulbasaur,1,0,\r\n25,Pikachu,1,0,\r\n7,Squirtle,1,0,\r\n"));
    ASSERT_EQ(plan.Changes.size(), 3u);
    // Meanwhile the file was replaced: another name, another number.
    folder.WriteRecords(
        {Marked(1, "Bulbasaur", 0, 0), Marked(25, "Raichu", 0, 0), Marked(8, "Squirtle", 0, 0)});
    const std::string data = folder.ReadFile("Data.JLD");

    TMonsterFile file(folder.DataFile());
    const std::optional<TImportResult> result = ApplyImport(file, plan);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Written, 1);
    // The texts name the creature that was planned, not the one found there now, with the number
    // padded to three digits.
    EXPECT_EQ(
        result->NotImported,
        (std::vector<std::string>{"025 Pikachu: the data file holds another creature there now",
                                  "007 Squirtle: the data file holds another creature there now"}));

    const std::string after = folder.ReadFile("Data.JLD");
    for (const size_t at : ChangedBytes(data, after)) {
        EXPECT_LT(at, TPokemonRecord::Size) << "only the first record changes";
    }
    EXPECT_EQ(folder.ReadRecords()[0].Seen, 1);
}

TEST(MarksImport, ARecordLockedElsewhereStopsTheImport) {
    TestDataFolder folder;
    folder.WriteRecords(
        {Marked(1, "Bulbasaur", 0, 0), Marked(25, "Pikachu", 0, 0), Marked(7, "Squirtle", 0, 0)});
    const TImportPlan plan =
        PlanImport(EntriesOf(folder.DataFile()),
                   RowsOf(Header + "1,Bulbasaur,1,0,\r\n25,Pikachu,1,0,\r\n7,Squirtle,1,0,\r\n"));
    // Positions count from 0, so this holds the second record, Pikachu. The lock has to last until
    // the import has run, which the object's scope sees to.
    HeldRecordLock other(folder.DataFile(), 1);
    // Without the lock the import would write all three records, and the checks below would fail
    // for a misleading reason.
    ASSERT_TRUE(other.IsHeld());
    TMonsterFile file(folder.DataFile());
    // Replaces the pause between attempts with one that returns at once, so the test does not
    // spend real time waiting for a lock that will not be released.
    file.UseLockWait([](std::chrono::milliseconds) {});

    const std::optional<TImportResult> result = ApplyImport(file, plan);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->Written, 1);
    // Squirtle is not locked itself, but it comes after the locked record. The import gives up
    // there and lists the remaining changes with the same reason, while Bulbasaur, written before,
    // stays written.
    EXPECT_EQ(
        result->NotImported,
        (std::vector<std::string>{"025 Pikachu: another copy of the program kept it locked",
                                  "007 Squirtle: another copy of the program kept it locked"}));
    const std::vector<TPokemonRecord> read = folder.ReadRecords();
    EXPECT_EQ(read[0].Seen, 1);
    EXPECT_EQ(read[1].Seen, 0);
    EXPECT_EQ(read[2].Seen, 0);
}

// Marks and notes that the window saved while the import was planned, or waited for a lock, are
// kept: a record no longer as the plan read it is left whole and listed; of the others only the
// fields the plan changes are written.
TEST(MarksImport, ChangesMadeMeanwhileAreKept) {
    TestDataFolder folder;
    folder.WriteRecords({Marked(1, "Bulbasaur", 0, 0, "old"), Marked(25, "Pikachu", 0, 0, "old"),
                         Marked(7, "Squirtle", 0, 0, "kept")});
    // Bulbasaur and Squirtle get a seen mark and Pikachu new notes, so each planned change
    // concerns one field and the notes count is 1.
    const TImportPlan plan = PlanImport(
        EntriesOf(folder.DataFile()),
        RowsOf(Header + "1,Bulbasaur,1,0,old\r\n25,Pikachu,0,0,new\r\n7,Squirtle,1,0,kept\r\n"));
    ASSERT_EQ(plan.NotesChanged, 1);
    // Meanwhile the window saved notes of Bulbasaur and ticked Pikachu caught.
    folder.WriteRecords({Marked(1, "Bulbasaur", 0, 0, "typed meanwhile"),
                         Marked(25, "Pikachu", 1, 1, "old"), Marked(7, "Squirtle", 0, 0, "kept")});
    const std::string data = folder.ReadFile("Data.JLD");

    TMonsterFile file(folder.DataFile());
    const std::optional<TImportResult> result = ApplyImport(file, plan);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->Written, 1);
    EXPECT_EQ(result->NotImported,
              (std::vector<std::string>{
                  "001 Bulbasaur: changed in the data file since the import read it",
                  "025 Pikachu: changed in the data file since the import read it"}));
    const std::string after = folder.ReadFile("Data.JLD");
    // Exactly one byte may differ, the seen mark of the third record.
    EXPECT_EQ(ChangedBytes(data, after),
              std::vector<size_t>{2 * TPokemonRecord::Size + SeenOffset});
}

// Notes whose line breaks are line feeds alone, as a data file made elsewhere holds them: the
// import's backup reads back as they are, and importing it undoes the import: every record
// reads as it did.
TEST(MarksImport, TheBackupUndoesTheImport) {
    TestDataFolder folder;
    // Besides the bare line feeds, a note that starts with an equals sign is included.
    // Spreadsheets take such text for a formula, and it too must come back from the backup
    // unaltered.
    folder.WriteRecords({Marked(1, "Bulbasaur", 1, 0, "one\ntwo\nthree"),
                         Marked(25, "Pikachu", 0, 0, "=1+1"), Marked(7, "Squirtle", 1, 1)});
    const std::string before = MarksCsv(EntriesOf(folder.DataFile()));
    TMonsterFile file(folder.DataFile());
    const TImportPlan plan = PlanImport(
        EntriesOf(folder.DataFile()),
        RowsOf(Header + "1,Bulbasaur,0,0,\r\n25,Pikachu,1,1,new\r\n7,Squirtle,0,0,x\r\n"));

    const TImportOutcome outcome = ImportPlanned(file, plan, folder.Path().string(), 0);

    ASSERT_EQ(outcome.Failure, "");
    EXPECT_EQ(outcome.Result.Written, 3);
    // Shows that the import had an effect; otherwise the comparison at the end would hold without
    // any undoing.
    EXPECT_NE(MarksCsv(EntriesOf(folder.DataFile())), before);
    const auto backup = ReadMarksFile(outcome.BackupPath);
    ASSERT_TRUE(std::holds_alternative<std::vector<TMarksRow>>(backup));
    // The plan is made against the file as the import left it, because applying refuses records
    // that differ from what the plan read. All three records differ from the backup, hence three
    // written.
    const TImportPlan undo =
        PlanImport(EntriesOf(folder.DataFile()), std::get<std::vector<TMarksRow>>(backup));
    EXPECT_EQ(WrittenWhole(ApplyImport(file, undo)), 3);
    EXPECT_EQ(MarksCsv(EntriesOf(folder.DataFile())), before);
}

// A backup that would not bring back the marks and notes as they are refuses the import; the
// data file cannot hold such notes, so the entries are made by hand here.
TEST(MarksImport, ABackupThatDoesNotReadBackIsRefused) {
    TestDataFolder folder;
    // Notes of 71 characters are one more than the marks reader accepts, so the file written here
    // cannot be read again. The 0 is the time used for the backup's name and has no bearing on the
    // result.
    const TMarksBackup backup =
        WriteMarksBackup(folder.Path().string(),
                         {MarkedEntry(1, "Bulbasaur", true, false, std::string(71, 'n'))}, 0);
    EXPECT_NE(backup.Failure.find("does not read back as the marks and notes are"),
              std::string::npos)
        << backup.Failure;
}

// The plan holds a real change, so the missing result comes from the absent data file and not from
// having nothing to do. Trying to apply it must not create the file either.
TEST(MarksImport, NothingIsAppliedWithoutADataFile) {
    TestDataFolder folder;
    TMonsterFile file(folder.DataFile());
    EXPECT_EQ(ApplyImport(file, PlanImport({MarkedEntry(1, "Bulbasaur", false, false)},
                                           {Row(2, 1, "Bulbasaur", true, false)})),
              std::nullopt);
    EXPECT_FALSE(fs::exists(folder.DataFile()));
}

TEST(MarksImport, ReadsOnlyARegularFileOfBoundedSize) {
    TestDataFolder folder;
    folder.WriteFile("marks.csv", Header + "1,Bulbasaur,1,0,\r\n");
    fs::create_directory(folder.Path() / "folder.csv");
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe.csv").c_str(), 0600), 0);
    // The target is relative to the folder of the link. Links are followed, so what counts is
    // whether the target is a regular file.
    fs::create_symlink("marks.csv", folder.Path() / "link.csv");
    {
        // The temporary streams create empty files and close them at once; resize_file needs an
        // existing file.
        std::ofstream((folder.Path() / "large.csv").string());
        std::ofstream((folder.Path() / "limit.csv").string());
    }
    // One file is a single byte over the limit and the other exactly at it. Growing a file fills
    // it with zero bytes, so the second passes the size check and is refused only for its first
    // line, which shows that the limit itself is still allowed.
    fs::resize_file(folder.Path() / "large.csv", MarksFileLimit + 1);
    fs::resize_file(folder.Path() / "limit.csv", MarksFileLimit);
    const struct {
        std::string file;
        int line;  // 0 for a file that is not read, -1 for one that is read whole
        std::string reason;
    } cases[] = {
        {"marks.csv", -1, ""},
        {"link.csv", -1, ""},
        {"missing.csv", 0, "the file cannot be opened"},
        {"folder.csv", 0, "it is not a regular file"},
        {"pipe.csv", 0, "it is not a regular file"},  // never waits for a writer
        {"large.csv", 0, "the file is larger than 16 MB"},
        {"limit.csv", 1, "the first line must be Number,Name,Seen,Caught,Notes"},
    };
    for (const auto& c : cases) {
        const auto read = ReadMarksFile((folder.Path() / c.file).string());
        if (c.line < 0) {
            ASSERT_TRUE(std::holds_alternative<std::vector<TMarksRow>>(read)) << c.file;
            EXPECT_EQ(std::get<std::vector<TMarksRow>>(read).size(), 1u) << c.file;
            continue;
        }
        const auto* error = std::get_if<TMarksCsvError>(&read);
        ASSERT_NE(error, nullptr) << c.file;
        EXPECT_EQ(error->Line, c.line) << c.file;
        EXPECT_EQ(error->Reason, c.reason) << c.file;
    }
}

TEST(MarksImport, TheBackupTakesAFreeNameAfterTheTime) {
    TestDataFolder folder;
    // The fields are local time and are turned into a time_t by mktime, so the expected name holds
    // in whatever time zone the test runs. tm_mon counts from 0, which makes 11 December, and the
    // -1 leaves it to mktime whether daylight saving applies.
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 18;
    local.tm_hour = 9;
    local.tm_min = 30;
    local.tm_sec = 15;
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    const std::vector<TCollectionEntry> entries = {
        MarkedEntry(1, "Bulbasaur", true, false, "note")};
    const std::string stem = "Marks before import 2026-12-18 09.30.15";
    // A link of the next name, even one that leads nowhere, is no free name.
    fs::create_symlink("nowhere", folder.Path() / (stem + " (3).csv"));

    // Every round leaves its file behind, which pushes the next one to a higher number. The third
    // round finds (3) taken by the link and goes on to (4).
    for (const std::string& name : {stem + ".csv", stem + " (2).csv", stem + " (4).csv"}) {
        const TMarksBackup backup = WriteMarksBackup(folder.Path().string(), entries, when);
        EXPECT_EQ(backup.Failure, "");
        EXPECT_EQ(backup.Path, (folder.Path() / name).string());
        EXPECT_EQ(folder.ReadFile(name), MarksCsv(entries));
    }
    // exists follows the link, so this shows that no backup was written through it to its target,
    // while the next check shows that the link itself was not replaced.
    EXPECT_FALSE(fs::exists(folder.Path() / (stem + " (3).csv")));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / (stem + " (3).csv")));
}

// The target folder does not exist. The backup has to report a failure, and the listing shows that
// it neither created that folder nor left a partial file beside it.
TEST(MarksImport, ABackupThatCannotBeWrittenSaysWhy) {
    TestDataFolder folder;
    const TMarksBackup backup = WriteMarksBackup((folder.Path() / "missing").string(),
                                                 {MarkedEntry(1, "Bulbasaur", true, false)}, 0);
    EXPECT_NE(backup.Failure, "");
    EXPECT_EQ(EntryNames(folder.Path()), std::vector<std::string>{});
}
