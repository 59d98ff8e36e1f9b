/*
 * Runs one command on the collection and reports by printed lines and an exit code. Reading a save
 * file needs nothing else; the other commands first find the data folder and read the whole
 * collection from its data file. Both imports make a plan by comparing what they read with that
 * collection, and ApplyPlan then prints the plan and carries it out. Failures end in a message
 * from Fail or ReadSave and the code 1.
 */
#include "app/CollectionCommands.h"

#include <ctime>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "collection/ChecklistPrinting.h"
#include "common/ConsoleLines.h"
#include "common/MessageBoxes.h"
#include "data/Collection.h"
#include "data/DataFolder.h"
#include "data/FileReplacement.h"
#include "data/MarksCsv.h"
#include "data/MarksImport.h"
#include "data/MonsterFile.h"
#include "data/SaveImport.h"
#include "main/DataLocation.h"

namespace {

using TAction = TCommandLine::TAction;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Gives the exit code 1 itself, so that a caller can report and end in one return statement.
int Fail(const QString& reason) {
    PrintError(reason);
    return 1;
}

void Print(const QString& line) {
    PrintLine(stdout, line);
}

// A heading naming the columns, each game on a line of its own, then all creatures: the name, then
// how many are seen, how many caught and how many are in the game.
int PrintProgress(const TCollection& collection) {
    // Headings and figures go through the same function, so the columns line up: 8 characters for
    // the name, then 6, 8 and 9 with the text at the right. A longer text is not cut but pushes
    // the rest of its line along.
    const auto row = [](const QString& name, const QString& seen, const QString& caught,
                        const QString& inGame) {
        Print(name.leftJustified(8) + seen.rightJustified(6) + caught.rightJustified(8) +
              inGame.rightJustified(9));
    };
    const auto line = [&row](const QString& name, const TProgress& progress) {
        row(name, QString::number(progress.Seen), QString::number(progress.Caught),
            QString::number(progress.InGame));
    };
    row(QStringLiteral("Game"), QStringLiteral("Seen"), QStringLiteral("Caught"),
        QStringLiteral("In game"));
    for (const TGame game : AllGames) {
        line(QString::fromLatin1(GameName(game)), collection.In(game));
    }
    line(QStringLiteral("All"), collection.All);
    return 0;
}

// An empty text from the replacement means success; otherwise it is the reason for the failure.
int ExportMarks(const TCollection& collection, const std::string& file) {
    if (const std::string failure = ReplaceFileWhole(file, MarksCsv(collection.Entries));
        !failure.empty()) {
        return Fail(QStringLiteral("could not write \"%1\": %2").arg(Text(file), Text(failure)));
    }
    return 0;
}

// Lists what the plan changes, keeps the marks as they are now in the data folder, then changes
// the records; ends with 1 when any planned change could not be written.
int ApplyPlan(TMonsterFile& dataFile, const TImportPlan& plan, const QString& folder) {
    // The skipped entries are listed before the test for an empty plan, so that the user learns of
    // them even when nothing is left to change.
    for (const std::string& skipped : plan.Skipped) {
        Print(QStringLiteral("Skipped: ") + Text(skipped));
    }
    // Having nothing to change counts as success, and returning here means that ImportPlanned is
    // not called at all.
    if (plan.Changes.empty()) {
        Print(QStringLiteral("Nothing to change."));
        return 0;
    }
    // The list is printed before anything is written, so it shows what was intended even if the
    // import then fails.
    for (const TImportPlan::TChange& change : plan.Changes) {
        Print(QStringLiteral("To change: ") + Text(ChangeText(change)));
    }
    Print(QStringLiteral("The import changes %1.").arg(Text(ChangeCounts(plan))));
    const TImportOutcome outcome =
        ImportPlanned(dataFile, plan, folder.toStdString(), std::time(nullptr));
    // A Failure means that no change was made. Changes that failed one by one are in NotImported
    // instead, and are reported below together with the file that can bring the old marks back.
    if (!outcome.Failure.empty()) {
        return Fail(QStringLiteral("nothing was imported: ") + Text(outcome.Failure));
    }
    Print(QStringLiteral("The marks and notes as they were are kept in \"%1\".")
              .arg(Text(outcome.BackupPath)));
    if (outcome.Result.NotImported.empty()) {
        return 0;
    }
    for (const std::string& left : outcome.Result.NotImported) {
        Print(QStringLiteral("Not imported: ") + Text(left));
    }
    // With 5 planned changes of which 2 failed, this says "2 of the 5"; the other 3 stay in the
    // data file.
    return Fail(QStringLiteral("%1 of the %2 planned changes were not imported; importing \"%3\" "
                               "brings back the marks and notes as they were.")
                    .arg(outcome.Result.NotImported.size())
                    .arg(plan.Changes.size())
                    .arg(Text(outcome.BackupPath)));
}

int ImportMarks(TMonsterFile& dataFile, const TCollection& collection, const QString& folder,
                const std::string& file) {
    // The result holds either the rows or an error, and the rows may be taken out only once the
    // error has been ruled out.
    const auto read = ReadMarksFile(file);
    if (const auto* error = std::get_if<TMarksCsvError>(&read)) {
        // A line number above 0 points to the faulty line; otherwise the message names only the
        // file.
        return Fail(error->Line > 0
                        ? QStringLiteral("\"%1\", line %2: %3")
                              .arg(Text(file))
                              .arg(error->Line)
                              .arg(Text(error->Reason))
                        : QStringLiteral("\"%1\": %2").arg(Text(file), Text(error->Reason)));
    }
    return ApplyPlan(
        dataFile, PlanImport(collection.Entries, std::get<std::vector<TMarksRow>>(read)), folder);
}

// The save read, or the reason it is not, said on the error output.
std::optional<TGameSave> ReadSave(const std::string& file) {
    TSaveReading read = ReadGameSaveFile(file);
    if (const auto* refusal = std::get_if<TSaveRefusal>(&read)) {
        // The exit code from Fail is dropped here, because the empty result already tells the
        // callers to return 1.
        Fail(QStringLiteral("\"%1\": %2").arg(Text(file), Text(refusal->Reason)));
        return std::nullopt;
    }
    return std::get<TGameSave>(std::move(read));
}

int PrintSave(const std::string& file) {
    const std::optional<TGameSave> save = ReadSave(file);
    if (!save) {
        return 1;
    }
    Print(Text(SaveSummary(*save)));
    // The creatures seen are printed with the owned ones included, so a number under "Caught" also
    // stands under "Seen".
    Print(QStringLiteral("Seen: ") + Text(FlaggedNumbers(SeenOrOwned(*save))));
    Print(QStringLiteral("Caught: ") + Text(FlaggedNumbers(save->Owned)));
    return 0;
}

int ImportSave(TMonsterFile& dataFile, const TCollection& collection, const QString& folder,
               const std::string& file) {
    const std::optional<TGameSave> save = ReadSave(file);
    if (!save) {
        return 1;
    }
    // The summary comes before the plan, so the user sees which save was read ahead of the changes
    // drawn from it.
    Print(Text(SaveSummary(*save)));
    return ApplyPlan(dataFile, PlanSaveImport(collection.Entries, *save), folder);
}

}  // namespace

