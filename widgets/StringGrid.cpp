/*
 * Adapts QTableWidget to a numbering in which the heading counts as row 0: the heading texts live
 * in the horizontal header's items, and data row n is the table's row n - 1. The cell and row
 * count methods do this shift, while the resizing code works in the table's own numbering. Once
 * MakeRowsResizable has been called, the viewport's mouse events pass through eventFilter, which
 * finds a row's line with RowLineAt and keeps the dragged row in SizedRow from press to release.
 */
#include "widgets/StringGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <cstdlib>

namespace {
constexpr int DefaultColWidth = 64;
constexpr int RowHeight = 18;
constexpr int LineReach = 2;  // how far from a row's line the pointer may be to drag it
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
    setTabKeyNavigation(false);  // Tab leaves the grid; the arrows move inside it
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a text wider than its cell is cut off at its edge
    horizontalHeader()->setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetColCount(columns);
    SetRowCount(2);
}

int TStringGrid::RowCount() const {
    return rowCount() + 1;
}

void TStringGrid::SetRowCount(int rows) {
    // Both 0 and 1 leave only the headings, with no data rows; 2 gives one data row.
    setRowCount(std::max(rows, 1) - 1);
}

// Every column has a heading cell, also one added later.
void TStringGrid::SetColCount(int columns) {
    setColumnCount(columns);
    for (int col = 0; col < columns; ++col) {
        // Only missing items are made, so headings already set keep their text when the count
        // changes.
        if (!horizontalHeaderItem(col)) {
            setHorizontalHeaderItem(col, new QTableWidgetItem());
        }
    }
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
        // Relies on SetColCount having given the column a heading item, so columns are to be added
        // through it.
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

void TStringGrid::FitColumnTo(int col, const QString& text, int padding) {
    SetColWidth(col, fontMetrics().horizontalAdvance(text) + padding);
}

void TStringGrid::WidenColumnFor(int col, const QString& text, int padding) {
    const int wanted = fontMetrics().horizontalAdvance(text) + padding;
    if (ColWidth(col) < wanted) {
        SetColWidth(col, wanted);
    }
}

void TStringGrid::MakeRowsResizable() {
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over a line.
    viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
}

int TStringGrid::RowLineAt(int y) const {
    // Starts one row above the pointer, since a line can also be grabbed from just below it: with
    // 18 pixel rows from 0, y = 19 lies in row 1 but is 1 pixel from row 0's line. Below the last
    // row rowAt gives -1, and the search starts at row 0.
    for (int row = std::max(0, rowAt(y) - 1); row < rowCount(); ++row) {
        const int line = rowViewportPosition(row) + rowHeight(row);
        if (std::abs(y - line) <= LineReach) {
            return row;
        }
        if (line > y + LineReach) {
            break;
        }
    }
    return -1;
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched != viewport() || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
                                  type != QEvent::MouseButtonRelease)) {
        return QTableWidget::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton) {
                SizedRow = RowLineAt(mouse->position().toPoint().y());
                // A press on a line is kept from the table, so it starts a drag and selects no
                // cell; any other press goes on to it.
                return SizedRow >= 0;
            }
            break;
        case QEvent::MouseMove: {
            const int y = mouse->position().toPoint().y();
            if (SizedRow >= 0) {
                // The height runs from the row's top to the pointer: top 36 and y = 66 ask for 30.
                // Dragging above the top asks for 1.
                setRowHeight(SizedRow, std::max(1, y - rowViewportPosition(SizedRow)));
                return true;
            }
            if (RowLineAt(y) >= 0) {
                viewport()->setCursor(Qt::SplitVCursor);
            } else {
                viewport()->unsetCursor();
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (SizedRow >= 0) {
                // Ends the drag, and the table does not see the release, as it did not see the
                // press.
                SizedRow = -1;
                return true;
            }
            break;
        default:
            break;
    }
    return QTableWidget::eventFilter(watched, event);
}
