// Showing one creature record in the main window, with its picture and cry.

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSoundEffect>
#include <QUrl>
#include <stdexcept>

#include "common/MessageBoxes.h"
#include "common/RecordTextQt.h"
#include "data/DataFolder.h"
#include "data/RecordText.h"
#include "data/WaveFile.h"
#include "main/Faunalog_Main.h"
#include "main/ItemDataRole.h"
#include "main/PictureFile.h"
#include "main/UpdatingScope.h"
#include "widgets/ListBox.h"
#include "widgets/PictureBox.h"
#include "widgets/RatingsChart.h"
#include "widgets/StringGrid.h"

namespace {

// The room a column of the machines and attacks grids leaves beside its widest text.
constexpr int CellPadding = 15;

void SelectItemIgnoringCase(QComboBox* box, const std::string& text) {
    box->setCurrentIndex(box->findText(FromRecordText(text), Qt::MatchFixedString));
}

}  // namespace

// The path of the shown creature's picture or cry, named by the number box; none when the box
// holds anything but digits.
QString TFaunalog::CreatureFilePath(TCreatureFile file) const {
    const std::string name = CreatureFileName(file, Number->text().toStdString());
    return name.empty() ? QString() : DataPath(QString::fromStdString(name));
}

void TFaunalog::ClearDisplay() {
    ShownRecord.reset();
    ShowOnEveryPage();
}

void TFaunalog::ShowRecord(const TPokemonRecord& record) {
    ShownRecord = record;
    ShowOnEveryPage();
}

void TFaunalog::ShowOnEveryPage() {
    ShowData();
    for (TPageMadeWhenShown* page : {Page2, Page3, Page4, Page6}) {
        page->Refill();
    }
}

void TFaunalog::AddStatBars(TRatingsChart* chart, const TPokemonRecord& record) {
    chart->AddBar(record.StatHP, QStringLiteral("Hit Points"), QColor(255, 255, 0));
    chart->AddBar(record.StatAttack, QStringLiteral("Attack"), QColor(255, 0, 0));
    chart->AddBar(record.StatDefence, QStringLiteral("Defence"), QColor(128, 128, 128));
    chart->AddBar(record.StatSpeed, QStringLiteral("Speed"), QColor(0, 128, 0));
    chart->AddBar(record.StatSpecial, QStringLiteral("Special"), QColor(0, 0, 255));
}

void TFaunalog::ShowData() {
    for (QLineEdit* edit : {Number, Name, HeightData, Weight}) {
        edit->clear();
    }
    for (QPlainTextEdit* memo : {RBInfoMemo, YInfoMemo}) {
        memo->clear();
    }
    SeenCheck->setChecked(false);
    CaughtCheck->setChecked(false);
    // A creature that is not seen cannot be caught; one that is can be, or be let go, with
    // no need to untick Seen first.
    const auto enableCaught =
        qScopeGuard([this] { CaughtCheck->setEnabled(SeenCheck->isChecked()); });
    if (!ShownRecord) {
        return;
    }
    const TPokemonRecord& r = *ShownRecord;
    Number->setText(QString::fromStdString(PadNumber(r.Number)));
    Number->setCursorPosition(0);
    Name->setText(FromRecordText(r.Name));  // the name box upper-cases the first letter
    Weight->setText(QString::fromStdString(WeightText(r.Weight)));
    HeightData->setText(FromRecordText(r.Height));
    RBInfoMemo->setPlainText(MemoText(r.DescriptionRB));
    YInfoMemo->setPlainText(MemoText(r.DescriptionY));
    SeenCheck->setChecked(IsFlagSet(r.Seen));
    CaughtCheck->setChecked(IsFlagSet(r.Caught));
    SelectItemIgnoringCase(Type1, r.Type1);
    SelectItemIgnoringCase(Type2, r.Type2);
    for (QPlainTextEdit* memo : {RBInfoMemo, YInfoMemo}) {
        memo->moveCursor(QTextCursor::Start);
        memo->ensureCursorVisible();
    }
}

