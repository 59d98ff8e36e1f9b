#include "data/MarksCsv.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include "data/RecordChanges.h"
#include "data/Utf8.h"
#include "data/Windows1252.h"

namespace {

constexpr std::array<std::string_view, 5> HeaderFields{"Number", "Name", "Seen", "Caught", "Notes"};
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void AppendField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

// A text that a spreadsheet would take for a formula (OWASP's advice on CSV injection): one
// that begins with =, +, -, @, a tab or a carriage return. It is written after a quote mark,
// and so is a text that begins with one, so that the reader takes exactly one away again.
bool NeedsFormulaGuard(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos;
}
constexpr char FormulaGuard = '\'';

// A name or notes field, as a spreadsheet shows it without running it.
void AppendTextField(std::string& out, std::string_view text) {
    if (NeedsFormulaGuard(text)) {
        AppendField(out, FormulaGuard + std::string(text));
    } else {
        AppendField(out, text);
    }
}

// The text of a name or notes field without the quote mark the writer put before it.
std::string_view WithoutFormulaGuard(std::string_view field) {
    return field.starts_with(FormulaGuard) ? field.substr(1) : field;
}

// Why the file is refused, thrown from wherever the reading finds it.
struct TRefusal {
    TMarksCsvError Error;
};

[[noreturn]] void Refuse(int line, std::string reason) {
    throw TRefusal{{line, std::move(reason)}};
}

// The bytes at which taking a field's text stops: the end of a field without quotes, or a
// quote or a line feed inside quotes.
using TStopBytes = std::array<bool, 256>;
constexpr TStopBytes StopBytes(std::string_view bytes) {
    TStopBytes stop{};
    for (const char c : bytes) {
        stop[static_cast<unsigned char>(c)] = true;
    }
    return stop;
}
constexpr TStopBytes PlainFieldStops = StopBytes(",\"\r\n");
constexpr TStopBytes QuotedFieldStops = StopBytes("\"\n");

// The records of a CSV text, one at a time, with the line each begins on.
class TCsvReader {
  public:
    explicit TCsvReader(std::string_view bytes) : Bytes(bytes) {
        if (Bytes.starts_with(ByteOrderMark)) {
            Pos = ByteOrderMark.size();
        }
    }

    bool AtEnd() const { return Pos == Bytes.size(); }
    int Line() const { return CurrentLine; }

    // The fields of the record at the current position; its line end is passed over.
    std::vector<std::string> Record() {
        std::vector<std::string> fields;
        for (;;) {
            fields.push_back(Field());
            if (AtEnd()) {
                return fields;
            }
            if (Bytes[Pos] != ',') {
                Pos += Bytes[Pos] == '\r' ? 2 : 1;  // a field ends only at CR LF or LF here
                ++CurrentLine;
                return fields;
            }
            ++Pos;
        }
    }

  private:
    bool AtLineEnd() const { return Bytes[Pos] == '\n' || Bytes.substr(Pos, 2) == "\r\n"; }

    bool AtFieldEnd() const { return AtEnd() || Bytes[Pos] == ',' || AtLineEnd(); }

    std::string Field() { return !AtEnd() && Bytes[Pos] == '"' ? QuotedField() : PlainField(); }

    std::string PlainField() {
        std::string text;
        for (;;) {
            TakeText(text, PlainFieldStops);
            if (AtFieldEnd()) {
                return text;
            }
            if (Bytes[Pos] == '"') {
                Refuse(CurrentLine, "a quote inside a field that does not begin with one");
            }
            Refuse(CurrentLine, "a carriage return without a line feed outside quotes");
        }
    }

    std::string QuotedField() {
        const int opened = CurrentLine;
        ++Pos;
        std::string text;
        for (;;) {
            TakeText(text, QuotedFieldStops);
            if (AtEnd()) {
                Refuse(opened, "a quoted field is not closed");
            }
            if (Bytes[Pos] == '\n') {
                ++CurrentLine;
                text += '\n';
                ++Pos;
            } else if (Bytes.substr(Pos, 2) == "\"\"") {
                text += '"';
                Pos += 2;
            } else {
                ++Pos;
                break;
            }
        }
        if (!AtFieldEnd()) {
            Refuse(CurrentLine, "text after the closing quote of a field");
        }
        return text;
    }

