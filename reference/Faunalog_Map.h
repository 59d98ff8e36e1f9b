#pragma once

#include <QList>
#include <QWidget>

#include "widgets/MadeWhenShown.h"

class QFrame;
class QStatusBar;
class QToolBar;
class QPushButton;
class TCreatureWindow;
class THotSpot;
class TPictureBox;

// The world map: one of two maps at a time, with invisible hot spots over every place.
// Pointing at a place names it in the status bar; clicking it lists in the main window the
// creatures that live there.
class TMapForm : public TMadeWhenShown<QWidget> {
    Q_OBJECT
  public:
    explicit TMapForm(TCreatureWindow& faunalog, QWidget* parent = nullptr);

  protected:
    void MakeControls() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void FormCreate();
    void FormShow();
    void ChangeMapButtonClick();
    void MapImageMouseMove();
    void HotSpotMouseMove(const THotSpot& spot);
    void HotSpotMouseDown(const THotSpot& spot);

    // Empty until the window is first shown, as the controls are null until then.
    QToolBar* ToolBar1 = nullptr;
    QPushButton* ChangeMapButton = nullptr;
    QFrame* OldWorldPanel = nullptr;
    TPictureBox* OldWorldImage = nullptr;
    QFrame* NewWorldPanel = nullptr;
    TPictureBox* NewWorldImage = nullptr;
    QStatusBar* MapStatusBar = nullptr;
    QList<THotSpot*> HotSpots;  // in stacking order

    TCreatureWindow& Faunalog;
    bool Centred = false;
};
