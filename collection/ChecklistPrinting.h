#pragma once

#include <string>

#include "data/Collection.h"

class QPrinter;

// The checklist of a game: its Still to catch list as chosen (ChecklistOf), on as many pages as
// it needs, printed at 600 dots per inch with whatever the printer was set up for, only the
// pages of the printer's page range when it has one. Errors of the
// printer or of the layout throw std::runtime_error, and nothing more is printed.
void PrintChecklist(QPrinter& printer, const TCollection& collection, const TStillChoice& choice);

// How many pages the checklist takes on the printer as it is set up now, for its print dialog.
int ChecklistPageCount(QPrinter& printer, const TCollection& collection,
                       const TStillChoice& choice);

// The checklist of every creature still to catch in the game, by place, as a PDF file, without a
// window: the PDF is made in memory and then written whole (ReplaceFileWhole) or not at all. Gives
// the empty text when written, else the reason.
std::string PrintChecklistPdf(const TCollection& collection, TGame game, const std::string& file);
