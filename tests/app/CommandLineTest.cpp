/*
 * Starts the built program with right and wrong command lines and checks its output, its exit code
 * and the files it writes; one case calls ArgumentText and ArgumentBytes directly instead. The
 * exit codes follow one scheme: 0 for a command carried out, 1 for one that failed, 2 for a wrong
 * command line. Most runs share the folder Data, and the first cases check that no Config.JLC has
 * appeared in it. Qt Test runs the slots in the order of their declaration, so cases that really
 * start the program on Data have to come after those.
 */
#include <QFile>
#include <QTest>
#include <filesystem>
#include <memory>

#include "SmallDisk.h"
#include "TestDataFolder.h"
#include "app/ArgumentText.h"
#include "data/ConfigRecord.h"
#include "tests/app/ProgramRun.h"

namespace {

// Ends the error output of each wrong command line tested here; the rows append it to their
// message.
const QString Hint = QStringLiteral("Try 'pcfaunalog --help' for the usage.\n");

// The settings file of a data folder whose start-up creature has that number.
void WriteStartUpCreature(const TestDataFolder& folder, uint16_t number) {
    // Only the start-up number is set; the other settings keep the defaults of TConfigRecord.
    TConfigRecord settings;
    settings.StartNumber = number;
    const auto bytes = EncodeConfig(settings);
    // Built from a range of bytes, since a text ending at the first zero byte would cut the binary
    // record short.
    folder.WriteFile("Config.JLC", std::string(bytes.begin(), bytes.end()));
}

// The small data folders of the start-up cases.
enum class TStartUp { DataFileMissing, StartUpCreatureNotFound, DamagedCry };

// Builds a new folder for the given state and hands it to the caller, who owns it. Each state
// makes start-up stumble at one point only, so that the text on the error output can be put down
// to it.
std::unique_ptr<TestDataFolder> DataFolder(TStartUp startUp) {
    auto folder = std::make_unique<TestDataFolder>();
    switch (startUp) {
        case TStartUp::DataFileMissing:
            // The folder has a cry in it but no data file, so it is not simply empty.
            folder->WriteFile("Sounds/001.WAV", WaveBytes());
            break;
        case TStartUp::StartUpCreatureNotFound:
            folder->WriteRecords({MakeCreature(1, "Bulbasaur")});
            // 99 is not in the data file, which holds number 1 alone.
            WriteStartUpCreature(*folder, 99);
            break;
        case TStartUp::DamagedCry:
            folder->WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
            // The file starts with RIFF as a wave file does, but what follows is no wave data.
            // Number 25 is made the start-up creature so that start-up itself meets this cry;
            // number 1 is there for the printout to ask for.
            folder->WriteFile("Sounds/025.WAV", "RIFF-not-really-a-wave");
            WriteStartUpCreature(*folder, 25);
            break;
    }
    return folder;
}

}  // namespace

// Lets the enum be a column of a test table. The macro specializes a Qt template and therefore has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TStartUp)

