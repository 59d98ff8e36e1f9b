#pragma once

#include <QString>
#include <QWidget>

#include "data/MarksImport.h"

class TRecords;

// The two steps of an import in the window, from a marks file or a game's save alike.

// Asks whether to import what the plan changes: what the source is, each creature that changes
// and how, the rows or creatures skipped. True for Import. A plan that changes nothing is only
// said, and gives false.
bool ConfirmImport(QWidget* parent, const QString& source, const TImportPlan& plan);

// Imports the plan through the record store (the data file read again, its marks kept in the
// data folder first), says in a box how it went, and gives the status line's text.
QString ImportConfirmed(QWidget* parent, TRecords& records, const TImportPlan& plan,
                        const QString& dataFolder);
