#pragma once

#include <string>

class QWidget;

// Once the window has been shown and painted, writes a PNG picture of it to the file (its
// name's bytes as given), whole or not at all, and ends the message loop with 0; when the
// file cannot be written, it keeps an older file of that name, writes the reason to the error
// output and ends the loop with 1. Call before the message loop starts.
void ScreenshotWhenPainted(QWidget& window, const std::string& file);
