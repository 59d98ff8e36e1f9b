#pragma once

#include <QListWidget>

// A list box whose click handler runs only for the user: a mouse click on an entry, or a
// move of the selection with the keyboard. Selecting an entry from code does not run it.
// A list whose click leads away from it (a jump) is moved through with the keyboard without
// clicking (MovesOnly); its owner gives it click keys of its own (ClickOnKeys).
class TListBox : public QListWidget {
    Q_OBJECT
  public:
    enum class TKeyboard { MovesClick, MovesOnly };
    explicit TListBox(QWidget* parent = nullptr, TKeyboard keyboard = TKeyboard::MovesClick);

    // Selects the entry at row (nothing when row is outside the list) without running the
    // click handler.
    void SelectFromCode(int row);

    // The selected entry, or none.
    QListWidgetItem* SelectedItem() const;
    // The text of the selected entry, or an empty text when nothing is selected.
    QString SelectedText() const;

  signals:
    void UserClicked();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TKeyboard Keyboard;
};
