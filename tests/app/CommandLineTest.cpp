#include <QFile>
#include <QTest>
#include <filesystem>
#include <memory>

#include "TestDataFolder.h"
#include "data/ConfigRecord.h"
#include "tests/app/ProgramRun.h"

namespace {

const QString Hint = QStringLiteral("Try 'pcfaunalog --help' for the usage.\n");

// The settings file of a data folder whose start-up creature has that number.
void WriteStartUpCreature(const TestDataFolder& folder, uint16_t number) {
    TConfigRecord settings;
    settings.StartNumber = number;
    const auto bytes = EncodeConfig(settings);
    folder.WriteFile("Config.JLC", std::string(bytes.begin(), bytes.end()));
}

// The small data folders of the start-up cases.
enum class TStartUp { DataFileMissing, StartUpCreatureNotFound, DamagedCry };

std::unique_ptr<TestDataFolder> DataFolder(TStartUp startUp) {
    auto folder = std::make_unique<TestDataFolder>();
    switch (startUp) {
        case TStartUp::DataFileMissing:
            folder->WriteFile("Sounds/001.WAV", WaveBytes());
            break;
        case TStartUp::StartUpCreatureNotFound:
            folder->WriteRecords({MakeCreature(1, "Bulbasaur")});
            WriteStartUpCreature(*folder, 99);
            break;
        case TStartUp::DamagedCry:
            folder->WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
            folder->WriteFile("Sounds/025.WAV", "RIFF-not-really-a-wave");
            WriteStartUpCreature(*folder, 25);
            break;
    }
    return folder;
}

}  // namespace

Q_DECLARE_METATYPE(TStartUp)

// The program's command line, tried by running the built program.
class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { Data.WriteRecords({MakeCreature(1, "Bulbasaur")}); }

    // These end at once: no start-up, no window.
    void answersWithoutStarting_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::newRow("version") << QStringList{"--version"} << 0 << "The PC Faunalog 3.0\n"
                                 << "";
        const auto refused = [](const char* row, const QStringList& arguments, const char* reason) {
            QTest::newRow(row) << arguments << 2 << ""
                               << QStringLiteral("pcfaunalog: %1\n").arg(reason) + Hint;
        };
        refused("unknown option", {"--bogus"}, "Unknown option 'bogus'.");
        refused("unknown short option", {"-x"}, "Unknown option 'x'.");
        refused("no number", {"--print-pdf"}, "Missing value after '--print-pdf'.");
        refused("no PDF file", {"--print-pdf", "1"}, "Missing FILE after '--print-pdf NUMBER'.");
        refused("two PDF files", {"--print-pdf", "1", "a.pdf", "b.pdf"},
                "Unexpected argument 'b.pdf'.");
        refused("no picture file", {"--screenshot"}, "Missing value after '--screenshot'.");
        refused("file without command", {"sheet.pdf"}, "Unexpected argument 'sheet.pdf'.");
        refused("machines alone", {"--machines"}, "--machines is used only with --print-pdf.");
        refused("two commands", {"--print-pdf", "1", "a.pdf", "--screenshot", "b.png"},
                "--print-pdf and --screenshot cannot be used together.");
    }
    void answersWithoutStarting() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        ProgramRun program(Data.Path());
        QVERIFY2(program.Run(arguments), "the program did not end");
        QCOMPARE(program.ExitCode, exitCode);
        QCOMPARE(program.Output, output);
        QCOMPARE(program.Errors, errors);
        // Start-up would have made the settings file.
        QVERIFY(!QFile::exists(QString::fromStdString((Data.Path() / "Config.JLC").string())));
    }

    void helpNamesEveryOption_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("long") << "--help";
        QTest::newRow("short") << "-h";
    }
    void helpNamesEveryOption() {
        QFETCH(QString, option);
        ProgramRun program(Data.Path());
        QVERIFY2(program.Run({option}), "the program did not end");
        QCOMPARE(program.ExitCode, 0);
        QCOMPARE(program.Errors, QString());
        QVERIFY(program.Output.startsWith("Usage: "));
        for (const char* shown : {"--print-pdf <NUMBER>", "FILE", "--machines",
                                  "--screenshot <FILE>", "-h, --help", "-v, --version"}) {
            QVERIFY2(program.Output.contains(QLatin1String(shown)), shown);
        }
        QVERIFY(!QFile::exists(QString::fromStdString((Data.Path() / "Config.JLC").string())));
    }

    // The printout loads the creature's cry as a click on its list entry does; the program
    // still ends without a word on the error output about what was left running.
    void printPdfEndsCleanly() {
        TestDataFolder folder;
        folder.WriteRecords({MakeCreature(1, "Bulbasaur")});
        folder.WriteFile("Sounds/001.WAV", WaveBytes());
        const QString pdf = QString::fromStdString((folder.Path() / "sheet.pdf").string());
        ProgramRun program(folder.Path());
        QVERIFY2(program.Run({"--print-pdf", "1", pdf}), "the program did not end");
        QCOMPARE(program.ExitCode, 0);
        QVERIFY(QFile::exists(pdf));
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
        const QString cry = QStringLiteral("pcfaunalog: Error: The cry \"");
        QTest::newRow("data file missing, printout")
            << TStartUp::DataFileMissing << "--print-pdf" << 1 << missing;
        QTest::newRow("data file missing, screenshot")
            << TStartUp::DataFileMissing << "--screenshot" << 0 << missing;
        QTest::newRow("start-up creature not found, printout")
            << TStartUp::StartUpCreatureNotFound << "--print-pdf" << 0 << notFound;
        QTest::newRow("start-up creature not found, screenshot")
            << TStartUp::StartUpCreatureNotFound << "--screenshot" << 0 << notFound;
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
        QFile::remove(file);
        QStringList arguments = {command, file};
        if (command == "--print-pdf") {
            arguments.insert(1, "1");
        }
        ProgramRun program(folder->Path());
        QVERIFY2(program.Run(arguments), "the program waited for an answer");
        QVERIFY2(program.Errors.contains(box), qPrintable(program.Errors));
        QCOMPARE(program.ExitCode, exitCode);
        QCOMPARE(QFile::exists(file), exitCode == 0);
    }

  private:
    TestDataFolder Data;
    TestDataFolder Output;
};

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
