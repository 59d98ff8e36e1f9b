#pragma once

#include "print/SheetLayout.h"

class QPlainTextEdit;
class TFaunalog;
class TStringGrid;

// The lines a memo shows: its text broken at its line breaks and wrapped at its width.
TLines DisplayLines(const QPlainTextEdit& memo);

// The rows of a grid below its heading row.
TTableRows GridRows(const TStringGrid& grid);

// What the sheets print, read from the main window's controls; the pages not yet shown make
// theirs first.
TSheetData SheetFromWindow(TFaunalog& window);
