#pragma once

// A window or page (TWindow: QWidget, QDialog) that makes its controls just before it is
// first shown rather than when it is made. The start-up makes every window but shows only the
// main one, on its first page: what the others hold (pictures, grids, texts measured in their
// fonts) waits for their first showing. Until then their controls are null.
template <class TWindow>
class TMadeWhenShown : public TWindow {
  public:
    using TWindow::TWindow;

    void setVisible(bool visible) override {
        if (visible) {
            MakeControlsOnce();
        }
        TWindow::setVisible(visible);
    }

    // Makes the controls now, unless they are made already.
    void MakeControlsOnce() {
        if (!ControlsMade) {
            ControlsMade = true;
            MakeControls();
        }
    }

    bool ControlsAreMade() const { return ControlsMade; }

  protected:
    // Makes the controls and connects their handlers.
    virtual void MakeControls() = 0;

  private:
    bool ControlsMade = false;
};
