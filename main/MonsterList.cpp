// The creature list: the full list, the name filter, the searches by number and by type,
// and the jump to a creature of the evolution list.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <vector>

#include "common/MessageBoxes.h"
#include "common/RecordTextQt.h"
#include "data/NumberConversion.h"
#include "data/RecordText.h"
#include "main/Faunalog_Main.h"
#include "main/ItemDataRole.h"
#include "main/ListEntry.h"
#include "main/Searches.h"
#include "main/UpdatingScope.h"
#include "widgets/ListBox.h"

namespace {

const QString NotFoundText = QStringLiteral("No Pokémon with that Number could be Found !");
const QString NotAddedText = QStringLiteral(
    "Sorry that Pokémon has not beed added yet. Please check for updates to see if it has been "
    "added");

bool EveryRecord(const TPokemonRecord&) {
    return true;
}

// The list entry of a record, made while the data file is read: the list keeps only its texts,
// its number and its mark, never the whole record.
std::unique_ptr<QListWidgetItem> ListEntry(const TPokemonRecord& record) {
    auto entry = std::make_unique<QListWidgetItem>();
    entry->setData(ItemDataRole::CreatureNumberRole, record.Number);
    ShowEntryMarks(*entry, CollectionEntryOf(record));
    return entry;
}

}  // namespace

// The entry's texts and mark, as the record's marks are.
void ShowEntryMarks(QListWidgetItem& item, const TCollectionEntry& entry) {
    item.setText(FromRecordText(ListEntryText(entry)));
    item.setData(Qt::AccessibleTextRole, FromRecordText(ListEntrySpokenText(entry)));
    if (const char mark = ListEntryMark(entry)) {
        item.setData(ItemDataRole::MarkRole, QChar(QLatin1Char(mark)));
    } else {
        item.setData(ItemDataRole::MarkRole, QVariant());
    }
}

// The one way the list is filled. What each list operation does when the data file cannot be
// opened:
//   start-up, Full List, the map's location search   error box, the list as it was
//   the name filter                                   the list emptied, then the error box
//   search by type                                    nothing at all, the list as it was
std::optional<int> TFaunalog::FillList(const TListRule& keep, TMissingDataFile missing) {
    if (missing == TMissingDataFile::EmptyListAndReport) {
        PokemonList->clear();
    }
    std::vector<std::unique_ptr<QListWidgetItem>> entries;
    const bool opened = RecordStore.DataFile().Scan([&](const TPokemonRecord& record) {
        if (keep(record)) {
            entries.push_back(ListEntry(record));
        }
        return true;
    });
    if (!opened) {
        if (missing != TMissingDataFile::KeepListQuietly) {
            ShowErrorBox(this, DataFileMissingText);
        }
        return std::nullopt;
    }
    PokemonList->clear();
    for (std::unique_ptr<QListWidgetItem>& entry : entries) {
        PokemonList->addItem(entry.release());
    }
    ListIsFull = false;
    SelectShownEntry();  // when the list still holds it, so that Down goes on from there
    return int(entries.size());
}

std::optional<int> TFaunalog::FillFullList(TMissingDataFile missing) {
    const std::optional<int> count = FillList(EveryRecord, missing);
    ListIsFull = count.has_value() || ListIsFull;
    return count;
}

void TFaunalog::FullListButtonClick() {
    FillFullList(TMissingDataFile::KeepListAndReport);
}

// The row of the list entry of that number, or -1.
int TFaunalog::EntryRow(int64_t number) const {
    for (int row = 0; row < PokemonList->count(); ++row) {
        const QVariant entryNumber = PokemonList->item(row)->data(ItemDataRole::CreatureNumberRole);
        if (entryNumber.isValid() && entryNumber.toLongLong() == number) {
            return row;
        }
    }
    return -1;
}

void TFaunalog::SelectByNumber(int64_t number) {
    if (!ShowCreature(number)) {
        ShowErrorBox(this, NotFoundText);
    }
}

void TFaunalog::FindByNumClick() {
    FullListButtonClick();
    const std::optional<int32_t> number = ParseWholeNumber(ToRecordText(Number->text()));
    if (!number) {
        ShowErrorBox(this, InvalidNumberText);
        return;
    }
    SelectByNumber(*number);
}

// Enter in the name box shows the one creature whose name it leaves in the list.
void TFaunalog::NameEnter() {
    if (PokemonList->count() == 1) {
        ShowCreature(PokemonList->item(0)->data(ItemDataRole::CreatureNumberRole).toLongLong());
    }
}

void TFaunalog::NameChange() {
    const QString text = Name->text();
    if (!text.isEmpty()) {
        const QChar first = text.front();
        if (first >= QLatin1Char('a') && first <= QLatin1Char('z')) {
            // Setting the text runs this handler again, which filters the list by the new
            // text: the list is not filtered twice.
            Name->setText(first.toUpper() + text.mid(1));
            return;
        }
        Name->setCursorPosition(int(Name->text().size()));
    }
    if (Updating) {
        return;
    }
    const std::string prefix = NamePrefix(ToRecordText(Name->text()));
    FillList([&](const TPokemonRecord& record) { return MatchesNamePrefix(record, prefix); },
             TMissingDataFile::EmptyListAndReport);
}

void TFaunalog::TypeFindClick() {
    if (Type1->currentIndex() < 0) {
        return;
    }
    const std::string type1 = ToRecordText(Type1->currentText());
    const std::string type2 =
        Type2->currentIndex() < 0 ? std::string("None") : ToRecordText(Type2->currentText());
    FillList([&](const TPokemonRecord& record) { return MatchesTypes(record, type1, type2); },
             TMissingDataFile::KeepListQuietly);
}

// A data file that cannot be opened leaves the creature on display as it is.
void TFaunalog::EvolutionListClick() {
    if (!LeaveShownCreature()) {
        return;
    }
    const TUpdatingScope updating(Updating);
    const QListWidgetItem* line = EvolutionList->SelectedItem();
    if (!line) {
        return;
    }
    const std::string name =
        line->data(ItemDataRole::EvolutionNameRole).toByteArray().toStdString();
    std::optional<uint16_t> found;
    const bool opened = RecordStore.DataFile().Scan([&](const TPokemonRecord& record) {
        if (record.Name == name) {
            found = record.Number;
        }
        return !found;
    });
    if (!opened) {
        ShowErrorBox(this, DataFileMissingText);
        return;
    }
    const std::optional<uint16_t> shown =
        ShownRecord ? std::optional<uint16_t>(ShownRecord->Number) : std::nullopt;
    ClearDisplay();
    if (found) {
        FullListButtonClick();
        SelectByNumber(*found);
    } else {
        ShowMessage(this, TMessageKind::Information, NotAddedText);
        if (shown) {
            SelectByNumber(*shown);
        }
    }
    LoadShownPicture();
    PageControl->setCurrentWidget(Page1);
}

std::optional<int> TFaunalog::ListOnly(const TListRule& keep) {
    return FillList(keep, TMissingDataFile::KeepListAndReport);
}

void TFaunalog::ShowFullList() {
    FullListButtonClick();
}

bool TFaunalog::ShowCreature(int64_t number) {
    const int row = EntryRow(number);
    if (row < 0) {
        return false;
    }
    if (!LeaveShownCreature()) {
        SelectShownEntry();
        return true;
    }
    PokemonList->SelectFromCode(row);
    ShowSelectedEntry();
    return true;
}

bool TFaunalog::ShowSelectedAgain() {
    if (!PokemonList->SelectedItem() || !LeaveShownCreature()) {
        return false;
    }
    ShowSelectedEntry();
    return true;
}
