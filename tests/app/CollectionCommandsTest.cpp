/*
 * Runs the built program on test data folders and checks the exit code, both output streams and
 * the files left behind. A case writes records and input files into a TestDataFolder, starts one
 * or more commands through ProgramRun and reads the folder back, as records or as raw bytes. The
 * expected numbers rest on the shared sets CollectionRecords and UnmarkedCollectionRecords, so a
 * change to those shifts the tables, summaries and lists expected here.
 */
#include <QFile>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "CollectionRecords.h"
#include "HeldRecordLock.h"
#include "TestDataFolder.h"
#include "TestSave.h"
#include "tests/app/ProgramRun.h"
#include "tests/print/PdfPages.h"

namespace {

// Turns a path into an argument for ProgramRun. fromStdString reads the bytes as UTF-8, so this
// suits only paths that are valid UTF-8.
QString Path(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

// The collection's commands, run as a user starts them from a console.
class CollectionCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void progressCountsEachGameAndAll() {
        TestDataFolder folder;
        folder.WriteRecords(CollectionRecords());
        ProgramRun program(folder.Path());
        // The data folder is fixed when the ProgramRun is made; WithoutDisplay has to be set
        // before Run to have an effect on it.
        program.WithoutDisplay = true;
        QVERIFY2(program.Run(QStringList{"--progress"}), "the program did not end");
        QCOMPARE(program.ExitCode, 0);
        QCOMPARE(program.Errors, QString());
        // The last row is no sum of the others, since a creature found in several games counts
        // once: the games hold 3, 4, 0, 1 and 0 creatures, 8 together, yet only 5 different ones.
        // In the same way the 2 seen in Red and the 2 seen in Blue are the same two.
        QCOMPARE(program.Output, QStringLiteral("Game      Seen  Caught  In game\n"
                                                "Red          2       1        3\n"
                                                "Blue         2       1        4\n"
                                                "Yellow       0       0        0\n"
                                                "Gold         0       0        1\n"
                                                "Silver       0       0        0\n"
                                                "All          2       1        5\n"));
    }

    // Exported, brought into a data file without marks, and exported again: the same file.
    void marksTravelToAnotherDataFile() {
        TestDataFolder marked;
        marked.WriteRecords(CollectionRecords());
        // The export goes into the first data folder and is read from there by the import into the
        // second, so the first folder has to stay until the end of the case.
        const QString exported = Path(marked.Path() / "marks.csv");
        ProgramRun exporting(marked.Path());
        QVERIFY(exporting.Run(QStringList{"--export-marks", exported}));
        QCOMPARE(exporting.ExitCode, 0);
        const std::string file = marked.ReadFile("marks.csv");
        // The note holds a comma, quotation marks and a line break, the three things that force
        // quoting in CSV: the field is enclosed in quotes, inner quotes are doubled and the line
        // break stays inside the field. One record thus takes two lines of the file.
        QVERIFY2(file.starts_with("Number,Name,Seen,Caught,Notes\r\n1,Bulbasaur,1,1,\"The first "
                                  "one, \"\"my\"\" starter\r\nnamed Bud, age 1\"\r\n"),
                 file.c_str());

        TestDataFolder fresh;
        fresh.WriteRecords(UnmarkedCollectionRecords());
        ProgramRun importing(fresh.Path());
        QVERIFY(importing.Run(QStringList{"--import-marks", exported}));
        QCOMPARE(importing.ExitCode, 0);
        // The counts match the progress table for the same records, 2 seen and 1 caught, and the
        // note is Bulbasaur's. The wording follows the number: "marks" for two, "mark" and "note"
        // for one.
        QVERIFY2(
            importing.Output.contains("The import changes 2 seen marks, 1 caught mark and 1 note."),
            qPrintable(importing.Output));
        // The marks as they were are kept in the data folder, named in the output.
        std::vector<std::string> backups;
        // Only the beginning of the backup's name is known beforehand, so the folder is searched
        // for it.
        for (const auto& entry : std::filesystem::directory_iterator(fresh.Path())) {
            if (entry.path().filename().string().starts_with("Marks before import ")) {
                backups.push_back(entry.path().filename().string());
            }
        }
        // On a mismatch QCOMPARE leaves the function, which keeps front() below from being called
        // on an empty list.
        QCOMPARE(backups.size(), size_t(1));
        QVERIFY(importing.Output.contains(QString::fromStdString(backups.front())));
        // A set mark would stand between two commas, as in "1,Bulbasaur,1,0,". The number at the
        // start of a line has no comma before it and cannot match, so this shows that the backup
        // was taken before the import wrote anything.
        QVERIFY(fresh.ReadFile(backups.front()).find(",1,") == std::string::npos);

        const QString again = Path(fresh.Path() / "again.csv");
        ProgramRun exportingAgain(fresh.Path());
        QVERIFY(exportingAgain.Run(QStringList{"--export-marks", again}));
        QCOMPARE(exportingAgain.ExitCode, 0);
        // Compared byte for byte, so quoting, line ends and the order of the records have to
        // survive the round trip too.
        QCOMPARE(fresh.ReadFile("again.csv"), file);
    }

    // A file that cannot be read whole changes nothing: the command names the line and why.
    void aMalformedFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray header = "Number,Name,Seen,Caught,Notes\r\n";
        // The fault, a seen mark of 2, is in the last row. The valid row before it must not be
        // written either.
        QTest::newRow("flag") << header + "1,Bulbasaur,0,0,\r\n4,Charmander,2,0,\r\n"
                              << "line 3";
        // The quote is never closed and swallows the rest of the file; the message names the line
        // where the record starts, not the end of the file.
        QTest::newRow("quote") << header + "1,Bulbasaur,0,0,\"open\r\n"
                               << "line 2";
        QTest::newRow("header") << QByteArray("Nr,Name\r\n1,Bulbasaur\r\n") << "line 1";
        // A note of 71 characters is refused along with the whole file instead of being cut to
        // fit.
        QTest::newRow("notes too long")
            << header + "1,Bulbasaur,1,1," + QByteArray(71, 'x') + "\r\n"
            << "line 2";
    }
    void aMalformedFileChangesNothing() {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        TestDataFolder folder;
        folder.WriteRecords(CollectionRecords());
        folder.WriteFile("bad.csv", file.toStdString());
        // Taken before the run, so that the comparison afterwards covers the whole data file and
        // not just its marks.
        const std::string before = folder.ReadFile("Data.JLD");
        ProgramRun program(folder.Path());
        QVERIFY(program.Run(QStringList{"--import-marks", Path(folder.Path() / "bad.csv")}));
        QCOMPARE(program.ExitCode, 1);
        QVERIFY2(program.Errors.contains(reason), qPrintable(program.Errors));
        QVERIFY(folder.ReadFile("Data.JLD") == before);
        // Only the two files written above may be there: a refused import does not even leave a
        // backup.
        QCOMPARE(EntryNames(folder.Path()), (std::vector<std::string>{"Data.JLD", "bad.csv"}));
    }

