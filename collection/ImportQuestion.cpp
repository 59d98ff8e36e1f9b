/*
 * Puts an import plan to the user as a question and, once it is accepted, runs it through the
 * record store and reports the outcome. ConfirmImport changes nothing itself, and ImportConfirmed
 * does not ask again, so it is meant to run only after the former gave true. Both build their
 * lists with Listed, whose text brings its own blank line in front, so an empty list leaves no gap
 * in the sentence around it.
 */
#include "collection/ImportQuestion.h"

#include <QStringList>
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "common/MessageBoxes.h"
#include "common/Records.h"

namespace {

// How many lines a list in a box shows before it only counts the rest.
constexpr size_t LinesListed = 12;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// "\n\nheading\nline\nline\nand 3 more."
QString Listed(const QString& heading, const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return {};
    }
    QString text = QStringLiteral("\n\n") + heading;
    // With 15 lines, 12 are shown and "and 3 more." follows; with exactly 12, all are shown and
    // nothing is added.
    const size_t listed = std::min(lines.size(), LinesListed);
    for (size_t i = 0; i < listed; ++i) {
        text += QLatin1Char('\n') + Text(lines[i]);
    }
    if (lines.size() > listed) {
        text += QStringLiteral("\nand %1 more.").arg(lines.size() - listed);
    }
    return text;
}

}  // namespace

bool ConfirmImport(QWidget* parent, const QString& source, const TImportPlan& plan) {
    const QString skipped = Listed(QStringLiteral("These are skipped:"), plan.Skipped);
    // There is nothing to ask here, but skipped rows are still told, as they may be why nothing
    // changes.
    if (plan.Changes.empty()) {
        ShowMessage(parent, TMessageKind::Information,
                    QStringLiteral("%1 changes no mark and no notes.%2").arg(source, skipped));
        return false;
    }
    std::vector<std::string> changes;
    for (const TImportPlan::TChange& change : plan.Changes) {
        changes.push_back(ChangeText(change));
    }
    // All four texts go into one call of arg, which fills the places in a single pass: a "%2"
    // inside a file name or a creature's line stays as it is.
    const QString question =
        QStringLiteral(
            "Importing %1 changes %2.%3%4\n\nThe marks and notes as they are now are "
            "kept in the data folder first. Import?")
            .arg(source, Text(ChangeCounts(plan)),
                 Listed(QStringLiteral("These creatures change:"), changes), skipped);
    // Any answer but Import counts as no.
    return ShowMessage(parent, TMessageKind::Confirmation, question,
                       {TMessageButton::Import, TMessageButton::Cancel}) == TMessageButton::Import;
}

QString ImportConfirmed(QWidget* parent, TRecords& records, const TImportPlan& plan,
                        const QString& dataFolder) {
    const TImportOutcome outcome =
        records.Import(plan, dataFolder.toStdString(), std::time(nullptr));
    if (!outcome.Failure.empty()) {
        const QString failure =
            QStringLiteral("Nothing was imported: %1.").arg(Text(outcome.Failure));
        ShowErrorBox(parent, failure);
        return failure;
    }
    const QString kept = Text(outcome.BackupPath);
    const TImportResult& result = outcome.Result;
    const QString imported =
        QStringLiteral("The marks and notes of %1 creatures were imported.").arg(result.Written);
    // Part of the plan may fail while the rest is written. Listed with an empty heading gives two
    // line breaks and then "\nline", so mid(2) leaves the list starting right under the colon.
    if (!result.NotImported.empty()) {
        ShowMessage(parent, TMessageKind::Warning,
                    QStringLiteral("%1 %2 of the planned changes were not:%3\n\nImporting \"%4\" "
                                   "brings back the marks and notes as they were.")
                        .arg(imported)
                        .arg(result.NotImported.size())
                        .arg(Listed({}, result.NotImported).mid(2))
                        .arg(kept));
        return imported + QStringLiteral(" %1 were not.").arg(result.NotImported.size());
    }
    ShowMessage(parent, TMessageKind::Information,
                QStringLiteral("%1 Those they had before are kept in \"%2\": importing that file "
                               "undoes this import.")
                    .arg(imported, kept));
    return imported + QStringLiteral(" Those they had before are kept in \"%1\".").arg(kept);
}
