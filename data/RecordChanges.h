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
// Caught and so seen too, as ticking the Caught check box ticks the Seen one.
TRecordChange CaughtAndSeenChange();

// The notes field holds 70 characters of Windows-1252; a line break is stored as a carriage
// return and a line feed and takes two of them. The notes box's text is UTF-8 with its lines
// joined by line feeds.
inline constexpr int NotesFieldLength = 70;

// Whether the notes field can hold the character (a line feed stands for a line break).
bool NotesCanHold(char32_t character);
// How many of the field's characters the text takes (invalid UTF-8 counts one a byte).
int NotesLength(std::string_view memoText);
// What the field can keep of text inserted into notes that already take used characters:
// the characters it cannot hold are left out, and the rest is cut where the next character
// would not fit.
struct TNotesFit {
    std::string Kept;
    bool Refused = false;  // a character it cannot hold was left out
    bool Cut = false;      // the text was cut to fit
};
TNotesFit NotesThatFit(std::string_view inserted, int used = 0);

// The notes field as the Save button stores the notes box's text: the lines joined by a
// carriage return and a line feed, in Windows-1252, cut to what fits the field.
std::string NotesFieldText(std::string_view memoText);
TRecordChange NotesChange(std::string_view memoText);

// Changes every record of the data file whose number is number, in file order: all of them
// or, when one is locked by another instance of the program through every try (TRecordBusy),
// none. Each is changed as it stands in the file once all are locked
// (TMonsterFile::ChangeRecords), so that a change another instance made to it meanwhile is
// kept. Calls written for each record written, once all are. False, having changed nothing,
// when the file cannot be opened.
bool ChangeRecordsOf(TMonsterFile& file, uint16_t number, const TRecordChange& change,
                     const std::function<void()>& written = {});
