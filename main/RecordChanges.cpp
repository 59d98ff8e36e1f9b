/*
 * Builds the changes that set one field of a creature's record and applies them to the data file.
 * Notes text is walked character by character with NextChar, cut to the field's length by
 * NotesThatFit and turned into the field's bytes by NotesFieldText. Each change holds its value by
 * copy, so ChangeRecordsOf can apply it to several records after the text it came from is gone.
 */
#include "main/RecordChanges.h"

#include <optional>

#include "data/Windows1252.h"

TRecordChange SeenChange(bool seen) {
    return [seen](TPokemonRecord& record) { record.Seen = seen ? 1 : 0; };
}

TRecordChange CaughtChange(bool caught) {
    return [caught](TPokemonRecord& record) { record.Caught = caught ? 1 : 0; };
}

namespace {

// The next character of UTF-8 text at pos and the bytes it takes; nothing for invalid bytes.
struct TUtf8Char {
    std::optional<char32_t> Character;
    size_t Size = 1;
};

// Invalid bytes give no character and a size of 1, so a caller's loop moves on one byte and cannot
// stall. The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9, size 2. pos must lie inside text.
TUtf8Char NextChar(std::string_view text, size_t pos) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
        return {byte, 1};
    }
    size_t size = 0;
    char32_t character = 0;
    if ((byte & 0xE0) == 0xC0) {
        size = 2;
        character = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
        size = 3;
        character = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
        size = 4;
        character = byte & 0x07;
    } else {
        return {};
    }
    // Without this check a character cut off by the end of the text would make the loop read past
    // it.
    if (pos + size > text.size()) {
        return {};
    }
    for (size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        character = (character << 6) | (next & 0x3F);
    }
    return {character, size};
}

int FieldCharacters(char32_t character) {
    return character == U'\n' ? 2 : 1;
}

}  // namespace

bool NotesCanHold(char32_t character) {
    // A '?' from the conversion is taken to mean no counterpart, so a real question mark must be
    // let through first.
    return character == U'\n' || character == U'?' || CodePointToWin1252(character) != '?';
}

int NotesLength(std::string_view memoText) {
    int length = 0;
    for (size_t pos = 0; pos < memoText.size();) {
        const TUtf8Char next = NextChar(memoText, pos);
        length += next.Character ? FieldCharacters(*next.Character) : 1;
        pos += next.Size;
    }
    return length;
}

TNotesFit NotesThatFit(std::string_view inserted, int used) {
    TNotesFit fit;
    for (size_t pos = 0; pos < inserted.size();) {
        const TUtf8Char next = NextChar(inserted, pos);
        if (!next.Character || !NotesCanHold(*next.Character)) {
            fit.Refused = true;
        } else if (used + FieldCharacters(*next.Character) > NotesFieldLength) {
            // The first character without room ends the walk, while a refused one is only skipped.
            // With 69 of 70 used, a line feed needs 2 and stops it, even if a single letter
            // follows.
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
    for (const char c : NotesThatFit(memoText).Kept) {
        // The cut has already counted two characters for each line feed, so the text still fits
        // once they are widened here.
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
    return file.Scan([&](const TPokemonRecord& record) {
        if (record.Number == number) {
            file.ChangeLastRecord(change);
            if (written) {
                written();
            }
        }
        // The scan goes on after a match, so that duplicates of the number are changed too.
        return true;
    });
}
