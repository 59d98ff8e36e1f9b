#pragma once

#include <QStringList>

class QWidget;

// Whether the program's arguments ask for "--screenshot FILE".
bool IsScreenshotCommand(const QStringList& arguments);

// Once the window has been shown and painted, writes a PNG picture of it to FILE and ends the
// message loop with 0; when the file cannot be written, or no FILE is given, writes the reason
// to the error output and ends it with 1 (2 for the missing FILE). Call before the message
// loop starts.
void ScreenshotWhenPainted(QWidget& window, const QStringList& arguments);
