// The user's own record of the shown creature: seen and caught marks and a short note,
// written into its record of the data file at once.

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>

#include "common/MessageBoxes.h"
#include "common/RecordTextQt.h"
#include "data/RecordChanges.h"
#include "data/RecordText.h"
#include "main/Faunalog_Main.h"
#include "main/ItemDataRole.h"
#include "main/ListEntry.h"
#include "main/UpdatingScope.h"
#include "widgets/ListBox.h"

namespace {
const QString NotesAmendedText = QStringLiteral("This Pokemon's Notes have been Amended !");
const QString NotesRefusedText = QStringLiteral(
    "The notes keep the letters of Western European languages, digits and "
    "punctuation; other scripts and emoji cannot be kept.");
const QString NotesFullText =
    QStringLiteral("The notes hold %1 characters, a line break taking two: the rest was left out.")
        .arg(NotesFieldLength);

// Sets a check box from code without running its handler.
void SetQuietly(QCheckBox* box, bool checked, bool& updating) {
    const TUpdatingScope scope(updating);
    box->setChecked(checked);
}

}  // namespace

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
        const std::optional<int> written = RecordStore.Change(ShownRecord->Number, change);
        if (!written) {
            ShowErrorBox(this, DataFileMissingText);
            return false;
        }
        for (int i = 0; afterWrite && i < *written; ++i) {
            afterWrite();
        }
    } catch (const TRecordBusy&) {
        ShowMessage(this, TMessageKind::Warning, RecordBusyText(FromRecordText(ShownRecord->Name)));
        return false;
    }
    return true;
}

// The list shows every creature after a mark, as Full List does: a list that shows them all
// already has only the entries of the number changed; another is filled again, the shown
// creature's entry selected without showing it again. Notes alone change no entry.
void TFaunalog::ShowMarksOf(int number, bool marksChanged) {
    if (ListIsFull) {
        ShowListMarks(number);
    } else if (marksChanged) {
        FillFullList(TMissingDataFile::KeepListAndReport);
    }
    if (ShownRecord && ShownRecord->Number == number) {
        ShowMarksOfShownRecord();
    }
}

// After another window or program changed the data file: every entry shows the marks as the
// file holds them now, and so does the shown creature, its notes too unless the user is
// changing them.
void TFaunalog::ShowReloadedMarks() {
    if (ListIsFull) {
        FillFullList(TMissingDataFile::KeepListQuietly);
    } else {
        ShowListMarks(std::nullopt);
    }
    if (ShownRecord) {
        ShowMarksOfShownRecord();
    }
}

// The entries of the number, or of every number, show the store's marks: the first entry of a
// number those of its first record, and so on.
void TFaunalog::ShowListMarks(std::optional<int> only) {
    const TCollection& marks = RecordStore.Collection();
    QHash<int, size_t> taken;
    for (int row = 0; row < PokemonList->count(); ++row) {
        QListWidgetItem* item = PokemonList->item(row);
        const int number = item->data(ItemDataRole::CreatureNumberRole).toInt();
        if (only && number != *only) {
            continue;
        }
        const std::vector<size_t> indexes = RecordStore.IndexesOf(static_cast<uint16_t>(number));
        const size_t next = taken[number]++;
        if (next < indexes.size()) {
            ShowEntryMarks(*item, marks.Entries[indexes[next]]);
        }
    }
}

void TFaunalog::ShowMarksOfShownRecord() {
    const std::vector<size_t> indexes = RecordStore.IndexesOf(ShownRecord->Number);
    if (indexes.empty()) {
        return;
    }
    const TCollectionEntry& entry = RecordStore.Collection().Entries[indexes.front()];
    const TUpdatingScope updating(Updating);
    ShownRecord->Seen = entry.Seen ? 1 : 0;
    ShownRecord->Caught = entry.Caught ? 1 : 0;
    SeenCheck->setChecked(entry.Seen);
    CaughtCheck->setChecked(entry.Caught);
    CaughtCheck->setEnabled(entry.Seen);
    if (Notes && Notes->toPlainText() == NotesShown) {
        ShownRecord->Notes = entry.Notes;
        Notes->setPlainText(MemoText(entry.Notes));
        NotesShown = Notes->toPlainText();
    }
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
