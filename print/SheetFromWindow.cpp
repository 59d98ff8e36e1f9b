/*
 * Gathers the main window's widgets into a plain TSheetData, which the print code can lay out
 * without touching the widgets again. Values come from what the fields hold at that moment. Memos
 * are broken into lines as wrapped at their own width, and grids become rows of text cells, with
 * all text turned into UTF-8.
 */
#include "print/SheetFromWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "app/ProductInfo.h"
#include "main/Faunalog_Main.h"
#include "widgets/ListBox.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"

namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// The width the memo wraps its text at: inside its frame, its vertical scroll bar and the
// document's margins. Worked out from the memo's size, so it holds for memos on pages that
// were never shown.
qreal WrapWidth(const QPlainTextEdit& memo) {
    int width = memo.contentsRect().width();
    // A bar that appears only when needed is subtracted too, even while hidden, so the wrap does
    // not depend on the text's length. For example, contents 200 wide with a bar of 15 and margins
    // of 4 leave 200 - 15 - 8 = 177.
    if (memo.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        width -= memo.verticalScrollBar()->sizeHint().width();
    }
    return width - 2 * memo.document()->documentMargin();
}

}  // namespace

TLines DisplayLines(const QPlainTextEdit& memo) {
    TLines lines;
    // An empty document still has one block, which would come out as one blank line; returning
    // here gives no lines at all.
    if (memo.document()->isEmpty()) {
        return lines;
    }
    const qreal width = WrapWidth(memo);
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // Each block is one paragraph and is laid out afresh with the memo's font and the
        // document's wrap option, so nothing depends on the memo having been painted. A blank
        // paragraph between others still gives one empty line.
        QTextLayout layout(text, memo.font());
        layout.setTextOption(memo.document()->defaultTextOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the next createLine, because it decides how much text
            // this line takes and so where the next one starts.
            line.setLineWidth(width);
        }
        layout.endLayout();
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine line = layout.lineAt(index);
            lines.push_back(Utf8(text.mid(line.textStart(), line.textLength())));
        }
    }
    return lines;
}

TTableRows GridRows(const TStringGrid& grid) {
    TTableRows rows;
    // Row 0 of the grid is left out, so a grid of 4 rows gives 3, and one with only row 0 gives an
    // empty table.
    for (int row = 1; row < grid.RowCount(); ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < grid.columnCount(); ++col) {
            cells.push_back(Utf8(grid.Cell(col, row)));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

TSheetData SheetFromWindow(TFaunalog& window) {
    window.MakeEveryPage();  // the sheet holds every page, shown or not
    TSheetData sheet;
    sheet.Name = Utf8(window.Name->text());
    sheet.Number = Utf8(window.Number->text());
    sheet.DescriptionRB = DisplayLines(*window.RBInfoMemo);
    sheet.DescriptionY = DisplayLines(*window.YInfoMemo);
    sheet.Type1 = Utf8(window.Type1->currentText());
    sheet.Type2 = Utf8(window.Type2->currentText());
    sheet.Height = Utf8(window.HeightData->text());
    sheet.Weight = Utf8(window.Weight->text());
    sheet.Seen = window.SeenCheck->isChecked();
    sheet.Caught = window.CaughtCheck->isChecked();
    sheet.Red = DisplayLines(*window.Red);
    sheet.Blue = DisplayLines(*window.Blue);
    sheet.Yellow = DisplayLines(*window.Yellow);
    sheet.Gold = DisplayLines(*window.Gold);
    sheet.Silver = DisplayLines(*window.Silver);
    sheet.Attacks = GridRows(*window.AttackGrid);
    for (int row = 0; row < window.EvolutionList->count(); ++row) {
        sheet.Evolutions.push_back(Utf8(window.EvolutionList->item(row)->text()));
    }
    sheet.Notes = DisplayLines(*window.Notes);
    sheet.TMs = GridRows(*window.TMGrid);
    sheet.HMs = GridRows(*window.HmGrid);
    const QImage& picture = window.PokemonImage->Picture();
    // Only the size goes into the sheet; PrintShownCreature gets the image itself from the window.
    // With no picture loaded, the sheet's Picture keeps its initial state.
    if (!picture.isNull()) {
        sheet.Picture = TPictureSize{picture.width(), picture.height()};
    }
    sheet.ScreenPixelsPerInch = window.logicalDpiY();
    sheet.CreditLine = Utf8(QStringLiteral("Printed by The PC Faunalog 3.0, by ") + AuthorHandle +
                            QStringLiteral(" - Thank you for using The PC Faunalog !"));
    return sheet;
}
