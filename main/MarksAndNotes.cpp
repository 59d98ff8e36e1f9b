// The user's own record of the shown creature: seen and caught marks and a short note,
// written into its record of the data file at once.

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "main/Faunalog_Main.h"
#include "main/MessageBoxes.h"
#include "main/RecordChanges.h"
#include "main/RecordText.h"
#include "widgets/ListBox.h"

namespace {
const QString NotesAmendedText = QStringLiteral("This Pokemon's Notes have been Amended !");
}  // namespace

// Changes every record of the shown creature's number with change and runs afterWrite for
// each record written. With no creature shown there is no number to go by.
void TFaunalog::UpdateShownRecord(const std::function<void(TPokemonRecord&)>& change,
                                  const std::function<void()>& afterWrite) {
    if (!ShownRecord) {
        ShowErrorBox(this, InvalidNumberText);
        return;
    }
    if (!ChangeRecordsOf(MonsterFile, ShownRecord->Number, change, afterWrite)) {
        ShowErrorBox(this, DataFileMissingText);
    }
}

// The list is rebuilt with every creature, and the shown creature's entry is selected
// without showing it again.
void TFaunalog::RefreshListAfterMark() {
    FullListButton->click();
    const QString entryStart =
        ShownRecord ? QString::fromStdString(PadNumber(ShownRecord->Number) + " - ") : QString();
    int row = -1;
    for (int i = 0; ShownRecord && i < PokemonList->count(); ++i) {
        if (PokemonList->item(i)->text().startsWith(entryStart)) {
            row = i;
            break;
        }
    }
    PokemonList->SelectFromCode(row);
}

void TFaunalog::SeenCheckClick() {
    if (Updating) {
        return;
    }
    const bool seen = SeenCheck->isChecked();
    if (seen) {
        CaughtCheck->setEnabled(true);
    } else {
        CaughtCheck->setChecked(false);  // writes caught 0 first when it was ticked
        CaughtCheck->setEnabled(false);
    }
    UpdateShownRecord(SeenChange(seen));
    RefreshListAfterMark();
}

void TFaunalog::CaughtCheckClick() {
    if (Updating) {
        return;
    }
    const bool caught = CaughtCheck->isChecked();
    if (caught && !SeenCheck->isChecked()) {
        SeenCheck->setChecked(true);  // marks the creature seen as well
    }
    UpdateShownRecord(CaughtChange(caught));
    RefreshListAfterMark();
}

void TFaunalog::SaveButtonClick() {
    UpdateShownRecord(NotesChange(Notes->toPlainText().toStdString()),
                      [this] { ShowMessage(this, TMessageKind::Information, NotesAmendedText); });
}
