#pragma once

class QString;
class QWidget;

// Once the window has been shown and painted, writes a PNG picture of it to the file and ends
// the message loop with 0; when the file cannot be written, writes the reason to the error
// output and ends it with 1. Call before the message loop starts.
void ScreenshotWhenPainted(QWidget& window, const QString& file);
