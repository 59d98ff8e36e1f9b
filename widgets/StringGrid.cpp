#include "StringGrid.h"

#include <QHeaderView>

namespace {
constexpr int DefaultColWidth = 64;
constexpr int RowHeight = 18;
}  // namespace

TStringGrid::TStringGrid(int columns, QWidget* parent) : QTableWidget(1, columns, parent) {
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(RowHeight);
    horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setFixedHeight(RowHeight);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int col = 0; col < columns; ++col) {
        setHorizontalHeaderItem(col, new QTableWidgetItem());
    }
    SetRowCount(2);
}

int TStringGrid::RowCount() const {
    return rowCount() + 1;
}

void TStringGrid::SetRowCount(int rows) {
    setRowCount(std::max(rows, 1) - 1);
}

QString TStringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return cell ? cell->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    if (col < 0 || col >= columnCount() || row < 0 || row >= RowCount()) {
        return;  // a cell outside the grid holds no text
    }
    if (row == 0) {
        horizontalHeaderItem(col)->setText(text);
        return;
    }
    if (QTableWidgetItem* cell = item(row - 1, col)) {
        cell->setText(text);
    } else {
        setItem(row - 1, col, new QTableWidgetItem(text));
    }
}

int TStringGrid::ColWidth(int col) const {
    return columnWidth(col);
}

void TStringGrid::SetColWidth(int col, int width) {
    setColumnWidth(col, width);
}

void TStringGrid::WidenColumnFor(int col, const QString& text) {
    const int wanted = fontMetrics().horizontalAdvance(text) + 15;
    if (ColWidth(col) < wanted) {
        SetColWidth(col, wanted);
    }
}
