#include "app/CollectionCommands.h"

#include <QTextStream>
#include <ctime>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "collection/ChecklistPrinting.h"
#include "common/MessageBoxes.h"
#include "data/Collection.h"
#include "data/DataFolder.h"
#include "data/FileReplacement.h"
#include "data/MarksCsv.h"
#include "data/MarksImport.h"
#include "data/MonsterFile.h"
#include "main/DataLocation.h"

namespace {

using TAction = TCommandLine::TAction;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

int Fail(const QString& reason) {
    QTextStream(stderr) << "pcfaunalog: " << reason << Qt::endl;
    return 1;
}

// Each game on a line of its own, then all creatures: the name, then how many are seen, how
// many caught and how many are in the game.
int PrintProgress(const TCollection& collection) {
    QTextStream out(stdout);
    const auto line = [&out](QString name, const TProgress& progress) {
        out << name.leftJustified(8) << QStringLiteral("%1").arg(progress.Seen, 6)
            << QStringLiteral("%1").arg(progress.Caught, 8)
            << QStringLiteral("%1").arg(progress.InGame, 9) << '\n';
    };
    for (const TGame game : AllGames) {
        line(QString::fromLatin1(GameName(game)), collection.In(game));
    }
    line(QStringLiteral("All"), collection.All);
    return 0;
}

int ExportMarks(const TCollection& collection, const std::string& file) {
    if (const std::string failure = ReplaceFileWhole(file, MarksCsv(collection.Entries));
        !failure.empty()) {
        return Fail(QStringLiteral("could not write \"%1\": %2").arg(Text(file), Text(failure)));
    }
    return 0;
}

// Says what the file changes, keeps the marks as they were in the data folder, then changes
// the records.
int ImportMarks(TMonsterFile& dataFile, const TCollection& collection, const QString& folder,
                const std::string& file) {
    const auto read = ReadMarksFile(file);
    if (const auto* error = std::get_if<TMarksCsvError>(&read)) {
        return Fail(error->Line > 0
                        ? QStringLiteral("\"%1\", line %2: %3")
                              .arg(Text(file))
                              .arg(error->Line)
                              .arg(Text(error->Reason))
                        : QStringLiteral("\"%1\": %2").arg(Text(file), Text(error->Reason)));
    }
    const TImportPlan plan = PlanImport(collection.Entries, std::get<std::vector<TMarksRow>>(read));
    QTextStream out(stdout);
    for (const std::string& skipped : plan.Skipped) {
        out << "Skipped: " << Text(skipped) << '\n';
    }
    if (plan.Changes.empty()) {
        out << "Nothing to change." << Qt::endl;
        return 0;
    }
    out << QStringLiteral("The import changes %1 seen marks, %2 caught marks and %3 notes.\n")
               .arg(plan.SeenChanged)
               .arg(plan.CaughtChanged)
               .arg(plan.NotesChanged);
    const TMarksBackup backup =
        WriteMarksBackup(folder.toStdString(), collection.Entries, std::time(nullptr));
    if (!backup.Failure.empty()) {
        return Fail(QStringLiteral("nothing was imported: the marks as they are could not be "
                                   "kept first: %1")
                        .arg(Text(backup.Failure)));
    }
    out << "The marks and notes as they were are kept in \"" << Text(backup.Path) << "\"."
        << Qt::endl;
    try {
        if (!ApplyImport(dataFile, plan)) {
            return Fail(DataFileMissingText);
        }
    } catch (const TRecordBusy&) {
        return Fail(QStringLiteral("another copy of the program is changing the data file, so "
                                   "the import stopped; importing \"%1\" keeps the marks and notes "
                                   "as they were.")
                        .arg(Text(backup.Path)));
    }
    return 0;
}

}  // namespace

int RunCollectionCommand(const TCommandLine& command) {
    const QString folder = ReadDataLocation(nullptr);
    TMonsterFile dataFile(DataFilePath(folder.toStdString(), "\\Data.JLD"));
    std::optional<TCollection> collection;
    try {
        collection = ReadCollection(dataFile);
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
            case TAction::PrintChecklist:
                if (const std::string failure = PrintChecklistPdf(
                        *collection, *GameNamed(command.Game.toStdString()), command.File);
                    !failure.empty()) {
                    return Fail(QStringLiteral("could not print to \"%1\": %2")
                                    .arg(Text(command.File), Text(failure)));
                }
                return 0;
            default:
                return 1;
        }
    } catch (const std::exception& error) {
        return Fail(Text(error.what()));
    }
}
