#include "reference/Faunalog_TypesInfo.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>

#include "common/MessageBoxes.h"
#include "widgets/ControlPlacement.h"
#include "widgets/StringGrid.h"

namespace {

constexpr int Types = 16;  // the heading row and column and the fifteen types
constexpr int StartColWidth = 32;
const QStringList TypeNames{"Normal",  "Fire",     "Water",  "Electric", "Grass",
                            "Ice",     "Fighting", "Poison", "Ground",   "Flying",
                            "Psychic", "Bug",      "Rock",   "Ghost",    "Dragon"};

}  // namespace

TTypeInfoForm::TTypeInfoForm(QWidget* parent) : TMadeWhenShown(parent) {
    setObjectName(QStringLiteral("TypeInfoForm"));
    setWindowTitle(QStringLiteral("TypeInfoForm"));
    const QFont base = PixelFont(QStringLiteral("MS Sans Serif"), 11);
    setFont(base);
    resize(572, 405);  // the client area of a 580 x 432 window
    move(387, 395);
}

void TTypeInfoForm::MakeControls() {
    TypesGrid = new TStringGrid(Types, this);
    TypesGrid->setObjectName(QStringLiteral("TypesGrid"));
    TypesGrid->setAccessibleName(QStringLiteral("Type Chart"));
    TypesGrid->setGeometry(8, 8, 553, 361);
    TypesGrid->SetRowCount(Types);
    TypesGrid->horizontalHeader()->setDefaultSectionSize(StartColWidth);
    for (int col = 0; col < Types; ++col) {
        TypesGrid->SetColWidth(col, StartColWidth);
    }

    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(246, 376, 81, 25);
    connect(CloseButton, &QPushButton::clicked, this,
            Guarded(this, [this] { CloseButtonClick(); }));
    RunHandler(this, [this] { FormCreate(); });

    // The first column is a heading column: it looks like the heading row and is not selected.
    for (int row = 1; row < Types; ++row) {
        QTableWidgetItem* heading = TypesGrid->item(row - 1, 0);
        heading->setFlags(Qt::ItemIsEnabled);
        heading->setBackground(palette().button());
    }
}

// Names the types along the top, copies the heading row down the side and widens every
// type's column that its name does not fit.
void TTypeInfoForm::FormCreate() {
    for (int col = 1; col < Types; ++col) {
        TypesGrid->SetCell(col, 0, TypeNames[col - 1]);
    }
    for (int row = 0; row < Types; ++row) {
        TypesGrid->SetCell(0, row, TypesGrid->Cell(row, 0));
    }
    for (int col = 1; col < Types; ++col) {
        const int textWidth = TypesGrid->fontMetrics().horizontalAdvance(TypesGrid->Cell(col, 0));
        if (textWidth > TypesGrid->ColWidth(col)) {
            TypesGrid->SetColWidth(col, textWidth + 5);
        }
    }
}

void TTypeInfoForm::CloseButtonClick() {
    done(QDialogButtonBox::Yes);
}
