#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/TypeChart.h"
#include "widgets/MadeWhenShown.h"

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class TStringGrid;

// The type chart of the games the user chooses, Red, Blue and Yellow or Gold and Silver: how
// hard each attack type hits each type, what hits the creature on display how hard, and what
// each attack type does to a party of up to six creatures the user picks.
class TTypeInfoForm : public TMadeWhenShown<QDialog> {
    Q_OBJECT
  public:
    explicit TTypeInfoForm(QWidget* parent = nullptr);

    // The creatures to choose the party from, in the order given, and the number of the one on
    // display, if any; the chart shows the games of the creature on display, or Gold and
    // Silver. The party keeps the creatures it had that are given again.
    void SetCreatures(std::vector<TCreatureTypes> creatures, std::optional<uint16_t> shown);

  protected:
    void MakeControls() override;

  private:
    QBoxLayout* CreateChart();
    QBoxLayout* CreateParty();
    void ConnectHandlers();

    TGeneration ChosenGeneration() const;
    const TCreatureTypes* CreatureNumbered(uint16_t number) const;
    // Shows everything for the generation chosen.
    void ShowGeneration();
    void FillChart();
    void ShowDefence();
    // The party's choices hold the creatures of the games chosen.
    void FillPartyChoices();
    void ShowPartySummary();
    void CloseButtonClick();

    QComboBox* GenerationCombo = nullptr;
    TStringGrid* TypesGrid = nullptr;
    QPlainTextEdit* DefenceMemo = nullptr;
    QGroupBox* PartyBox = nullptr;
    std::array<QComboBox*, PartySize> PartyCombos{};
    TStringGrid* PartyGrid = nullptr;
    QPushButton* CloseButton = nullptr;

    std::vector<TCreatureTypes> Creatures;
    std::optional<uint16_t> Shown;
    TGeneration Generation = TGeneration::Second;  // the games chosen when the window opens
};
