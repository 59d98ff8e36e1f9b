#pragma once

#include <QDialog>

class QPushButton;
class TStringGrid;

// The frame of a chart of the creature types against each other: the fifteen type names
// along the top and down the side, the body left empty.
class TTypeInfoForm : public QDialog {
    Q_OBJECT
  public:
    explicit TTypeInfoForm(QWidget* parent = nullptr);

    void CloseButtonClick();

    // The grid and the button are made when the chart is first shown; until then they are
    // null.
    TStringGrid* TypesGrid = nullptr;
    QPushButton* CloseButton = nullptr;

    void setVisible(bool visible) override;

  private:
    void CreateControls();
    void FormCreate();
};
