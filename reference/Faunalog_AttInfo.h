#pragma once

#include <QWidget>
#include <array>

#include "widgets/MadeWhenShown.h"

class QTabWidget;
class TStringGrid;

// The table of all attacks on four pages, read again from "AttackData.Txt" of the data
// folder at every showing.
class TAttInfoForm : public TMadeWhenShown<QWidget> {
    Q_OBJECT
  public:
    explicit TAttInfoForm(const QString& dataLocation, QWidget* parent = nullptr);

  protected:
    void MakeControls() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Widens each column of the grid to its widest text below the heading row plus 20.
    static void FitColumns(TStringGrid& grid);
    void FormShow();
    void FitIntoScreen(int wantedWidth);
    std::array<TStringGrid*, 4> Grids() const;

    QTabWidget* AttInfoControl = nullptr;
    QWidget* Page1 = nullptr;
    QWidget* Page2 = nullptr;
    QWidget* Page3 = nullptr;
    QWidget* Page4 = nullptr;
    TStringGrid* Page1Grid = nullptr;
    TStringGrid* Page2Grid = nullptr;
    TStringGrid* Page3Grid = nullptr;
    TStringGrid* Page4Grid = nullptr;

    QString DataLocation;
};