// The program's command line, tried by running the built program.
class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this once before the first case. Data gets creature number 1, the number the
    // printouts below ask for.
    void initTestCase() {
        Data.WriteRecords({MakeCreature(1, "Bulbasaur")});
        TakeMountsOfOurOwn();
    }

    // These end at once: no start-up, no window; they need no display, as on a console or
    // over ssh.
    void answersWithoutStarting_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<bool>("withoutDisplay");
        for (const bool withoutDisplay : {false, true}) {
            QTest::newRow(withoutDisplay ? "version, no display" : "version")
                << QStringList{"--version"} << 0 << "The PC Faunalog 3.0\n"
                << "" << withoutDisplay;
        }
        // The + binds tighter than <<, so message and hint are joined into one value for the
        // errors column.
        QTest::newRow("usage error, no display")
            << QStringList{"--bogus"} << 2 << ""
            << "pcfaunalog: Unknown option 'bogus'.\n" + Hint << true;
        // Adds a row for a wrong command line: exit code 2, nothing on the normal output, and the
        // reason between the program's name and the hint. For "-x" the expected text is
        // "pcfaunalog: Unknown option 'x'." followed by the hint on a line of its own.
        const auto refused = [](const char* row, const QStringList& arguments, const char* reason) {
            QTest::newRow(row) << arguments << 2 << ""
                               << QStringLiteral("pcfaunalog: %1\n").arg(reason) + Hint << false;
        };
        refused("unknown option", {"--bogus"}, "Unknown option 'bogus'.");
        refused("unknown short option", {"-x"}, "Unknown option 'x'.");
        refused("no number", {"--print-pdf"}, "Missing value after '--print-pdf'.");
        // Here the number is present and only the second argument is missing, so the message names
        // FILE and repeats what came before it.
        refused("no PDF file", {"--print-pdf", "1"}, "Missing FILE after '--print-pdf NUMBER'.");
        refused("two PDF files", {"--print-pdf", "1", "a.pdf", "b.pdf"},
                "Unexpected argument 'b.pdf'.");
        refused("no picture file", {"--screenshot"}, "Missing value after '--screenshot'.");
        refused("file without command", {"sheet.pdf"}, "Unexpected argument 'sheet.pdf'.");
        refused("machines alone", {"--machines"}, "--machines is used only with --print-pdf.");
        refused("two commands", {"--print-pdf", "1", "a.pdf", "--screenshot", "b.png"},
                "--print-pdf and --screenshot cannot be used together.");
        refused("marks both ways", {"--export-marks", "a.csv", "--import-marks", "b.csv"},
                "--export-marks and --import-marks cannot be used together.");
        refused("progress and a printout", {"--progress", "--print-checklist", "Red", "a.pdf"},
                "--progress and --print-checklist cannot be used together.");
        refused("no checklist file", {"--print-checklist", "Red"},
                "Missing FILE after '--print-checklist GAME'.");
        // Crystal is no game of the checklist, and the message lists the five that are.
        refused("unknown game", {"--print-checklist", "Crystal", "a.pdf"},
                "Unknown game 'Crystal': Red, Blue, Yellow, Gold or Silver.");
        refused("no marks file", {"--import-marks"}, "Missing value after '--import-marks'.");
        refused("file after progress", {"--progress", "a.txt"}, "Unexpected argument 'a.txt'.");
        refused("machines with checklist", {"--print-checklist", "Red", "a.pdf", "--machines"},
                "--machines is used only with --print-pdf.");
        // A word after one dash is no row of one-letter options: its h is no help, its v no
        // version.
        refused("a long option with one dash", {"-print-checklist", "Silver", "out.pdf"},
                "Unknown option '-print-checklist': did you mean --print-checklist?");
        // The suggestion also has to bear a missing letter: "progres" is still close enough to
        // "progress".
        refused("a long option mistyped, one dash", {"-progres"},
                "Unknown option '-progres': did you mean --progress?");
        // No option resembles this word, so the message makes no suggestion.
        refused("a word with a v", {"-verbose"}, "Unknown option '-verbose'.");
        // The valid command after it must not run: one wrong word refuses the whole line.
        refused("a word with an h", {"-hush", "--progress"}, "Unknown option '-hush'.");
        // "-verbose.csv" follows an option that needs a value and is taken as that value in spite
        // of its dash. After "--" nothing is an option any more, so "-x" is a surplus argument and
        // the only thing complained about.
        QTest::newRow("a marks file named like an option")
            << QStringList{"--export-marks", "-verbose.csv", "--", "-x"} << 2 << ""
            << "pcfaunalog: Unexpected argument '-x'.\n" + Hint << false;
    }
    void answersWithoutStarting() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QFETCH(bool, withoutDisplay);
        ProgramRun program(Data.Path());
        program.WithoutDisplay = withoutDisplay;
        QVERIFY2(program.Run(arguments), "the program did not end");
        QCOMPARE(program.ExitCode, exitCode);
        // Both streams are compared whole, so a stray warning from a library would fail the row
        // too.
        QCOMPARE(program.Output, output);
        QCOMPARE(program.Errors, errors);
        // Start-up would have made the settings file.
        QVERIFY(!QFile::exists(QString::fromStdString((Data.Path() / "Config.JLC").string())));
    }

    void helpNamesEveryOption_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("withoutDisplay");
        QTest::newRow("long") << "--help" << false;
        QTest::newRow("short") << "-h" << false;
        QTest::newRow("no display") << "--help" << true;
    }
    void helpNamesEveryOption() {
        QFETCH(QString, option);
        QFETCH(bool, withoutDisplay);
        ProgramRun program(Data.Path());
        program.WithoutDisplay = withoutDisplay;
        QVERIFY2(program.Run({option}), "the program did not end");
        QCOMPARE(program.ExitCode, 0);
        QCOMPARE(program.Errors, QString());
        QVERIFY(program.Output.startsWith("Usage: "));
        for (const char* shown :
             {"--print-pdf <NUMBER>", "FILE", "--machines", "--screenshot <FILE>",
              "--export-marks <FILE>", "--import-marks <FILE>", "--progress",
              "--print-checklist <GAME>", "-h, --help", "-v, --version"}) {
            QVERIFY2(program.Output.contains(QLatin1String(shown)), shown);
        }
        // Help has to end before start-up as well, which would have left the settings file in
        // Data.
        QVERIFY(!QFile::exists(QString::fromStdString((Data.Path() / "Config.JLC").string())));
    }

    // The printout loads the creature's cry as a click on its list entry does; the program
    // still ends without a word on the error output about what was left running.
    void printPdfEndsCleanly() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur")});
        // A valid cry, so that there really is sound to load and to shut down again.
        folder.WriteFile("Sounds/001.WAV", WaveBytes());
        const QString pdf = QString::fromStdString((folder.Path() / "sheet.pdf").string());
        ProgramRun program(folder.Path());
        QVERIFY2(program.Run({"--print-pdf", "1", pdf}), "the program did not end");
        QCOMPARE(program.ExitCode, 0);
        QVERIFY(QFile::exists(pdf));
        // Qt's own warnings begin with the name of the class, such as the one about a QThread
        // destroyed while still running; looking for the names finds them whatever the rest says.
        QVERIFY2(!program.Errors.contains("QEventLoop"), qPrintable(program.Errors));
        QVERIFY2(!program.Errors.contains("QThread"), qPrintable(program.Errors));
    }

    // A box that start-up shows has nobody to answer it in a command without a window: its
    // text goes to the error output. Start-up goes on after a box it foresees; an error it
    // did not foresee ends the command with a failure.
    void startUpBoxesGoToTheErrorOutput_data() {
        QTest::addColumn<TStartUp>("startUp");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("box");
        const QString missing =
            QStringLiteral("pcfaunalog: Error: The Program could not Find the Data File !!\n");
        const QString notFound =
            QString::fromUtf8("pcfaunalog: Error: No Pokémon with that Number could be Found !\n");
        // Only the beginning of the message is given, which is enough because the text is searched
        // for and not compared.
        const QString cry = QStringLiteral("pcfaunalog: Error: The cry \"");
        // The two commands differ here: without a data file there is no creature 1 to print, but
        // the window can still be drawn for a screenshot.
        QTest::newRow("data file missing, printout")
            << TStartUp::DataFileMissing << "--print-pdf" << 1 << missing;
        QTest::newRow("data file missing, screenshot")
            << TStartUp::DataFileMissing << "--screenshot" << 0 << missing;
        // Creature 1 exists even though the start-up creature 99 does not, so the printout
        // succeeds after the message.
        QTest::newRow("start-up creature not found, printout")
            << TStartUp::StartUpCreatureNotFound << "--print-pdf" << 0 << notFound;
        QTest::newRow("start-up creature not found, screenshot")
            << TStartUp::StartUpCreatureNotFound << "--screenshot" << 0 << notFound;
        // The damaged cry is an error start-up does not foresee, so it ends both commands with 1
        // before a file is written.
        QTest::newRow("damaged cry, printout") << TStartUp::DamagedCry << "--print-pdf" << 1 << cry;
        QTest::newRow("damaged cry, screenshot")
            << TStartUp::DamagedCry << "--screenshot" << 1 << cry;
    }
    void startUpBoxesGoToTheErrorOutput() {
        QFETCH(TStartUp, startUp);
        QFETCH(QString, command);
        QFETCH(int, exitCode);
        QFETCH(QString, box);
        const std::unique_ptr<TestDataFolder> folder = DataFolder(startUp);
        const QString file = QString::fromStdString((Output.Path() / "written").string());
        // The rows share this file name in Output, and a file left by an earlier row would spoil
        // the check of its existence at the end.
        QFile::remove(file);
        QStringList arguments = {command, file};
        // The printout takes the number between command and file, giving --print-pdf 1 FILE; the
        // screenshot takes the file alone.
        if (command == "--print-pdf") {
            arguments.insert(1, "1");
        }
        ProgramRun program(folder->Path());
        // A box waiting for a click would keep the program from ending, so a run that does not end
        // is reported as just that.
        QVERIFY2(program.Run(arguments), "the program waited for an answer");
        QVERIFY2(program.Errors.contains(box), qPrintable(program.Errors));
        QCOMPARE(program.ExitCode, exitCode);
        // The file must exist after a success and must be missing after a failure; both directions
        // are checked.
        QCOMPARE(QFile::exists(file), exitCode == 0);
    }

    // On a console or over ssh no display is named: a printout runs offscreen, and the
    // window cannot be shown, which is said.
    void needsADisplayOnlyForTheWindow() {
        const QString pdf = QString::fromStdString((Output.Path() / "no-display.pdf").string());
        QFile::remove(pdf);
        ProgramRun printout(Data.Path());
        printout.WithoutDisplay = true;
        QVERIFY2(printout.Run(QStringList{"--print-pdf", "1", pdf}), "the program did not end");
        QCOMPARE(printout.ExitCode, 0);
        QVERIFY(QFile::exists(pdf));

        ProgramRun window(Data.Path());
        window.WithoutDisplay = true;
        // No arguments means the normal start with the window, the one thing here that cannot do
        // without a display.
        QVERIFY2(window.Run(QStringList{}), "the program did not end");
        QCOMPARE(window.ExitCode, 1);
        QVERIFY2(window.Errors.startsWith("pcfaunalog: cannot show the window: no display"),
                 qPrintable(window.Errors));
    }

    // Every argument's bytes come back from its text; UTF-8 characters are read as such.
    void argumentTextKeepsEveryByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readable");  // the text, escaped bytes left out
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("ASCII") << QByteArray("sheet.pdf") << "sheet.pdf";
        QTest::newRow("UTF-8") << QByteArray("Pok\xc3\xa9mon \xf0\x9f\x98\x80")
                               << QString::fromUtf8("Pok\xc3\xa9mon \xf0\x9f\x98\x80");
        // FF and FE never occur in UTF-8, so both are escaped and only ".pdf" is left as readable
        // text.
        QTest::newRow("Latin-1 bytes") << QByteArray("\xff\xfe.pdf") << ".pdf";
        // C3 opens a character of two bytes, but the second one is missing.
        QTest::newRow("cut character") << QByteArray("a\xc3") << "a";
        // C0 AF would be a slash written in two bytes where one is enough, a form UTF-8 forbids;
        // it must not be read as a slash.
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << "";
        // ED A0 80 would give U+D800, half of a surrogate pair and no character by itself.
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << "";
        // F4 90 80 80 would give U+110000, one past the last code point.
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << "";
    }
    void argumentTextKeepsEveryByte() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readable);
        const QString text = ArgumentText(bytes.toStdString());
        QCOMPARE(QByteArray::fromStdString(ArgumentBytes(text)), bytes);
        QString withoutEscapes = text;
        // Escaped bytes are low surrogates from DC80 to DCFF, 128 values for the bytes 80 to FF.
        // The emoji of the UTF-8 row is stored as D83D DE00, and its second half lies outside this
        // range. A row with a character whose second half falls inside would lose that half here.
        withoutEscapes.removeIf(
            [](QChar c) { return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF; });
        QCOMPARE(withoutEscapes, readable);
    }

    // A file name is the bytes given, also when they are no UTF-8 text.
    void fileNamesAreTheBytesGiven_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("printout") << "--print-pdf";
        QTest::newRow("screenshot") << "--screenshot";
    }
    void fileNamesAreTheBytesGiven() {
        QFETCH(QString, command);
        const TestDataFolder folder;
        // Two bytes that are no UTF-8 stand next to a valid two-byte character, so both kinds have
        // to come through in one name.
        const std::string name = "\xff\xfe \xc3\xa9.out";
        // The arguments are byte strings here, because a QString could not carry FF and FE
        // unchanged to the program.
        std::vector<std::string> arguments{command.toStdString(), (folder.Path() / name).string()};
        if (command == "--print-pdf") {
            arguments.insert(arguments.begin() + 1, "1");
        }
        ProgramRun program(Data.Path());
        QVERIFY2(program.Run(arguments), "the program did not end");
        QCOMPARE(program.ExitCode, 0);
        std::vector<std::string> written;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            written.push_back(entry.path().filename().string());
        }
        // Exactly one entry with exactly these bytes: neither a second file under a converted name
        // nor a temporary one may remain.
        QCOMPARE(written, std::vector<std::string>{name});
    }

    // The printout and the picture are saved whole or not at all: an older file of that name
    // stays as it was, the command ends with 1 and says why.
    void outputIsSavedWholeOrNotAtAll_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("reason");
        for (const char* command :
             {"--print-pdf", "--screenshot", "--export-marks", "--print-checklist"}) {
            // mid(2) drops the two dashes, so a row is called "print-pdf, full disk". Four
            // commands with three places each make twelve rows.
            const QString row = QString::fromLatin1(command).mid(2) + ", ";
            QTest::newRow(qPrintable(row + "full disk")) << command << "full disk"
                                                         << "No space left on device";
            QTest::newRow(qPrintable(row + "folder")) << command << "folder"
                                                      << "it is a folder";
            QTest::newRow(qPrintable(row + "missing folder")) << command << "missing folder"
                                                              << "does not exist";
        }
    }
    void outputIsSavedWholeOrNotAtAll() {
        QFETCH(QString, command);
        QFETCH(QString, place);
        QFETCH(QString, reason);
        const TestDataFolder folder;
        std::filesystem::path file = folder.Path() / "older.out";
        // Declared after the folder it is mounted on, and so destroyed before it.
        std::unique_ptr<SmallDisk> disk;
        if (place == "full disk") {
            disk = std::make_unique<SmallDisk>(folder.Path());
            // Whether a file system can be mounted depends on the machine, so such a row is
            // skipped and not failed.
            if (!disk->IsMounted()) {
                QSKIP("no small file system can be mounted here");
            }
            // The order matters: a mount hides what the directory held before, so the older file
            // is written after it, and the disk is filled only once that file has its place.
            folder.WriteFile("older.out", "an older file");
            disk->Fill();
        } else if (place == "folder") {
            // A folder now bears the very name the command is told to write to.
            std::filesystem::create_directory(file);
        } else {
            // Here the parent folder is missing; it is not created before the run.
            file = folder.Path() / "missing" / "older.out";
        }
        QStringList arguments = {command, QString::fromStdString(file.string())};
        // Two of the commands take a further value between command and file, a number or a game;
        // the other two take the file alone.
        if (command == "--print-pdf") {
            arguments.insert(1, "1");
        } else if (command == "--print-checklist") {
            arguments.insert(1, "Red");
        }
        ProgramRun program(Data.Path());
        QVERIFY2(program.Run(arguments), "the program did not end");
        QCOMPARE(program.ExitCode, 1);
        QVERIFY2(program.Errors.contains(reason), qPrintable(program.Errors));
        // Only the row with the full disk has an older file that could be damaged. Two entries in
        // the folder also mean that no partly written file was left behind.
        if (disk) {
            QCOMPARE(folder.ReadFile("older.out"), std::string("an older file"));
            QCOMPARE(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                   std::filesystem::directory_iterator()),
                     2);  // the older file and what fills the disk
        }
    }

  private:
    // Shared by the cases that need no special state; runs that start up may leave settings in it.
    TestDataFolder Data;
    // Takes files written by runs on other data folders, and keeps its contents from row to row,
    // which is why the cases remove their target first.
    TestDataFolder Output;
};

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
