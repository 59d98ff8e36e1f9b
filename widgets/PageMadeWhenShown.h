#pragma once

#include <QWidget>
#include <functional>
#include <utility>

#include "widgets/MadeWhenShown.h"

// A page of a page control that makes its controls when it is first shown, or when asked to
// (MakeControlsOnce), and then fills them. Refill fills them again once they exist, as when
// the page is to show another item.
class TPageMadeWhenShown : public TMadeWhenShown<QWidget> {
  public:
    TPageMadeWhenShown(std::function<void()> make, std::function<void()> fill)
        : Make(std::move(make)), Fill(std::move(fill)) {}

    void Refill() {
        if (ControlsAreMade()) {
            Fill();
        }
    }

  protected:
    void MakeControls() override {
        Make();
        Fill();
    }

  private:
    std::function<void()> Make;
    std::function<void()> Fill;
};
