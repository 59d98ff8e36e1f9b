// The user's own record of the shown creature: seen and caught marks and a short note,
// written into its record of the data file at once.

#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>

#include "common/MessageBoxes.h"
#include "common/RecordTextQt.h"
#include "data/RecordChanges.h"
#include "data/RecordText.h"
#include "main/Faunalog_Main.h"
#include "main/UpdatingScope.h"
#include "widgets/ListBox.h"

namespace {
const QString NotesAmendedText = QStringLiteral("This Pokemon's Notes have been Amended !");
const QString NotesRefusedText =
    QStringLiteral("Only characters of Windows-1252 can be kept in the notes.");
const QString NotesFullText =
    QStringLiteral("The notes hold %1 characters, a line break taking two: the rest was left out.")
        .arg(NotesFieldLength);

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
    SelectShownEntry();
    emit MarksChanged();
}

void TFaunalog::ReloadMarks() {
    if (ShownRecord) {
        const TUpdatingScope updating(Updating);
        MonsterFile.Scan([this](const TPokemonRecord& record) {
            if (record.Number == ShownRecord->Number) {
                ShownRecord->Seen = record.Seen;
                ShownRecord->Caught = record.Caught;
                ShownRecord->Notes = record.Notes;
            }
            return true;
        });
        SeenCheck->setChecked(IsFlagSet(ShownRecord->Seen));
        CaughtCheck->setChecked(IsFlagSet(ShownRecord->Caught));
        CaughtCheck->setEnabled(SeenCheck->isChecked());
        if (Notes) {
            Notes->setPlainText(MemoText(ShownRecord->Notes));
            NotesShown = Notes->toPlainText();
        }
    }
    RefreshListAfterMark();
}

void TFaunalog::SelectShownEntry() {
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
    SaveNotes([this] { ShowMessage(this, TMessageKind::Information, NotesAmendedText); });
}

// The memo's text always fits the notes field, so what it shows is what is saved: of what the
// user types or pastes, the characters the field cannot hold and what goes past its length
// are taken out again at once, with the reason in the memo's tooltip until another creature
// is shown. The caret stays after what was kept.
void TFaunalog::NotesTextChanged() {
    if (CheckingNotes) {
        return;
    }
    const QString text = Notes->toPlainText();
    if (!Updating && text != NotesAccepted) {
        const qsizetype oldSize = NotesAccepted.size();
        const qsizetype newSize = text.size();
        qsizetype prefix = 0;
        while (prefix < oldSize && prefix < newSize && text[prefix] == NotesAccepted[prefix]) {
            ++prefix;
        }
        if (prefix > 0 && text[prefix - 1].isHighSurrogate()) {
            --prefix;
        }
        qsizetype suffix = 0;
        while (suffix < oldSize - prefix && suffix < newSize - prefix &&
               text[newSize - 1 - suffix] == NotesAccepted[oldSize - 1 - suffix]) {
            ++suffix;
        }
        if (suffix > 0 && text[newSize - suffix].isLowSurrogate()) {
            --suffix;
        }
        const QString inserted = text.mid(prefix, newSize - prefix - suffix);
        const QString around = text.left(prefix) + text.right(suffix);
        const TNotesFit fit =
            NotesThatFit(inserted.toStdString(), NotesLength(around.toStdString()));
        if (fit.Refused || fit.Cut) {
            const QString kept = QString::fromStdString(fit.Kept);
            QTextCursor cursor(Notes->document());
            cursor.joinPreviousEditBlock();  // one undo takes back the edit and this
            cursor.setPosition(int(prefix));
            cursor.setPosition(int(newSize - suffix), QTextCursor::KeepAnchor);
            {
                CheckingNotes = true;
                cursor.insertText(kept);
                CheckingNotes = false;
            }
            cursor.endEditBlock();
            Notes->setTextCursor(cursor);
            const QString reason = fit.Refused ? NotesRefusedText : NotesFullText;
            Notes->setToolTip(reason);
            QToolTip::showText(Notes->mapToGlobal(Notes->cursorRect().bottomLeft()), reason, Notes);
        }
    }
    NotesAccepted = Notes->toPlainText();
    ShowNotesCount();
}

void TFaunalog::ShowNotesCount() {
    const int used = NotesLength(Notes->toPlainText().toStdString());
    NotesCount->setText(QStringLiteral("%1/%2").arg(used).arg(NotesFieldLength));
    NotesCount->setAccessibleDescription(
        QStringLiteral("%1 of %2 characters used").arg(used).arg(NotesFieldLength));
}

// Writes the memo's text into the shown creature's record, as the Save button does.
bool TFaunalog::SaveNotes(const std::function<void()>& afterWrite) {
    const QString text = Notes->toPlainText();
    if (!UpdateShownRecord(NotesChange(text.toStdString()), afterWrite)) {
        return false;
    }
    ShownRecord->Notes = NotesFieldText(text.toStdString());
    NotesShown = text;
    emit MarksChanged();
    return true;
}

bool TFaunalog::LeaveShownCreature() {
    if (!Notes || !ShownRecord || Notes->toPlainText() == NotesShown) {
        return true;
    }
    const TMessageButton answer =
        ShowMessage(this, TMessageKind::Confirmation,
                    QStringLiteral("Save the notes of %1?").arg(FromRecordText(ShownRecord->Name)),
                    {TMessageButton::Save, TMessageButton::Discard, TMessageButton::Cancel});
    switch (answer) {
        case TMessageButton::Save:
            return SaveNotes();
        case TMessageButton::Discard: {
            const TUpdatingScope updating(Updating);
            Notes->setPlainText(NotesShown);
            return true;
        }
        default:
            return false;
    }
}
