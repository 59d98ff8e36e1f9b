/*
 * Gathers the contents of the printed sheet from the main window's widgets, not from the stored
 * record, so the sheet shows what the boxes hold, unsaved notes included. SheetData first has
 * every page made, then reads the boxes one by one. DisplayLines breaks the memos' text into lines
 * and GridRows takes the tables' cells.
 */
#include "main/SheetFromWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "common/ProductInfo.h"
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
    // The scroll bar's width is taken off even while the bar is hidden, unless the memo never has
    // one. A contents width of 200 with a bar of 15 and a margin of 4 leaves 200 - 15 - 8 = 177.
    int width = memo.contentsRect().width();
    if (memo.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        width -= memo.verticalScrollBar()->sizeHint().width();
    }
    return width - 2 * memo.document()->documentMargin();
}

}  // namespace

TLines DisplayLines(const QPlainTextEdit& memo) {
    TLines lines;
    // An empty document still has one block, which would otherwise come out as one blank line.
    if (memo.document()->isEmpty()) {
        return lines;
    }
    const qreal width = WrapWidth(memo);
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // Each block is laid out afresh with the memo's own font and text options, so that the
        // lines break by the same settings as in the memo.
        QTextLayout layout(text, memo.font());
        layout.setTextOption(memo.document()->defaultTextOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text the line takes, so it must be set before the next
            // line is created. A blank block still gets one line, which keeps blank lines between
            // paragraphs.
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
    // Row 0 is the heading. The heading of the Yellow machines lies further down and comes out as
    // an ordinary row, and a grid cleared to two rows still gives one.
    for (int row = 1; row < grid.RowCount(); ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < grid.columnCount(); ++col) {
            cells.push_back(Utf8(grid.Cell(col, row)));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

TSheetData TFaunalog::SheetData() {
    MakeEveryPage();  // the sheet holds every page, shown or not
    TSheetData sheet;
    sheet.Name = Utf8(Name->text());
    sheet.Number = Utf8(Number->text());
    sheet.DescriptionRB = DisplayLines(*RBInfoMemo);
    sheet.DescriptionY = DisplayLines(*YInfoMemo);
    sheet.Type1 = Utf8(Type1->currentText());
    sheet.Type2 = Utf8(Type2->currentText());
    sheet.Height = Utf8(HeightData->text());
    sheet.Weight = Utf8(Weight->text());
    sheet.Seen = SeenCheck->isChecked();
    sheet.Caught = CaughtCheck->isChecked();
    sheet.Red = DisplayLines(*Red);
    sheet.Blue = DisplayLines(*Blue);
    sheet.Yellow = DisplayLines(*Yellow);
    sheet.Gold = DisplayLines(*Gold);
    sheet.Silver = DisplayLines(*Silver);
    sheet.Attacks = GridRows(*AttackGrid);
    for (int row = 0; row < EvolutionList->count(); ++row) {
        sheet.Evolutions.push_back(Utf8(EvolutionList->item(row)->text()));
    }
    sheet.Notes = DisplayLines(*Notes);
    sheet.TMs = GridRows(*TMGrid);
    sheet.HMs = GridRows(*HmGrid);
    const QImage& picture = ShownPicture();
    // Without a picture the sheet's picture size stays unset.
    if (!picture.isNull()) {
        sheet.Picture = TPictureSize{picture.width(), picture.height()};
    }
    sheet.ScreenPixelsPerInch = logicalDpiY();
    sheet.CreditLine = Utf8(QStringLiteral("Printed by The PC Faunalog 3.0, by ") + AuthorHandle +
                            QStringLiteral(" - Thank you for using The PC Faunalog !"));
    return sheet;
}