    // Names from a marks file are printed with their control characters as visible escapes:
    // an ESC ] 52 sequence would set the terminal's clipboard, ESC [ 2 J clear its screen.
    void controlCharactersOfAFileArePrintedVisibly() {
        TestDataFolder folder;
        folder.WriteRecords(CollectionRecords());
        // The second name ends in the bytes C2 9B, the UTF-8 form of U+009B, a control character
        // that some terminals read like ESC [.
        folder.WriteFile("marks.csv",
                         "Number,Name,Seen,Caught,Notes\r\n"
                         "1,\x1B]52;c;c2VjcmV0\x07,0,0,\r\n"
                         "4,\x1B[2J\xC2\x9B,0,0,\r\n");
        ProgramRun program(folder.Path());
        program.WithoutDisplay = true;
        QVERIFY(program.Run(QStringList{"--import-marks", Path(folder.Path() / "marks.csv")}));
        QCOMPARE(program.ExitCode, 0);
        // ESC comes out as the four characters \x1B, BEL as \x07 and U+009B as a question mark. A
        // name that does not match its record only skips the line, so the command still ends with
        // 0.
        QCOMPARE(program.Output,
                 QStringLiteral("Skipped: Line 2: the name \"\\x1B]52;c;c2VjcmV0\\x07\" is not "
                                "\"Bulbasaur\", the name of record 1\n"
                                "Skipped: Line 3: the name \"\\x1B[2J?\" is not \"Charmander\", "
                                "the name of record 4\n"
                                "Nothing to change.\n"));
    }

