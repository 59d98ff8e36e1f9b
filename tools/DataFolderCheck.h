#pragma once

#include <string>
#include <vector>

#include "data/PokemonRecord.h"
#include "tools/ContentCheck.h"

// Checks of a data folder against what the program relies on. Each gives the problems it
// found, one text each; none means the data is sound.

// The records of "Data.JLD": whole records only, unique numbers, every length byte within
// its field, the slots in use first without gaps, evolution levels of exactly two
// characters, valid types and rarity codes, every evolution name the name of a record.
std::vector<std::string> CheckDataFile(const std::string& bytes);

// "AttackData.Txt": CR LF lines, four non-empty sections each closed by "/-\" (the last line
// of the file), data lines of at most 253 characters with no more than four commas, and
// no section longer than 254 lines.
std::vector<std::string> CheckAttackTable(const std::string& text);

// The whole records of a data file, in file order.
std::vector<TPokemonRecord> DecodeRecords(const std::string& bytes);

// Both files above and what they say (ContentCheck.h, the attack window's width measured
// with the given text width), a picture and a cry for every record, the two marks, the mail
// shortcut and the licence notice of the facts.
std::vector<std::string> CheckDataFolder(const std::string& folder, const TTextWidth& width);
