/*
 * Tells the user's choices from those of code: itemClicked is passed on for the mouse, a key
 * counts when it changes the current row, and selecting from code blocks the list's signals
 * meanwhile.
 */
#include "widgets/ListBox.h"

#include <QKeyEvent>
#include <QSignalBlocker>

TListBox::TListBox(QWidget* parent, TKeyboard keyboard) : QListWidget(parent), Keyboard(keyboard) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, &TListBox::UserClicked);
}

void TListBox::SelectFromCode(int row) {
    // Every signal of the list is held back until the function returns, not only UserClicked.
    const QSignalBlocker blocker(this);
    if (row >= 0 && row < count()) {
        setCurrentRow(row);
    } else {
        setCurrentRow(-1);
        clearSelection();
    }
}

QListWidgetItem* TListBox::SelectedItem() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

QString TListBox::SelectedText() const {
    const QListWidgetItem* item = SelectedItem();
    return item ? item->text() : QString();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    // The base class moves the row first; Down on the last entry changes nothing and so emits
    // nothing.
    QListWidget::keyPressEvent(event);
    if (Keyboard == TKeyboard::MovesClick && currentRow() != before && currentRow() >= 0) {
        emit UserClicked();
    }
}
