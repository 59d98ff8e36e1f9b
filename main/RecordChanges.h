#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/MonsterFile.h"
#include "data/PokemonRecord.h"

// The changes the user makes to a creature's own record: the seen and caught marks and the
// notes. Each changes its one field and nothing else of the record.
using TRecordChange = std::function<void(TPokemonRecord&)>;

// The seen or the caught flag becomes 1 when set, 0 when not.
TRecordChange SeenChange(bool seen);
TRecordChange CaughtChange(bool caught);

// The notes field as the Save button stores the notes box's text (UTF-8, its lines joined by
// line feeds): the lines joined by a carriage return and a line feed, in Windows-1252, cut to
// the field's 70 characters, so that each line break takes two of them.
std::string NotesFieldText(std::string_view memoText);
TRecordChange NotesChange(std::string_view memoText);

// Changes every record of the data file whose number is number, in file order. Each is changed
// as it stands in the file at that moment, under a lock (TMonsterFile::ChangeLastRecord), so
// that a change another instance of the program made to it meanwhile is kept. Calls written
// after each record written. False, having changed nothing, when the file cannot be opened.
bool ChangeRecordsOf(TMonsterFile& file, uint16_t number, const TRecordChange& change,
                     const std::function<void()>& written = {});
