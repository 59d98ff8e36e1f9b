#pragma once

#include "data/SheetData.h"

class QPlainTextEdit;
class TStringGrid;

// The lines a memo shows: its text broken at its line breaks and wrapped at its width.
TLines DisplayLines(const QPlainTextEdit& memo);

// The rows of a grid below its heading row.
TTableRows GridRows(const TStringGrid& grid);
