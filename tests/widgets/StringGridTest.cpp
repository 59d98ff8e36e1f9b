/*
 * Tests TStringGrid from outside: text written to a cell of the grid comes back, text written
 * beyond its edges is dropped, and columns taken away and added again start out empty. The first
 * two tests run once for each row of their data function, and each run builds a fresh grid, so
 * nothing carries over from one to the next.
 */
#include <QtTest>

#include "widgets/StringGrid.h"

// The grid's row numbering counts the heading row, and writes outside the grid keep nothing.
class StringGridTest : public QObject {
    Q_OBJECT
  private slots:
    void cellsInsideTheGridKeepTheirText_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("heading") << 1 << 0;
        QTest::newRow("first data row") << 0 << 1;
        QTest::newRow("last cell") << 2 << 2;
    }
    void cellsInsideTheGridKeepTheirText() {
        QFETCH(int, col);
        QFETCH(int, row);
        TStringGrid grid(3);
        QCOMPARE(grid.RowCount(), 2);
        // A new grid of three columns has only rows 0 and 1, so the "last cell" case at column 2,
        // row 2 needs a third row first.
        grid.SetRowCount(3);
        grid.SetCell(col, row, "first");
        QCOMPARE(grid.Cell(col, row), QString("first"));
        grid.SetCell(col, row, "second");
        QCOMPARE(grid.Cell(col, row), QString("second"));
    }

    void cellsOutsideTheGridKeepNothing_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("row after the last") << 0 << 2;
        QTest::newRow("row far below") << 1 << 50;
        QTest::newRow("column after the last") << 3 << 1;
        QTest::newRow("heading column after the last") << 3 << 0;
        QTest::newRow("negative column") << -1 << 1;
        QTest::newRow("negative row") << 0 << -1;
    }
    void cellsOutsideTheGridKeepNothing() {
        QFETCH(int, col);
        QFETCH(int, row);
        TStringGrid grid(3);
        grid.SetCell(col, row, "lost");
        QCOMPARE(grid.RowCount(), 2);
        QCOMPARE(grid.columnCount(), 3);
        // Growing to 60 rows brings rows 2 and 50 into the grid, so a text kept from a write
        // outside would show up here instead of staying hidden.
        grid.SetRowCount(60);
        for (int r = 0; r < grid.RowCount(); ++r) {
            for (int c = 0; c < grid.columnCount(); ++c) {
                QCOMPARE(grid.Cell(c, r), QString());
            }
        }
    }

    // Columns added later have headings, and their cells keep their text as the first ones do.
    void addedColumnsKeepTheirText() {
        TStringGrid grid(2);
        grid.SetCell(1, 0, "kept");
        // Shrinking to one column drops column 1 with its heading "kept"; once there are four
        // columns, that heading has to read empty again.
        grid.SetColCount(1);
        grid.SetColCount(4);
        QCOMPARE(grid.columnCount(), 4);
        for (int col = 1; col < 4; ++col) {
            QCOMPARE(grid.Cell(col, 0), QString());
            grid.SetCell(col, 0, "heading");
            grid.SetCell(col, 1, "cell");
            QCOMPARE(grid.Cell(col, 0), QString("heading"));
            QCOMPARE(grid.Cell(col, 1), QString("cell"));
        }
    }
};

QTEST_MAIN(StringGridTest)
#include "StringGridTest.moc"
