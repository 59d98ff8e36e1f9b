/*
 * Builds the changes to a record's marks and notes as callables, and applies one to the records of
 * a number through TMonsterFile. Notes text passes through NotesThatFit, which filters and cuts it
 * in UTF-8 while counting field characters, and then NotesFieldText, which expands line feeds and
 * converts to Windows-1252.
 */
#include "data/RecordChanges.h"

#include <optional>

#include "data/Utf8.h"
#include "data/Windows1252.h"

TRecordChange SeenChange(bool seen) {
    return [seen](TPokemonRecord& record) { record.Seen = seen ? 1 : 0; };
}

TRecordChange CaughtChange(bool caught) {
    return [caught](TPokemonRecord& record) { record.Caught = caught ? 1 : 0; };
}

TRecordChange CaughtAndSeenChange() {
    return [](TPokemonRecord& record) {
        SeenChange(true)(record);
        CaughtChange(true)(record);
    };
}

namespace {

int FieldCharacters(char32_t character) {
    return character == U'\n' ? 2 : 1;
}

}  // namespace

bool NotesCanHold(char32_t character) {
    // A result of '?' is taken to mean that the character has no equivalent, so a real question
    // mark has to be accepted by itself.
    return character == U'\n' || character == U'?' || CodePointToWin1252(character) != '?';
}

int NotesLength(std::string_view memoText) {
    int length = 0;
    for (size_t pos = 0; pos < memoText.size();) {
        const TUtf8Char next = Utf8CharAt(memoText, pos);
        length += next.Character ? FieldCharacters(*next.Character) : 1;
        pos += next.Size;
    }
    return length;
}

TNotesFit NotesThatFit(std::string_view inserted, int used) {
    TNotesFit fit;
    for (size_t pos = 0; pos < inserted.size();) {
        const TUtf8Char next = Utf8CharAt(inserted, pos);
        if (!next.Character || !NotesCanHold(*next.Character)) {
            fit.Refused = true;
        } else if (used + FieldCharacters(*next.Character) > NotesFieldLength) {
            // The first character that does not fit ends the text, even if a later one would: with
            // 69 used, "\nA" keeps nothing, as the line feed needs two. A refused character is
            // merely skipped.
            fit.Cut = true;
            break;
        } else {
            used += FieldCharacters(*next.Character);
            fit.Kept += inserted.substr(pos, next.Size);
        }
        pos += next.Size;
    }
    return fit;
}

std::string NotesFieldText(std::string_view memoText) {
    std::string joined;
    // Going byte by byte is sound, since no byte of a multi-byte UTF-8 character equals a line
    // feed.
    for (const char c : NotesThatFit(memoText).Kept) {
        if (c == '\n') {
            joined += "\r\n";
        } else {
            joined += c;
        }
    }
    return Utf8ToWin1252(joined);
}

TRecordChange NotesChange(std::string_view memoText) {
    return [notes = NotesFieldText(memoText)](TPokemonRecord& record) { record.Notes = notes; };
}

bool ChangeRecordsOf(TMonsterFile& file, uint16_t number, const TRecordChange& change,
                     const std::function<void()>& written) {
    const std::optional<int> count = file.ChangeRecords(
        [number](const TPokemonRecord& record) { return record.Number == number; }, change);
    // An empty callback skips the loop, and a file that could not be opened counts as zero
    // records.
    for (int i = 0; written && i < count.value_or(0); ++i) {
        written();
    }
    return count.has_value();
}
