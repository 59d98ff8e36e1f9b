// The user's own record of the shown creature: seen and caught marks and a short note,
// written into its record of the data file at once.

#include <QCheckBox>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "common/MessageBoxes.h"
#include "common/RecordTextQt.h"
#include "main/Faunalog_Main.h"
#include "main/RecordChanges.h"
#include "main/RecordText.h"
#include "main/UpdatingScope.h"
#include "widgets/ListBox.h"

namespace {
const QString NotesAmendedText = QStringLiteral("This Pokemon's Notes have been Amended !");

// Sets a check box from code without running its handler.
void SetQuietly(QCheckBox* box, bool checked, bool& updating) {
    const TUpdatingScope scope(updating);
    box->setChecked(checked);
}

}  // namespace

// While another copy of the program holds the lock of a record, the window keeps being drawn
// and its timers run; what the user types waits until the change is over.
void WaitForLockedRecord(std::chrono::milliseconds interval) {
    QEventLoop loop;
    QTimer::singleShot(interval, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Changes every record of the shown creature's number with change and runs afterWrite for
// each record written. With no creature shown there is no number to go by. Gives whether the
// change was written.
bool TFaunalog::UpdateShownRecord(const std::function<void(TPokemonRecord&)>& change,
                                  const std::function<void()>& afterWrite) {
    if (!ShownRecord) {
        ShowErrorBox(this, InvalidNumberText);
        return false;
    }
    try {
        if (!ChangeRecordsOf(MonsterFile, ShownRecord->Number, change, afterWrite)) {
            ShowErrorBox(this, DataFileMissingText);
            return false;
        }
    } catch (const TRecordBusy&) {
        ShowMessage(this, TMessageKind::Warning,
                    QStringLiteral("Another copy of the program is changing the data file, so "
                                   "the record of %1 was left as it was. Please try again later.")
                        .arg(FromRecordText(ShownRecord->Name)));
        return false;
    }
    return true;
}

// The list is rebuilt with every creature, and the shown creature's entry is selected
// without showing it again.
void TFaunalog::RefreshListAfterMark() {
    FullListButton->click();
    PokemonList->SelectFromCode(ShownRecord ? EntryRow(ShownRecord->Number) : -1);
}

// A mark that cannot be written is set back as it was.
void TFaunalog::SeenCheckClick() {
    if (Updating) {
        return;
    }
    const bool seen = SeenCheck->isChecked();
    if (seen) {
        CaughtCheck->setEnabled(true);
    } else {
        CaughtCheck->setChecked(false);  // writes caught 0 first when it was ticked
        if (CaughtCheck->isChecked()) {
            SetQuietly(SeenCheck, true, Updating);
            return;
        }
        CaughtCheck->setEnabled(false);
    }
    if (!UpdateShownRecord(SeenChange(seen))) {
        SetQuietly(SeenCheck, !seen, Updating);
        CaughtCheck->setEnabled(!seen);
        return;
    }
    RefreshListAfterMark();
}

void TFaunalog::CaughtCheckClick() {
    if (Updating) {
        return;
    }
    const bool caught = CaughtCheck->isChecked();
    if (caught && !SeenCheck->isChecked()) {
        SeenCheck->setChecked(true);  // marks the creature seen as well
        if (!SeenCheck->isChecked()) {
            SetQuietly(CaughtCheck, false, Updating);
            return;
        }
    }
    if (!UpdateShownRecord(CaughtChange(caught))) {
        SetQuietly(CaughtCheck, !caught, Updating);
        return;
    }
    RefreshListAfterMark();
}

void TFaunalog::SaveButtonClick() {
    UpdateShownRecord(NotesChange(Notes->toPlainText().toStdString()),
                      [this] { ShowMessage(this, TMessageKind::Information, NotesAmendedText); });
}
