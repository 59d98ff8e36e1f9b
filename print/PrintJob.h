#pragma once

class QPrinter;
class TFaunalog;

// Prints what the main window shows as one document: the data sheet, then the machines sheet
// when asked for. Throws on a layout error (before the document is started) and when the
// printer cannot start the document.
void PrintShownCreature(const TFaunalog& window, QPrinter& printer, bool withMachines);
