#pragma once

#include <QLineEdit>
#include <functional>

// Runs handler when Enter is pressed in the edit box; the key then reaches the box as a
// blank, typed at the caret like any other character.
void HandleEnterAsBlank(QLineEdit* edit, std::function<void()> handler);