void TFaunalog::ShowLocations() {
    for (QPlainTextEdit* memo : {Red, Blue, Yellow, Gold, Silver}) {
        memo->clear();
    }
    if (!ShownRecord) {
        return;
    }
    const TPokemonRecord& r = *ShownRecord;
    Red->setPlainText(FromRecordText(LocationText(r.RarityRed, r.LocationRed)));
    Blue->setPlainText(FromRecordText(LocationText(r.RarityBlue, r.LocationBlue)));
    Yellow->setPlainText(FromRecordText(LocationText(r.RarityYellow, r.LocationYellow)));
    Gold->setPlainText(FromRecordText(LocationText(r.RarityGold, r.LocationGold)));
    Silver->setPlainText(FromRecordText(LocationText(r.RaritySilver, r.LocationSilver)));
}

void TFaunalog::ShowMachines() {
    for (TStringGrid* grid : {TMGrid, HmGrid}) {
        grid->clearContents();
        grid->SetRowCount(2);
        grid->scrollToTop();  // each creature's list starts at its first row
    }
    if (ShownRecord) {
        FillMachineGrid(TMGrid, ShownRecord->TMs, QStringLiteral("Yellow Tm's"),
                        ShownRecord->YellowTMs);
        FillMachineGrid(HmGrid, ShownRecord->HMs, QStringLiteral("Yellow Hm's"),
                        ShownRecord->YellowHMs);
    }
}

void TFaunalog::ShowAttacksAndNotes() {
    const TUpdatingScope updating(Updating);
    AttackGrid->clearContents();
    AttackGrid->SetRowCount(2);
    AttackGrid->scrollToTop();
    EvolutionList->clear();
    Notes->clear();
    Notes->setToolTip(QString());
    NotesShown.clear();
    ShowNotesCount();
    if (!ShownRecord) {
        return;
    }
    const TPokemonRecord& r = *ShownRecord;
    for (const TEvolutionEntry& evolution : r.Evolutions) {
        if (!evolution.Level.empty()) {
            auto* line = new QListWidgetItem(
                FromRecordText("L " + evolution.Level.str() + ", " + evolution.Name.str()));
            line->setData(ItemDataRole::EvolutionNameRole,
                          QByteArray::fromStdString(evolution.Name.str()));
            EvolutionList->addItem(line);
        }
    }
    for (size_t slot = 1; slot <= r.Attacks.size(); ++slot) {
        const TAttackEntry& attack = r.Attacks[slot - 1];
        if (attack.LevelRB.empty()) {
            continue;
        }
        const int row = int(slot);
        AttackGrid->SetRowCount(AttackGrid->RowCount() + 1);
        AttackGrid->SetCell(0, row, FromRecordText("L " + attack.LevelRB.str()));
        AttackGrid->SetCell(1, row, FromRecordText("L " + attack.LevelY.str()));
        AttackGrid->SetCell(2, row, FromRecordText(attack.Name));
        AttackGrid->SetCell(3, row, FromRecordText(attack.AttackType));
        AttackGrid->WidenColumnFor(2, AttackGrid->Cell(2, row), CellPadding);
        AttackGrid->WidenColumnFor(3, AttackGrid->Cell(3, row), CellPadding);
    }
    if (AttackGrid->RowCount() > 2) {
        AttackGrid->SetRowCount(AttackGrid->RowCount() - 1);  // drop the spare row
    }
    Notes->setPlainText(MemoText(r.Notes));
    NotesShown = Notes->toPlainText();
}

// The ratings of the creature on display; a comparison made for another creature goes.
void TFaunalog::ShowStats() {
    for (TRatingsChart* chart : {CurrentStatsChart, CompareChart}) {
        chart->ClearBars();
        chart->ClearTitle();
    }
    CompareEdit->clear();
    if (ShownRecord) {
        CurrentStatsChart->AddTitleLine(QStringLiteral("Pokémon Stats for ") + Name->text());
        AddStatBars(CurrentStatsChart, *ShownRecord);
    }
}

