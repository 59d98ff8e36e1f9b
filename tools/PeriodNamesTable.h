#pragma once

// The table of today's names that differ from those of the games of 1998-2000,
// sample-data/period_names.tsv, built into the checker: columns kind, today and period.
extern const char* const PeriodNamesTable;
