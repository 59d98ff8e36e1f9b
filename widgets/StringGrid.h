#pragma once

#include <QTableWidget>

// A table whose first row is a fixed heading row that stays in view. Rows are counted and
// numbered with the heading row included: row 0 is the headings, row 1 the first data row,
// and RowCount() of a grid with one data row is 2.
class TStringGrid : public QTableWidget {
    Q_OBJECT
  public:
    TStringGrid(int columns, QWidget* parent = nullptr);

    int RowCount() const;
    void SetRowCount(int rows);  // at least 1: the heading row always exists

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);  // ignored outside the grid

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    // Makes the column at least as wide as text in the grid's font plus 15 pixels.
    void WidenColumnFor(int col, const QString& text);
};
