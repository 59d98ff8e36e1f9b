#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/Collection.h"

// The marks and notes of the records as a CSV file (RFC 4180) in UTF-8, so that they can be
// kept aside and brought into another data file:
//
//   Number,Name,Seen,Caught,Notes
//
// one row per record, Seen and Caught 0 or 1. Fields holding a comma, a quote or a line break
// are quoted, their quotes doubled. Rows end with CR LF; a line break inside notes is written
// as the record holds it. A name or notes that a spreadsheet would take for a formula (it
// begins with =, +, -, @, a tab or a carriage return), or that begins with a quote mark ', is
// written after a quote mark ', which the reader takes away again.

inline constexpr std::string_view MarksCsvHeader = "Number,Name,Seen,Caught,Notes";

// The file of the entries, in their order.
std::string MarksCsv(const std::vector<TCollectionEntry>& entries);

// One row read from such a file; texts are Windows-1252 bytes, as a record holds them.
struct TMarksRow {
    int Line = 0;  // the line of the file the row starts on, counted from 1
    uint16_t Number = 0;
    std::string Name;
    bool Seen = false;
    bool Caught = false;
    std::string Notes;  // line breaks as the file has them
};

// Why a file cannot be read: the line and the reason, and nothing of it is used.
struct TMarksCsvError {
    int Line = 0;
    std::string Reason;
};

// The rows of a marks file. It is refused whole for an unknown header, bad quoting, a row
// without five fields, a number out of 0..65535, a flag other than 0 or 1, or notes that the
// record cannot hold (more than its 70 characters, or characters outside Windows-1252). Lines
// may end in CR LF or LF alone; a file may end with or without a line break. One quote mark '
// before a name or notes is taken away. Whatever MarksCsv writes reads back as it was.
std::variant<std::vector<TMarksRow>, TMarksCsvError> ReadMarksCsv(std::string_view bytes);
