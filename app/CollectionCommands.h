#pragma once

struct TCommandLine;

// The commands of the user's collection, run without a window: the marks and notes exported
// to a CSV file or imported from one, the marks of a game's save file read or imported, the
// progress printed, a game's checklist printed to a PDF file. Gives the program's exit code: 0 when
// done, 1 when it could not be.
int RunCollectionCommand(const TCommandLine& command);