    // A record that another copy of the program keeps locked is not imported: the command
    // lists it, says so and ends with 1, and the backup brings back what was written.
    void anImportThatLeavesARecordEndsWithAFailure() {
        TestDataFolder folder;
        folder.WriteRecords(UnmarkedCollectionRecords());
        folder.WriteFile("marks.csv",
                         "Number,Name,Seen,Caught,Notes\r\n"
                         "1,Bulbasaur,1,0,\r\n4,Charmander,1,0,\r\n");
        // The lock counts records from 0, so 1 means Charmander, the same record as records[1]
        // below. The object lives until the end of the case and so holds the lock during the whole
        // run.
        HeldRecordLock other(folder.DataFile(), 1);
        // Without the lock the import would succeed and the case would prove nothing.
        QVERIFY(other.IsHeld());
        ProgramRun program(folder.Path());
        program.WithoutDisplay = true;
        QVERIFY(program.Run(QStringList{"--import-marks", Path(folder.Path() / "marks.csv")}));
        QCOMPARE(program.ExitCode, 1);
        QVERIFY2(program.Output.contains(
                     "Not imported: 004 Charmander: another copy of the program kept it locked"),
                 qPrintable(program.Output));
        // Two changes were planned, the seen marks of Bulbasaur and Charmander, and one was left
        // out. The record is named on the normal output, the total on the error output.
        QVERIFY2(program.Errors.contains("1 of the 2 planned changes were not imported"),
                 qPrintable(program.Errors));
        const std::vector<TPokemonRecord> records = folder.ReadRecords();
        // A locked record does not hold up the others: Bulbasaur's mark is written although the
        // command reports a failure.
        QCOMPARE(records[0].Seen, uint8_t(1));
        QCOMPARE(records[1].Seen, uint8_t(0));
    }

