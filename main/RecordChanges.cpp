#include "main/RecordChanges.h"

#include "data/Windows1252.h"

TRecordChange SeenChange(bool seen) {
    return [seen](TPokemonRecord& record) { record.Seen = seen ? 1 : 0; };
}

TRecordChange CaughtChange(bool caught) {
    return [caught](TPokemonRecord& record) { record.Caught = caught ? 1 : 0; };
}

std::string NotesFieldText(std::string_view memoText) {
    std::string joined;
    for (const char c : memoText) {
        if (c == '\n') {
            joined += "\r\n";
        } else {
            joined += c;
        }
    }
    return Utf8ToWin1252(joined).substr(0, 70);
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
        return true;
    });
}
