// The creature list: the full list, the name filter, the searches by number and by type,
// and the jump to a creature of the evolution list.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "data/NumberConversion.h"
#include "main/Faunalog_Main.h"
#include "main/MessageBoxes.h"
#include "main/RecordTextQt.h"
#include "main/Searches.h"
#include "main/UpdatingScope.h"
#include "widgets/ListBox.h"

namespace {

const QString NotFoundText = QStringLiteral("No Pokémon with that Number could be Found !");
const QString NotAddedText = QStringLiteral(
    "Sorry that Pokémon has not beed added yet. Please check for updates to see if it has been "
    "added");

}  // namespace

void TFaunalog::FullListButtonClick() {
    std::vector<TPokemonRecord> records;
    const bool opened = MonsterFile.Scan([&](const TPokemonRecord& record) {
        records.push_back(record);
        return true;
    });
    if (!opened) {
        ShowErrorBox(this, DataFileMissingText);
        return;
    }
    PokemonList->clear();
    for (const TPokemonRecord& record : records) {
        AddListEntry(record);
    }
}

void TFaunalog::SelectByNumber(int64_t number) {
    for (int row = 0; row < PokemonList->count(); ++row) {
        bool isNumber = false;
        const int entryNumber = PokemonList->item(row)->text().left(3).toInt(&isNumber);
        if (isNumber && entryNumber == number) {
            PokemonList->SelectFromCode(row);
            PokemonListClick();
            return;
        }
    }
    ShowErrorBox(this, NotFoundText);
}

void TFaunalog::FindByNumClick() {
    FullListButton->click();
    const std::optional<int32_t> number = ParseWholeNumber(ToRecordText(Number->text()));
    if (!number) {
        ShowErrorBox(this, InvalidNumberText);
        return;
    }
    SelectByNumber(*number);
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
    PokemonList->clear();
    const bool opened = MonsterFile.Scan([&](const TPokemonRecord& record) {
        if (MatchesNamePrefix(record, prefix)) {
            AddListEntry(record);
        }
        return true;
    });
    if (!opened) {
        ShowErrorBox(this, DataFileMissingText);
    }
}

void TFaunalog::TypeFindClick() {
    if (Type1->currentIndex() < 0) {
        return;
    }
    const std::string type1 = ToRecordText(Type1->currentText());
    const std::string type2 =
        Type2->currentIndex() < 0 ? std::string("None") : ToRecordText(Type2->currentText());
    std::vector<TPokemonRecord> found;
    const bool opened = MonsterFile.Scan([&](const TPokemonRecord& record) {
        if (MatchesTypes(record, type1, type2)) {
            found.push_back(record);
        }
        return true;
    });
    if (!opened) {
        return;
    }
    PokemonList->clear();
    for (const TPokemonRecord& record : found) {
        AddListEntry(record);
    }
}

void TFaunalog::EvolutionListClick() {
    const TUpdatingScope updating(Updating);
    const QString line = EvolutionList->SelectedText();
    if (line.isEmpty()) {
        return;
    }
    const std::optional<int32_t> shown = ParseWholeNumber(ToRecordText(Number->text()));
    const std::string name = ToRecordText(line.mid(6));
    ClearDisplay();

    std::optional<uint16_t> found;
    const bool opened = MonsterFile.Scan([&](const TPokemonRecord& record) {
        if (record.Name == name) {
            found = record.Number;
        }
        return !found;
    });
    if (!opened) {
        MonsterFile.CreateMonsterFile();
        MonsterFile.CloseMonsterFile();
    }

    if (found) {
        FullListButton->click();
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
