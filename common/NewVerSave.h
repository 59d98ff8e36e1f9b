#pragma once

#include <QString>

class QWidget;

// The save dialog for a downloaded installer: the one filter "Exe File" (*.Exe), a question
// before an existing file is overwritten, no default extension. Gives the chosen file name,
// or an empty text when the user cancels.
QString ShowNewVerSave(QWidget* parent);
