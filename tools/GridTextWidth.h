#pragma once

#include "tools/ContentCheck.h"

// The text width of the attack window's grids, "Times New Roman" 13 pixels high, as the
// window measures it. Needs a QGuiApplication.
TTextWidth AttackGridTextWidth();
