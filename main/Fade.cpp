/*
 * Works out a list of colours, one per line of the window, by walking from colour to colour in
 * unit steps. FadeSteps measures the walk, StepInterval spreads it over the lines, and FadeLines
 * takes the steps and records the pen colour for each line.
 */
#include "main/Fade.h"

#include <algorithm>
#include <cstdlib>

namespace {

int Distance(TColorBytes a, TColorBytes b) {
    return std::max(
        {std::abs(a.Red - b.Red), std::abs(a.Green - b.Green), std::abs(a.Blue - b.Blue)});
}

void StepChannel(uint8_t& current, uint8_t target) {
    if (current > target) {
        --current;
    } else if (current < target) {
        ++current;
    }
}

// The smallest k >= 1 for which n div k is at most steps; 1 without steps.
int StepInterval(int steps, int n) {
    if (steps == 0) {
        return 1;
    }
    // With 100 steps and n = 400, 400 / 3 = 133 is still too many and 400 / 4 = 100 fits, so k is
    // 4.
    int k = 1;
    while (n / k > steps) {
        ++k;
    }
    return k;
}

}  // namespace

int FadeSteps(bool three, TColorBytes first, TColorBytes last, TColorBytes middle) {
    return three ? Distance(first, middle) + Distance(middle, last) : Distance(first, last);
}

void StepColor(TColorBytes& current, TColorBytes target) {
    StepChannel(current.Red, target.Red);
    StepChannel(current.Green, target.Green);
    StepChannel(current.Blue, target.Blue);
}

std::vector<TColorBytes> FadeLines(bool three, TColorBytes first, TColorBytes middle,
                                   TColorBytes last, uint16_t n) {
    const int steps = FadeSteps(three, first, last, middle);
    const int k = StepInterval(steps, n);
    const bool extraSteps = three && steps > n;
    // 510 steps with n = 400 are 110 too many, so an extra step is taken every 400 / 110 = 3
    // lines. A quotient of 0 is raised to 1, as i % e must not divide by zero.
    const int e = extraSteps ? std::max(1, n / (steps - n)) : 1;

    TColorBytes current = first;
    TColorBytes current2 = middle;
    TColorBytes pen = first;
    // With three colours the fade goes to the middle colour first, then on to the last.
    auto threeColourStep = [&] {
        // current2 starts at the middle colour and moves only once current has arrived there.
        if (current != middle) {
            StepColor(current, middle);
            pen = current;
        } else {
            StepColor(current2, last);
            pen = current2;
        }
    };

    std::vector<TColorBytes> lines(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        if (!three) {
            if (i % k == 0) {
                StepColor(current, last);
                pen = current;
            }
        } else {
            if (i % k == 0) {
                threeColourStep();
            }
            if (extraSteps && i % e == 0) {
                threeColourStep();
            }
        }
        lines[size_t(i)] = pen;
    }
    return lines;
}