// Writes the machines in use into rows 1 to n, the heading of the Yellow machines into
// the spare row n + 1 and the Yellow machines below it.
void TFaunalog::FillMachineGrid(TStringGrid* grid, std::span<const TMachineEntry> machines,
                                const QString& yellowHeading,
                                std::span<const TMachineEntry> yellowSlots) {
    auto fill = [grid](std::span<const TMachineEntry> entries, int base) {
        for (size_t slot = 1; slot <= entries.size(); ++slot) {
            const TMachineEntry& machine = entries[slot - 1];
            if (machine.MachineNo.empty()) {
                continue;
            }
            const int row = base + int(slot);
            grid->SetRowCount(grid->RowCount() + 1);
            const std::string cells[] = {machine.MachineNo, machine.Name, machine.AttackType};
            for (int col = 0; col < 3; ++col) {
                grid->SetCell(col, row, FromRecordText(cells[col]));
                grid->WidenColumnFor(col, grid->Cell(col, row), CellPadding);
            }
        }
    };
    fill(machines, 0);
    const int base = grid->RowCount() - 1;
    grid->SetCell(1, base, yellowHeading);
    fill(yellowSlots, base);
}

void TFaunalog::LoadPicture(const QString& path) {
    // The file name's extension chooses the decoder, as ".JPG" chooses JPEG.
    const TPictureFile file = ReadPictureFile(path, QFileInfo(path).suffix().toLower().toLatin1());
    if (file.Picture.isNull()) {
        PokemonImage->Clear();
        if (!file.Problem.isEmpty()) {
            ShowErrorBox(this, file.Problem);
        }
        return;
    }
    // Shown in 24-bit colour, a greyscale picture too, in the format the screen draws directly.
    PokemonImage->SetPicture(file.Picture.convertToFormat(QImage::Format_RGB32));
}

void TFaunalog::LoadCry(const QString& path) {
    // Setting the source afresh makes the player open the file again, so a cry that cannot
    // be opened is reported every time it is loaded.
    CryPlayer->setSource(QUrl());
    switch (CheckCryFile(path.toStdString())) {
        case TCryFile::Missing:
            return;
        case TCryFile::TooLarge:
            throw std::runtime_error("The cry \"" + path.toStdString() + "\" is larger than " +
                                     std::to_string(LargestCry / (1024 * 1024)) +
                                     " MB: it is not played.");
        case TCryFile::Damaged:
            throw std::runtime_error("The cry \"" + path.toStdString() + "\" could not be opened.");
        case TCryFile::Playable:
            break;
    }
    CryPlayer->setSource(QUrl::fromLocalFile(path));
}

const QImage& TFaunalog::ShownPicture() const {
    return PokemonImage->Picture();
}

void TFaunalog::PokemonImageClick() {
    if (!CryPlayer->source().isEmpty()) {
        CryPlayer->stop();
        CryPlayer->play();
    }
}

// Unsaved notes the user keeps keep their creature's entry selected.
void TFaunalog::PokemonListClick() {
    if (!LeaveShownCreature()) {
        SelectShownEntry();
        return;
    }
    ShowSelectedEntry();
}

// Shows every record of the selected entry's number: with duplicates the last one stays
// shown. A data file that cannot be opened is reported; nothing is shown then.
void TFaunalog::ShowSelectedEntry() {
    const TUpdatingScope updating(Updating);
    const QListWidgetItem* entry = PokemonList->SelectedItem();
    if (!entry) {
        return;
    }
    const int number = entry->data(ItemDataRole::CreatureNumberRole).toInt();
    const std::optional<std::vector<TPokemonRecord>> records =
        RecordStore.RecordsOf(static_cast<uint16_t>(number));
    if (!records) {
        ShowErrorBox(this, DataFileMissingText);
        return;
    }
    for (const TPokemonRecord& record : *records) {
        ShowRecord(record);
    }
    LoadShownPicture();
    LoadCry(CreatureFilePath(TCreatureFile::Cry));
}

void TFaunalog::LoadShownPicture() {
    PokemonImage->setAccessibleName(Name->text().isEmpty()
                                        ? QStringLiteral("Pokémon Picture")
                                        : QStringLiteral("Picture of ") + Name->text());
    LoadPicture(CreatureFilePath(TCreatureFile::Picture));
}
