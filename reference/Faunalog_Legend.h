#pragma once

#include <QDialog>

#include "widgets/MadeWhenShown.h"

class QGroupBox;
class QLabel;

// The meaning of the two-letter codes that stand in place of a level in the evolutions.
// Closed by its close box or Esc.
class TLegendForm : public TMadeWhenShown<QDialog> {
    Q_OBJECT
  public:
    explicit TLegendForm(QWidget* parent = nullptr);

    // Places the legend 7 pixels right of and 25 pixels below the owner's top-left corner
    // and shows it modally until it is closed.
    int ShowBeside(const QWidget& owner);

  protected:
    void MakeControls() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QGroupBox* StoneLegBox = nullptr;
    QLabel* MoneLabel = nullptr;
    QLabel* LeafLabel = nullptr;
    QLabel* FireLabel = nullptr;
    QLabel* WaterLabel = nullptr;
    QLabel* ThunderLabel = nullptr;
    QLabel* SolarLabel = nullptr;
    QGroupBox* OtherLegBox = nullptr;
    QLabel* TradeLabel = nullptr;
    QLabel* HappyDayLabel = nullptr;
    QLabel* HappyNightLabel = nullptr;
    QLabel* HappinessLabel = nullptr;
    QLabel* NotAvailableLabel = nullptr;
};
