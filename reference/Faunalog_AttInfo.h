#pragma once

#include <QWidget>
#include <array>

class QTabWidget;
class TStringGrid;

// The table of all attacks on four pages, read again from "AttackData.Txt" of the data
// folder at every showing.
class TAttInfoForm : public QWidget {
    Q_OBJECT
  public:
    explicit TAttInfoForm(const QString& dataLocation, QWidget* parent = nullptr);

    // Widens each column of the grid to its widest text below the heading row plus 20.
    static void FitColumns(TStringGrid& grid);

    QTabWidget* AttInfoControl;
    QWidget* Page1;
    QWidget* Page2;
    QWidget* Page3;
    QWidget* Page4;
    TStringGrid* Page1Grid;
    TStringGrid* Page2Grid;
    TStringGrid* Page3Grid;
    TStringGrid* Page4Grid;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FormShow();
    void FitIntoScreen(int wantedWidth);
    std::array<TStringGrid*, 4> Grids() const;

    QString DataLocation;
};
