#pragma once

#include <QDialog>

#include "widgets/MadeWhenShown.h"

class QPushButton;
class TStringGrid;

// The frame of a chart of the creature types against each other: the fifteen type names
// along the top and down the side, the body left empty.
class TTypeInfoForm : public TMadeWhenShown<QDialog> {
    Q_OBJECT
  public:
    explicit TTypeInfoForm(QWidget* parent = nullptr);

  protected:
    void MakeControls() override;

  private:
    void FormCreate();
    void CloseButtonClick();

    TStringGrid* TypesGrid = nullptr;
    QPushButton* CloseButton = nullptr;
};