    // Takes the characters up to the next of the stop bytes, or to the end.
    void TakeText(std::string& text, const TStopBytes& stop) {
        const size_t start = Pos;
        while (!AtEnd()) {
            const auto byte = static_cast<unsigned char>(Bytes[Pos]);
            if (stop[byte]) {
                break;
            }
            if (byte < 0x80) {
                ++Pos;
                continue;
            }
            const TUtf8Char next = Utf8CharAt(Bytes, Pos);
            if (!next.Character) {
                Refuse(CurrentLine, "bytes that are not UTF-8 text");
            }
            Pos += next.Size;
        }
        text += Bytes.substr(start, Pos - start);
    }

    std::string_view Bytes;
    size_t Pos = 0;
    int CurrentLine = 1;
};

std::optional<uint16_t> WholeNumber(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<uint32_t>(c - '0');
        if (value > UINT16_MAX) {
            return std::nullopt;
        }
    }
    return static_cast<uint16_t>(value);
}

bool Flag(std::string_view text, int line, std::string_view name) {
    if (text != "0" && text != "1") {
        Refuse(line, std::string(name) + " must be 0 or 1");
    }
    return text == "1";
}

std::string CharacterText(std::string_view utf8, char32_t character) {
    std::array<char, 16> code{};
    std::snprintf(code.data(), code.size(), "U+%04X", static_cast<unsigned>(character));
    return std::string(utf8) + " (" + code.data() + ")";
}

// The notes as the record keeps them: every character as the file has it, line breaks too,
// whether a carriage return and a line feed, or either alone.
std::string NotesField(std::string_view text, int line) {
    for (size_t pos = 0; pos < text.size();) {
        const TUtf8Char next = Utf8CharAt(text, pos);  // the reader let only UTF-8 through
        if (!next.Character || !NotesCanHold(*next.Character)) {
            Refuse(line,
                   "the notes hold " +
                       CharacterText(text.substr(pos, next.Size), next.Character.value_or(0)) +
                       ", which a record cannot keep");
        }
        pos += next.Size;
    }
    std::string notes = Utf8ToWin1252(text);
    if (notes.size() > static_cast<size_t>(NotesFieldLength)) {
        Refuse(line, "the notes take " + std::to_string(notes.size()) +
                         " characters, more than the " + std::to_string(NotesFieldLength) +
                         " a record holds (a carriage return and a line feed take two)");
    }
    return notes;
}

TMarksRow RowOf(int line, const std::vector<std::string>& fields) {
    if (fields.size() != HeaderFields.size()) {
        Refuse(line, "a row needs " + std::to_string(HeaderFields.size()) +
                         " fields, this one has " + std::to_string(fields.size()));
    }
    const std::optional<uint16_t> number = WholeNumber(fields[0]);
    if (!number) {
        Refuse(line, "the number must be a whole number from 0 to 65535");
    }
    TMarksRow row;
    row.Line = line;
    row.Number = *number;
    row.Name = Utf8ToWin1252(WithoutFormulaGuard(fields[1]));
    row.Seen = Flag(fields[2], line, "Seen");
    row.Caught = Flag(fields[3], line, "Caught");
    row.Notes = NotesField(WithoutFormulaGuard(fields[4]), line);
    return row;
}

}  // namespace

std::string MarksCsv(const std::vector<TCollectionEntry>& entries) {
    std::string csv(MarksCsvHeader);
    csv += "\r\n";
    for (const TCollectionEntry& entry : entries) {
        csv += std::to_string(entry.Number);
        csv += ',';
        AppendTextField(csv, Win1252ToUtf8(entry.Name));
        csv += entry.Seen ? ",1" : ",0";
        csv += entry.Caught ? ",1," : ",0,";
        AppendTextField(csv, Win1252ToUtf8(entry.Notes));
        csv += "\r\n";
    }
    return csv;
}

std::variant<std::vector<TMarksRow>, TMarksCsvError> ReadMarksCsv(std::string_view bytes) {
    try {
        TCsvReader reader(bytes);
        const std::vector<std::string> header =
            reader.AtEnd() ? std::vector<std::string>{} : reader.Record();
        if (!std::ranges::equal(header, HeaderFields)) {
            Refuse(1, "the first line must be " + std::string(MarksCsvHeader));
        }
        std::vector<TMarksRow> rows;
        while (!reader.AtEnd()) {
            const int line = reader.Line();
            rows.push_back(RowOf(line, reader.Record()));
        }
        return rows;
    } catch (const TRefusal& refusal) {
        return refusal.Error;
    }
}
