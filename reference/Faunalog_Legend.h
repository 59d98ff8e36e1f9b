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

    // The groups and labels are made when the legend is first shown; until then they are
    // null.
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

    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateControls();
};