    // A save of each kind, written from the games' layout: read, then imported; marks already
    // set stay, and a second import has nothing to change.
    void savesOfEachGameImport_data() {
        // The game travels through the table as an int and is turned back into a TSaveGame where
        // the save is written.
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("summary");
        QTest::newRow("Red or Blue")
            << int(TSaveGame::RedOrBlue)
            << "Save of RED (ID 01234), Red or Blue, main copy: 3 seen, 1 caught";
        QTest::newRow("Yellow") << int(TSaveGame::Yellow)
                                << "Save of RED (ID 01234), Yellow, main copy: 3 seen, 1 caught";
        QTest::newRow("Gold or Silver")
            << int(TSaveGame::GoldOrSilver)
            << "Save of RED (ID 01234), Gold or Silver, main copy: 3 seen, 1 caught";
        QTest::newRow("Crystal") << int(TSaveGame::Crystal)
                                 << "Save of RED (ID 01234), Crystal, main copy: 3 seen, 1 caught";
    }
    void savesOfEachGameImport() {
        QFETCH(int, game);
        QFETCH(QString, summary);
        TestDataFolder folder;
        // Kept after writing, so that the notes can be compared with what they were before the
        // import.
        std::vector<TPokemonRecord> records = UnmarkedCollectionRecords();
        records[2].Caught = records[2].Seen = 1;  // Squirtle, caught in another game
        folder.WriteRecords(records);
        // The save lists 1 and 25 as seen and 4 as caught. A caught creature counts as seen too,
        // which gives the 3 seen and 1 caught of the summary; the ID 1234 is shown with five
        // digits as 01234.
        folder.WriteFile("game.sav",
                         WriteTestSave(TSaveGame(game), {GameLetters("RED"), 1234, {1, 25}, {4}}));
        const QString save = Path(folder.Path() / "game.sav");
        // One ProgramRun serves all three runs; the exact comparisons count on Output holding the
        // text of the latest run alone.
        ProgramRun program(folder.Path());
        program.WithoutDisplay = true;

        QVERIFY(program.Run(QStringList{"--read-save", save}));
        QCOMPARE(program.ExitCode, 0);
        QCOMPARE(program.Output, summary + "\nSeen: 1, 4, 25\nCaught: 4\n");

        QVERIFY(program.Run(QStringList{"--import-save", save}));
        QCOMPARE(program.ExitCode, 0);
        // Charmander's caught mark brings a seen mark with it, so three records make 3 seen marks
        // and 1 caught mark. Squirtle is not in the save and is not mentioned.
        QVERIFY2(program.Output.startsWith(summary +
                                           "\n"
                                           "To change: 001 Bulbasaur: seen\n"
                                           "To change: 004 Charmander: seen, caught\n"
                                           "To change: 025 Pikachu: seen\n"
                                           "The import changes 3 seen marks, 1 caught mark and "
                                           "0 notes.\n"),
                 qPrintable(program.Output));
        const std::vector<TPokemonRecord> after = folder.ReadRecords();
        // Pairs of seen and caught in the order of the records: Bulbasaur, Charmander, Squirtle
        // with the marks set above, Pikachu, and one that stays unmarked. A sixth record in the
        // shared set would need a sixth pair, since the loop runs over the records.
        const std::vector<std::pair<int, int>> marks = {{1, 0}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (size_t i = 0; i < after.size(); ++i) {
            // The extra parentheses keep the macro from splitting its arguments at the commas
            // inside the braces.
            QCOMPARE((std::pair<int, int>{after[i].Seen, after[i].Caught}), marks[i]);
            QCOMPARE(after[i].Notes, records[i].Notes);
        }
        QCOMPARE(EntryNames(folder.Path()).size(), size_t(3));  // the backup came

        QVERIFY(program.Run(QStringList{"--import-save", save}));
        QCOMPARE(program.ExitCode, 0);
        QCOMPARE(program.Output, summary + "\nNothing to change.\n");
    }

    // A file that is no save changes nothing and says why; reading it alone says the same.
    void aFileThatIsNoSaveChangesNothing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        // 0x8000 zero bytes pass the check of the length, so the refusal has to come from the
        // contents. The other two rows fail at the length already; the marks file has just 31
        // bytes.
        QTest::newRow("never saved") << QByteArray(0x8000, '\0') << "never";
        QTest::newRow("too short") << QByteArray(100, 'x') << "short";
        QTest::newRow("a marks file") << QByteArray("Number,Name,Seen,Caught,Notes\r\n") << "short";
    }
    void aFileThatIsNoSaveChangesNothing() {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        TestDataFolder folder;
        folder.WriteRecords(UnmarkedCollectionRecords());
        folder.WriteFile("game.sav", file.toStdString());
        const std::string before = folder.ReadFile("Data.JLD");
        ProgramRun program(folder.Path());
        program.WithoutDisplay = true;
        // Both commands run on the same file and must give the same reason with nothing on the
        // normal output; the folder is checked once after both.
        for (const char* command : {"--import-save", "--read-save"}) {
            QVERIFY(program.Run(QStringList{command, Path(folder.Path() / "game.sav")}));
            QCOMPARE(program.ExitCode, 1);
            QCOMPARE(program.Output, QString());
            QVERIFY2(program.Errors.contains(reason), qPrintable(program.Errors));
        }
        QVERIFY(folder.ReadFile("Data.JLD") == before);
        QCOMPARE(EntryNames(folder.Path()), (std::vector<std::string>{"Data.JLD", "game.sav"}));
    }

    // The checklist lists every creature of the game not yet caught, and none caught.
    void checklistListsWhatIsLeftToCatch() {
        TestDataFolder folder;
        folder.WriteRecords(CollectionRecords());
        const QString pdf = Path(folder.Path() / "red.pdf");
        ProgramRun program(folder.Path());
        program.WithoutDisplay = true;
        // The game is given in lower case here, so its name has to be matched without regard to
        // case.
        QVERIFY(program.Run(QStringList{"--print-checklist", "red", pdf}));
        QCOMPARE(program.ExitCode, 0);
        const QString text = PdfText(pdf);
        // Red holds 3 creatures of this set and 1 of them is caught, which leaves Charmander and
        // Pikachu. The two places show that the location texts are printed as well.
        for (const char* listed : {"Charmander", "Pikachu", "Route 1", "Viridian Forest"}) {
            QVERIFY2(text.contains(QLatin1String(listed)), listed);
        }
        // Bulbasaur is missing because it is caught, Squirtle and Eevee because they are not among
        // Red's three creatures.
        for (const char* left : {"Bulbasaur", "Squirtle", "Eevee"}) {
            QVERIFY2(!text.contains(QLatin1String(left)), left);
        }
    }
};

QTEST_MAIN(CollectionCommandsTest)
#include "CollectionCommandsTest.moc"
