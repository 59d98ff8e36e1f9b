#pragma once

#include <cstdint>
#include <vector>

#include "data/ConfigRecord.h"

// The main window's background: a fade of one, two or three colours, line by line from the
// top down or from the left across.

// How many unit steps the fade takes: the largest channel difference from first to last,
// or, with three colours, from first to middle plus from middle to last (at most 510).
int FadeSteps(bool three, TColorBytes first, TColorBytes last, TColorBytes middle);

// Moves each channel of current one unit towards target.
void StepColor(TColorBytes& current, TColorBytes target);

// The colour of each of the lines 0 to n (n + 1 lines), where n is the window's client
// height for a vertical fade or its width for a horizontal one. The colour changes every
// k-th line, k being the smallest interval that fits the steps into the lines; with three
// colours and more steps than lines, extra steps are taken at regular lines so that the fade
// still reaches its last colour. Line 0 already shows the colour after one step.
std::vector<TColorBytes> FadeLines(bool three, TColorBytes first, TColorBytes middle,
                                   TColorBytes last, uint16_t n);
