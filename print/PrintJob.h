#pragma once

class QPrinter;
class TCreatureWindow;

// Prints what the main window shows as one document at 600 dots per inch: the data sheet,
// then the machines sheet when asked for, in as many copies as the printer is set to. Throws
// on a layout error (before the document is started) and when the printer cannot start the
// document.
void PrintShownCreature(TCreatureWindow& window, QPrinter& printer, bool withMachines);
