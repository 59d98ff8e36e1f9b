#include "reference/Faunalog_TypesInfo.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/MessageBoxes.h"
#include "common/RecordTextQt.h"
#include "widgets/ControlPlacement.h"
#include "widgets/StringGrid.h"

namespace {

constexpr int RowHeight = 18;
constexpr int Padding = 12;      // around a cell's text
constexpr int DefenceLines = 6;  // the creature and its five factors
constexpr int NameLength = 10;   // the characters of a name a party's choice shows whole
const QString NoCreature = QStringLiteral("(none)");
const QString NoTypes = QString::fromUtf8("\u2013");  // an empty list of types

QString TypeText(std::string_view type) {
    return QString::fromLatin1(type.data(), qsizetype(type.size()));
}

// The grids have room for the types of Gold and Silver, the most.
int MostTypes() {
    return int(TypesOf(TGeneration::Second).size());
}

// The width of the longest type name in the grid's font.
int WidestTypeName(const TStringGrid* grid) {
    int widest = 0;
    for (const std::string_view type : TypesOf(TGeneration::Second)) {
        widest = std::max(widest, grid->fontMetrics().horizontalAdvance(TypeText(type)));
    }
    return widest;
}

// A defending type along the top of the chart: its first three letters.
QString ShortTypeText(std::string_view type) {
    return TypeText(type).left(3);
}

QString FactorCell(int percent) {
    return QString::fromStdString(FactorText(percent));
}

// A factor as a line of the creature on display reads it, and a screen reader: "×2", "×1".
QString FactorTimes(int percent) {
    return QString::fromUtf8("\u00D7") +
           (percent == 100 ? QStringLiteral("1") : FactorCell(percent));
}

// The chart's cells: green where an attack hits hard, orange where it is resisted, grey where
// it does nothing, under black text.
std::optional<QColor> FactorColour(int percent) {
    if (percent >= 200) {
        return QColor(176, 230, 176);
    }
    if (percent == 0) {
        return QColor(176, 176, 176);
    }
    if (percent < 100) {
        return QColor(250, 206, 160);
    }
    return std::nullopt;
}

QColor GapColour() {
    return QColor(250, 176, 176);
}

QLabel* MakeBuddyLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

TStringGrid* MakeGrid(QWidget* parent, const char* name, int columns, const QString& spoken) {
    auto* grid = new TStringGrid(columns, parent);
    grid->setObjectName(QLatin1String(name));
    grid->setAccessibleName(spoken);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

// Writes a cell with its colour; a cell without one has the grid's.
void SetColouredCell(TStringGrid* grid, int col, int row, const QString& text,
                     std::optional<QColor> colour, const QString& spoken) {
    grid->SetCell(col, row, text);
    QTableWidgetItem* cell = grid->item(row - 1, col);
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setData(Qt::BackgroundRole, colour ? QVariant(*colour) : QVariant());
    cell->setData(Qt::ForegroundRole, colour ? QVariant(QColor(Qt::black)) : QVariant());
    cell->setData(Qt::AccessibleTextRole, spoken);
    cell->setToolTip(spoken);
}

// A heading cell of the first column: it looks like the heading row and is not selected.
void SetHeadingCell(TStringGrid* grid, int row, const QString& text) {
    grid->SetCell(0, row, text);
    QTableWidgetItem* heading = grid->item(row - 1, 0);
    heading->setFlags(Qt::ItemIsEnabled);
    heading->setBackground(grid->palette().button());
}

// The rows of a grid made for Gold and Silver's types share its height out among the types of
// the games chosen.
void ShareOutRows(TStringGrid* grid, int rows) {
    grid->SetRowCount(rows + 1);
    const int room = MostTypes() * RowHeight;
    for (int row = 0; row < rows; ++row) {
        grid->setRowHeight(row, room / rows + (row < room % rows ? 1 : 0));
    }
}

// A grid's size with every column and row in view.
QSize WholeGridSize(const TStringGrid* grid, int width) {
    const int frame = 2 * grid->frameWidth();
    return {width + frame, RowHeight * (MostTypes() + 1) + frame};
}

}  // namespace

TTypeInfoForm::TTypeInfoForm(QWidget* parent) : TMadeWhenShown(parent) {
    setObjectName(QStringLiteral("TypeInfoForm"));
    setWindowTitle(QStringLiteral("Type Chart"));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
}

void TTypeInfoForm::SetCreatures(std::vector<TCreatureTypes> creatures,
                                 std::optional<uint16_t> shown) {
    Creatures = std::move(creatures);
    Shown = shown;
    Generation = shown ? FirstGenerationOf(*shown) : TGeneration::Second;
    if (ControlsAreMade()) {
        const QSignalBlocker quiet(GenerationCombo);
        GenerationCombo->setCurrentIndex(GenerationCombo->findData(int(Generation)));
        ShowGeneration();
    }
}

void TTypeInfoForm::MakeControls() {
    auto* body = new QHBoxLayout;
    body->addLayout(CreateChart());
    body->addSpacing(12);
    body->addLayout(CreateParty());

    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(body);
    layout->addLayout(buttons);
    ConnectHandlers();
    RunHandler(this, [this] { ShowGeneration(); });
}

// The choice of the games, the chart and what hits the creature on display. The chart is made
// as wide and as tall as Gold and Silver's types need; Red, Blue and Yellow's share that room
// out.
QBoxLayout* TTypeInfoForm::CreateChart() {
    GenerationCombo = new QComboBox(this);
    GenerationCombo->setObjectName(QStringLiteral("GenerationCombo"));
    GenerationCombo->setAccessibleName(QStringLiteral("Games"));
    GenerationCombo->addItem(QStringLiteral("Red, Blue, Yellow"), int(TGeneration::First));
    GenerationCombo->addItem(QStringLiteral("Gold, Silver"), int(TGeneration::Second));
    GenerationCombo->setCurrentIndex(GenerationCombo->findData(int(Generation)));
    auto* games = new QHBoxLayout;
    games->addWidget(
        MakeBuddyLabel(this, "GenerationLabel", QStringLiteral("&Games"), GenerationCombo));
    games->addWidget(GenerationCombo);
    games->addStretch(1);

    TypesGrid = MakeGrid(this, "TypesGrid", MostTypes() + 1, QStringLiteral("Type Chart"));
    int cellWidth = TypesGrid->fontMetrics().horizontalAdvance(FactorCell(50));
    for (const std::string_view type : TypesOf(TGeneration::Second)) {
        cellWidth =
            std::max(cellWidth, TypesGrid->fontMetrics().horizontalAdvance(ShortTypeText(type)));
    }
    TypesGrid->SetColWidth(0, WidestTypeName(TypesGrid) + Padding);
    TypesGrid->setFixedSize(
        WholeGridSize(TypesGrid, TypesGrid->ColWidth(0) + MostTypes() * (cellWidth + Padding)));

    DefenceMemo = new QPlainTextEdit(this);
    DefenceMemo->setObjectName(QStringLiteral("DefenceMemo"));
    DefenceMemo->setAccessibleName(QStringLiteral("What hits the creature on display"));
    DefenceMemo->setReadOnly(true);
    DefenceMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // its lines wrap
    // Its lines and their margins, and a line more: a memo takes a line that ends at its bottom
    // edge for one cut off, and scrolls.
    DefenceMemo->setFixedSize(
        TypesGrid->width(),
        DefenceMemo->fontMetrics().lineSpacing() * (DefenceLines + 1) +
            2 * (DefenceMemo->frameWidth() + int(DefenceMemo->document()->documentMargin())));

    auto* column = new QVBoxLayout;
    column->addLayout(games);
    column->addWidget(MakeBuddyLabel(
        this, "TypesLabel",
        QStringLiteral("&Chart: the attack's type down the side, the type it hits along the top"),
        TypesGrid));
    column->addWidget(TypesGrid);
    column->addSpacing(6);
    column->addWidget(MakeBuddyLabel(
        this, "DefenceLabel", QStringLiteral("&What hits the creature on display"), DefenceMemo));
    column->addWidget(DefenceMemo);
    column->addStretch(1);
    return column;
}

// The party's six choices and what each attack type does to the party.
QBoxLayout* TTypeInfoForm::CreateParty() {
    PartyBox = new QGroupBox(QStringLiteral("Party"), this);
    PartyBox->setObjectName(QStringLiteral("PartyBox"));
    auto* choices = new QGridLayout(PartyBox);
    for (size_t k = 0; k < PartySize; ++k) {
        const QString number = QString::number(k + 1);
        QComboBox*& combo = PartyCombos[k];
        combo = new QComboBox(PartyBox);
        combo->setObjectName(QStringLiteral("PartyCombo") + number);
        combo->setAccessibleName(QStringLiteral("Party creature ") + number);
        combo->setMinimumContentsLength(NameLength);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        auto* label = new QLabel(QLatin1Char('&') + number, PartyBox);
        label->setObjectName(QStringLiteral("PartyLabel") + number);
        label->setBuddy(combo);
        choices->addWidget(label, int(k), 0);
        choices->addWidget(combo, int(k), 1);
    }
    choices->setColumnStretch(1, 1);

    PartyGrid = MakeGrid(this, "PartyGrid", 3, QStringLiteral("Attacks on the party"));
    const QStringList headings = {QStringLiteral("Attack"), QStringLiteral("Hits hard"),
                                  QStringLiteral("Resisted by")};
    PartyGrid->SetColWidth(0, WidestTypeName(PartyGrid) + Padding);
    for (int col = 0; col < 3; ++col) {
        PartyGrid->SetCell(col, 0, headings[col]);
        PartyGrid->WidenColumnFor(col, headings[col], Padding);
    }
    PartyGrid->setFixedSize(WholeGridSize(
        PartyGrid, PartyGrid->ColWidth(0) + PartyGrid->ColWidth(1) + PartyGrid->ColWidth(2)));

    auto* column = new QVBoxLayout;
    column->addWidget(PartyBox);
    column->addSpacing(6);
    column->addWidget(
        MakeBuddyLabel(this, "AttacksLabel", QStringLiteral("&Attacks on the party"), PartyGrid));
    column->addWidget(PartyGrid);
    column->addStretch(1);
    return column;
}

void TTypeInfoForm::ConnectHandlers() {
    connect(GenerationCombo, &QComboBox::currentIndexChanged, this, Guarded(this, [this] {
                Generation = ChosenGeneration();
                ShowGeneration();
            }));
    for (QComboBox* combo : PartyCombos) {
        connect(combo, &QComboBox::currentIndexChanged, this,
                Guarded(this, [this] { ShowPartySummary(); }));
    }
    connect(CloseButton, &QPushButton::clicked, this,
            Guarded(this, [this] { CloseButtonClick(); }));
}

TGeneration TTypeInfoForm::ChosenGeneration() const {
    return TGeneration(GenerationCombo->currentData().toInt());
}

const TCreatureTypes* TTypeInfoForm::CreatureNumbered(uint16_t number) const {
    for (const TCreatureTypes& creature : Creatures) {
        if (creature.Number == number) {
            return &creature;
        }
    }
    return nullptr;
}

void TTypeInfoForm::ShowGeneration() {
    FillChart();
    ShowDefence();
    FillPartyChoices();
    ShowPartySummary();
}

void TTypeInfoForm::FillChart() {
    const std::span<const std::string_view> types = TypesOf(Generation);
    const int count = int(types.size());
    TypesGrid->SetColCount(count + 1);
    ShareOutRows(TypesGrid, count);
    const int room = TypesGrid->width() - 2 * TypesGrid->frameWidth() - TypesGrid->ColWidth(0);
    for (int col = 1; col <= count; ++col) {
        TypesGrid->SetColWidth(col, room / count + (col <= room % count ? 1 : 0));
        const QString name = TypeText(types[col - 1]);
        TypesGrid->SetCell(col, 0, ShortTypeText(types[col - 1]));
        QTableWidgetItem* heading = TypesGrid->horizontalHeaderItem(col);
        heading->setTextAlignment(Qt::AlignCenter);
        heading->setToolTip(name);
        heading->setData(Qt::AccessibleTextRole, name);
    }
    for (int row = 1; row <= count; ++row) {
        const std::string_view attack = types[row - 1];
        SetHeadingCell(TypesGrid, row, TypeText(attack));
        for (int col = 1; col <= count; ++col) {
            const std::string_view defence = types[col - 1];
            const int percent = Effectiveness(Generation, attack, defence);
            SetColouredCell(TypesGrid, col, row, FactorCell(percent), FactorColour(percent),
                            QStringLiteral("%1 on %2 %3")
                                .arg(TypeText(attack), TypeText(defence), FactorTimes(percent)));
        }
    }
}

// The creature on display, with its types, and what hits it by each factor but 1.
void TTypeInfoForm::ShowDefence() {
    const TCreatureTypes* creature = Shown ? CreatureNumbered(*Shown) : nullptr;
    if (!creature) {
        DefenceMemo->setPlainText(QStringLiteral("No creature on display."));
        return;
    }
    const QString name = FromRecordText(creature->Name);
    if (FirstGenerationOf(creature->Number) > Generation) {
        DefenceMemo->setPlainText(name + QStringLiteral(" is not in Red, Blue and Yellow."));
        return;
    }
    QStringList types;
    for (const std::string_view type : TypesIn(Generation, creature->Type1, creature->Type2)) {
        types << TypeText(type);
    }
    QStringList lines = {name + QStringLiteral(": ") +
                         (types.isEmpty() ? NoTypes : types.join('/'))};
    for (const TDefenceLine& line : DefenceOf(Generation, creature->Type1, creature->Type2)) {
        QStringList attacks;
        for (const std::string_view attack : line.Attacks) {
            attacks << TypeText(attack);
        }
        lines << FactorTimes(line.Percent) + QStringLiteral("  ") +
                     (attacks.isEmpty() ? NoTypes : attacks.join(QStringLiteral(", ")));
    }
    DefenceMemo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TTypeInfoForm::FillPartyChoices() {
    for (QComboBox* combo : PartyCombos) {
        const QVariant chosen = combo->currentData();
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItem(NoCreature);
        for (const TCreatureTypes& creature : Creatures) {
            if (FirstGenerationOf(creature.Number) <= Generation) {
                combo->addItem(FromRecordText(creature.Name), int(creature.Number));
            }
        }
        combo->setCurrentIndex(chosen.isValid() ? std::max(combo->findData(chosen), 0) : 0);
    }
}

// Each attack type of the games chosen, with how many of the party it hits hard and how many
// resist it; where it hits more of them hard than resist it, the party has a gap.
void TTypeInfoForm::ShowPartySummary() {
    std::vector<TCreatureTypes> party;
    for (const QComboBox* combo : PartyCombos) {
        const QVariant number = combo->currentData();
        if (const TCreatureTypes* creature =
                number.isValid() ? CreatureNumbered(uint16_t(number.toInt())) : nullptr) {
            party.push_back(*creature);
        }
    }
    const std::vector<TAttackOnParty> summary = PartySummary(Generation, party);
    ShareOutRows(PartyGrid, int(summary.size()));
    for (int row = 1; row <= int(summary.size()); ++row) {
        const TAttackOnParty& line = summary[size_t(row - 1)];
        const QString attack = TypeText(line.Attack);
        SetHeadingCell(PartyGrid, row, attack);
        SetColouredCell(PartyGrid, 1, row, QString::number(line.HitsHard),
                        line.IsGap() ? std::optional(GapColour()) : std::nullopt,
                        QStringLiteral("%1 hits %2 hard").arg(attack).arg(line.HitsHard));
        SetColouredCell(PartyGrid, 2, row, QString::number(line.ResistedBy), std::nullopt,
                        QStringLiteral("%1 is resisted by %2").arg(attack).arg(line.ResistedBy));
    }
}

void TTypeInfoForm::CloseButtonClick() {
    done(QDialogButtonBox::Yes);
}