int RunCollectionCommand(const TCommandLine& command) {
    // Handled before the data folder is looked up, so a save can be read where no data file
    // exists.
    if (command.Action == TAction::ReadSave) {
        return PrintSave(command.File);  // needs no data file
    }
    const QString folder = ReadDataLocation(nullptr);
    TMonsterFile dataFile(DataFilePath(folder.toStdString(), "\\Data.JLD"));
    std::optional<TCollection> collection;
    // Reading the collection and running the command share one handler: a standard exception from
    // either is printed as an error and gives 1.
    try {
        collection = ReadCollection(dataFile);
        // An empty result stands for a missing data file, which has a message of its own; the
        // commands below can rely on a collection being there.
        if (!collection) {
            return Fail(DataFileMissingText);
        }
        switch (command.Action) {
            case TAction::Progress:
                return PrintProgress(*collection);
            case TAction::ExportMarks:
                return ExportMarks(*collection, command.File);
            case TAction::ImportMarks:
                return ImportMarks(dataFile, *collection, folder, command.File);
            case TAction::ImportSave:
                return ImportSave(dataFile, *collection, folder, command.File);
            // GameNamed gives nothing for an unknown name, and its result is used here without a
            // test. That relies on ReadCommandLine, which refuses such a name before the command
            // gets this far.
            case TAction::PrintChecklist:
                if (const std::string failure = PrintChecklistPdf(
                        *collection, *GameNamed(command.Game.toStdString()), command.File);
                    !failure.empty()) {
                    return Fail(QStringLiteral("could not print to \"%1\": %2")
                                    .arg(Text(command.File), Text(failure)));
                }
                return 0;
            // Reached only by an action that is no collection command, such as the screenshot.
            default:
                return 1;
        }
    } catch (const std::exception& error) {
        return Fail(Text(error.what()));
    }
}
