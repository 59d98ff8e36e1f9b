#pragma once

#include <QTableWidget>

// A table whose first row is a fixed heading row that stays in view. Rows are counted and
// numbered with the heading row included: row 0 is the headings, row 1 the first data row,
// and RowCount() of a grid with one data row is 2. A text wider than its cell is cut off at
// the cell's edge.
class TStringGrid : public QTableWidget {
    Q_OBJECT
  public:
    TStringGrid(int columns, QWidget* parent = nullptr);

    int RowCount() const;
    void SetRowCount(int rows);  // at least 1: the heading row always exists
    void SetColCount(int columns);

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);  // ignored outside the grid

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    // Makes the column as wide as text in the grid's font plus padding pixels.
    void FitColumnTo(int col, const QString& text, int padding);
    // Makes the column at least that wide: a column only grows here.
    void WidenColumnFor(int col, const QString& text, int padding);

    // Lets the user drag the line under a data row up or down to change the row's height.
    void MakeRowsResizable();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The data row (QTableWidget's numbering) whose bottom line lies at viewport height y, or
    // -1 when none does.
    int RowLineAt(int y) const;

    int SizedRow = -1;  // the row being resized by a drag, or -1
};
