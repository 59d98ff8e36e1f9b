#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;

// The meaning of the two-letter codes that stand in place of a level in the evolutions.
// Closed only by its close box.
class TLegendForm : public QDialog {
    Q_OBJECT
  public:
    explicit TLegendForm(QWidget* parent = nullptr);

    // Places the legend 7 pixels right of and 25 pixels below the owner's top-left corner
    // and shows it modally until it is closed.
    int ShowBeside(const QWidget& owner);

    QGroupBox* StoneLegBox;
    QLabel* MoneLabel;
    QLabel* LeafLabel;
    QLabel* FireLabel;
    QLabel* WaterLabel;
    QLabel* ThunderLabel;
    QLabel* SolarLabel;
    QGroupBox* OtherLegBox;
    QLabel* TradeLabel;
    QLabel* HappyDayLabel;
    QLabel* HappyNightLabel;
    QLabel* HappinessLabel;
    QLabel* NotAvailableLabel;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
