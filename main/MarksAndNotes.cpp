// The user's own record of the shown creature: seen and caught marks and a short note,
// written into its record of the data file at once.

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "Faunalog_Main.h"
#include "ListBox.h"
#include "MessageBoxes.h"
#include "RecordText.h"
#include "RecordTextQt.h"

namespace {
const QString NotesAmendedText = QStringLiteral("This Pokemon's Notes have been Amended !");
}  // namespace

// Changes every record of the shown creature's number with change, writes it back and runs
// afterWrite for each record written. With no creature shown there is no number to go by.
// Each record is changed as it stands in the file at that moment, so that a change another
// instance of the program made to it in the meantime is kept.
void TFaunalog::UpdateShownRecord(const std::function<void(TPokemonRecord&)>& change,
                                  const std::function<void()>& afterWrite) {
    if (!ShownNumber) {
        ShowErrorBox(this, InvalidNumberText);
        return;
    }
    const uint16_t number = *ShownNumber;
    const bool opened = MonsterFile.Scan([&](const TPokemonRecord& record) {
        if (record.Number == number) {
            MonsterFile.ChangeLastRecord(change);
            if (afterWrite) {
                afterWrite();
            }
        }
        return true;
    });
    if (!opened) {
        ShowErrorBox(this, DataFileMissingText);
    }
}

// The list is rebuilt with every creature, and the shown creature's entry is selected
// without showing it again.
void TFaunalog::RefreshListAfterMark() {
    FullListButton->click();
    const QString entryStart =
        ShownNumber ? QString::fromStdString(PadNumber(*ShownNumber) + " - ") : QString();
    int row = -1;
    for (int i = 0; ShownNumber && i < PokemonList->count(); ++i) {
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
    UpdateShownRecord([seen](TPokemonRecord& record) { record.Seen = seen ? 1 : 0; });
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
    UpdateShownRecord([caught](TPokemonRecord& record) { record.Caught = caught ? 1 : 0; });
    RefreshListAfterMark();
}

void TFaunalog::SaveButtonClick() {
    QString text = Notes->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const std::string notes = ToRecordText(text).substr(0, 70);
    UpdateShownRecord([&notes](TPokemonRecord& record) { record.Notes = notes; },
                      [this] { ShowMessage(this, TMessageKind::Information, NotesAmendedText); });
}
