// The data file "Data.JLD": a file made of the input is scanned record by record, each record
// rewritten as it was read, and every text of it read by the rules of the screen and the list.
// The scan must read what the record codec decodes from the same bytes. Then the user ticks
// and unticks the seen and caught boxes and saves notes, as the main window does, while another
// instance of the program changes the same records: afterwards only the bytes of the changed
// fields may differ, and the other instance's change is kept.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/MonsterFile.h"
#include "data/RecordChanges.h"
#include "data/RecordText.h"
#include "data/Windows1252.h"
#include "fuzz/FuzzCheck.h"
#include "main/Searches.h"

namespace {

constexpr size_t RecordSize = TPokemonRecord::Size;

// Where the record keeps what the user changes, and its padding, which the program never reads.
constexpr size_t SeenAt = 4372;
constexpr size_t CaughtAt = 4373;
constexpr size_t NotesAt = 4374;
constexpr size_t NotesCapacity = 70;
constexpr size_t PaddingAt = 4445;
constexpr size_t FirstDescriptionAt = 36;

// The scratch data file: a file in memory, so that no file is left behind however the run
// ends.
int ScratchFile() {
    static const int fd = memfd_create("Data.JLD", MFD_CLOEXEC);
    Require(fd >= 0, "a scratch file can be made");
    return fd;
}

// The data file's calls, where opening the data file opens the scratch file again, and where
// another instance of the program may write into a record just before this one locks it.
class ScratchFileCalls : public TFileCalls {
  public:
    int Open(const char*, int, mode_t) override { return dup(ScratchFile()); }
    int Lock(int descriptor, struct flock& range) override {
        if (range.l_type == F_WRLCK && OtherInstance) {
            OtherInstance(static_cast<size_t>(range.l_start));
        }
        return TFileCalls::Lock(descriptor, range);
    }

    std::function<void(size_t recordStart)> OtherInstance;
};

void WriteScratch(const std::vector<uint8_t>& bytes) {
    Require(ftruncate(ScratchFile(), 0) == 0, "the scratch file can be emptied");
    const auto put = pwrite(ScratchFile(), bytes.data(), bytes.size(), 0);
    Require(put == static_cast<ssize_t>(bytes.size()), "the scratch file can be written");
}

std::vector<uint8_t> ReadScratch(size_t size) {
    std::vector<uint8_t> bytes(size);
    const auto got = pread(ScratchFile(), bytes.data(), bytes.size(), 0);
    Require(got == static_cast<ssize_t>(size), "the scratch file can be read");
    return bytes;
}

TRecordBytes Chunk(const std::vector<uint8_t>& file, size_t index) {
    TRecordBytes bytes;
    std::copy_n(file.begin() + static_cast<ptrdiff_t>(index * RecordSize), RecordSize,
                bytes.begin());
    return bytes;
}

uint16_t NumberOf(const uint8_t* record) {
    return static_cast<uint16_t>(record[0] | (record[1] << 8));
}

void CheckText(std::string_view text) {
    Require(Utf8ToWin1252(Win1252ToUtf8(text)) == text,
            "a Windows-1252 text survives the way through UTF-8");
}

template <class Slots, class... Fields>
void CheckSlotTexts(const Slots& slots, Fields... fields) {
    for (const auto& entry : slots) {
        (CheckText((entry.*fields).View()), ...);
    }
}

void CheckRecordTexts(const TPokemonRecord& r) {
    for (const std::string* text :
         {&r.Name, &r.Type1, &r.Type2, &r.DescriptionRB, &r.DescriptionY, &r.Height, &r.LocationRed,
          &r.LocationBlue, &r.LocationYellow, &r.LocationGold, &r.LocationSilver, &r.Notes}) {
        CheckText(*text);
    }
    CheckSlotTexts(r.Attacks, &TAttackEntry::Name, &TAttackEntry::AttackType,
                   &TAttackEntry::LevelRB, &TAttackEntry::LevelY);
    for (std::span<const TMachineEntry> machines :
         {std::span<const TMachineEntry>(r.TMs), std::span<const TMachineEntry>(r.HMs),
          std::span<const TMachineEntry>(r.YellowTMs),
          std::span<const TMachineEntry>(r.YellowHMs)}) {
        CheckSlotTexts(machines, &TMachineEntry::MachineNo, &TMachineEntry::Name,
                       &TMachineEntry::AttackType);
    }
    CheckSlotTexts(r.Evolutions, &TEvolutionEntry::Name, &TEvolutionEntry::Level);
}

void CheckScreenRules(const TPokemonRecord& r) {
    const std::string number = PadNumber(r.Number);
    Require(number.size() >= 3, "a number shows at least three digits");
    Require(ListEntryText(r).starts_with(number + " - " + r.Name),
            "a list entry begins with the number and the name");
    Require(WeightText(r.Weight).ends_with(" lb"), "a weight shows its unit");
    const std::pair<char, const std::string*> locations[] = {
        {r.RarityRed, &r.LocationRed},       {r.RarityBlue, &r.LocationBlue},
        {r.RarityYellow, &r.LocationYellow}, {r.RarityGold, &r.LocationGold},
        {r.RaritySilver, &r.LocationSilver},
    };
    for (const auto& [rarity, location] : locations) {
        Require(LocationText(rarity, *location).ends_with(*location),
                "a location line ends with the location");
    }
    Require(MatchesNamePrefix(r, NamePrefix(r.Name)), "a name matches its own beginning");
    Require(MatchesTypes(r, r.Type1, r.Type2), "a creature matches its own types");
}

// The notes field as the Save button stores a typed text, checked by its own rules: at most
// 70 characters, every line feed typed stored after a carriage return, and a text of plain
// ASCII stored as typed, up to the first character that does not fit.
void CheckNotesText(std::string_view memo, const std::string& notes) {
    Require(notes.size() <= NotesCapacity, "notes hold at most 70 characters");
    for (size_t i = 0; i < notes.size(); ++i) {
        Require(notes[i] != '\n' || (i > 0 && notes[i - 1] == '\r'),
                "every line break of the notes is a carriage return and a line feed");
    }
    if (std::ranges::all_of(memo, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string joined;
        for (const char c : memo) {
            joined += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        std::string kept = joined.substr(0, NotesCapacity);
        if (kept.size() < joined.size() && joined[kept.size()] == '\n' && kept.ends_with('\r')) {
            kept.pop_back();  // a line break is kept whole or not at all
        }
        Require(notes == kept, "ASCII notes are stored as typed");
    }
}

// What the user does with a creature, read from the padding of one of its records:
// byte 0 chooses the seen box, the caught box, the notes' Save button or nothing; bit 0 of
// byte 1 is the box's new state, bit 1 whether another instance of the program changes the
// record meanwhile, bit 2 the flag that instance writes; byte 2 is how many bytes of the record,
// from its first description on, the user typed into the notes box.
struct TUserAction {
    enum { Seen, Caught, Notes, Nothing } Kind;
    uint16_t Number;
    bool Ticked;
    bool OtherInstance;
    uint8_t OtherFlag;
    std::string Memo;

    explicit TUserAction(const uint8_t* record)
        : Kind(static_cast<decltype(Kind)>(record[PaddingAt] % 4)),
          Number(NumberOf(record)),
          Ticked(record[PaddingAt + 1] & 1),
          OtherInstance(record[PaddingAt + 1] & 2),
          OtherFlag((record[PaddingAt + 1] >> 2) & 1),
          Memo(reinterpret_cast<const char*>(record + FirstDescriptionAt), record[PaddingAt + 2]) {}

    TRecordChange Change() const {
        switch (Kind) {
            case Seen:
                return SeenChange(Ticked);
            case Caught:
                return CaughtChange(Ticked);
            default:
                return NotesChange(Memo);
        }
    }

    // The flag the other instance changes: never the one the user changes.
    size_t OtherFlagAt() const { return Kind == Seen ? CaughtAt : SeenAt; }

    // The record as it must stand after the action, from its bytes before, by the layout of
    // the record alone.
    void Apply(uint8_t* record) const {
        if (OtherInstance) {
            record[OtherFlagAt()] = OtherFlag;
        }
        if (Kind == Seen || Kind == Caught) {
            record[Kind == Seen ? SeenAt : CaughtAt] = Ticked ? 1 : 0;
            return;
        }
        const std::string notes = NotesFieldText(Memo);
        const size_t length = std::min<size_t>(record[NotesAt], NotesCapacity);
        if (std::string_view(reinterpret_cast<const char*>(record + NotesAt + 1), length) !=
            notes) {
            record[NotesAt] = static_cast<uint8_t>(notes.size());  // the filler behind stays
            std::copy(notes.begin(), notes.end(), record + NotesAt + 1);
        }
    }
};

void ChangeRecords(const TUserAction& action, TMonsterFile& monsterFile, ScratchFileCalls& calls,
                   size_t fileSize) {
    std::vector<uint8_t> expected = ReadScratch(fileSize);
    size_t matching = 0;
    for (size_t at = 0; at + RecordSize <= fileSize; at += RecordSize) {
        if (NumberOf(&expected[at]) == action.Number) {
            action.Apply(&expected[at]);
            ++matching;
        }
    }
    if (action.OtherInstance) {
        calls.OtherInstance = [&](size_t recordStart) {
            const auto put = pwrite(ScratchFile(), &action.OtherFlag, 1,
                                    static_cast<off_t>(recordStart + action.OtherFlagAt()));
            Require(put == 1, "the other instance can write");
        };
    }
    size_t written = 0;
    const bool changed =
        ChangeRecordsOf(monsterFile, action.Number, action.Change(), [&] { ++written; });
    calls.OtherInstance = nullptr;
    Require(changed, "the data file can be changed");
    Require(written == matching, "every record of the number is changed once");
    Require(ReadScratch(fileSize) == expected,
            "a change writes its own field only, and keeps the other instance's change");
    if (action.Kind == TUserAction::Notes) {
        CheckNotesText(action.Memo, NotesFieldText(action.Memo));
    }
}

}  // namespace

// The file holds the input once, or 18 times when its first byte is a multiple of 16, so that
// some scans cross the blocks of 16 records the file is read in. The second byte says after
// how many records the scan stops. The first four records of the input say what the user
// does afterwards (TUserAction).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    std::vector<uint8_t> file;
    for (int copies = data[0] % 16 == 0 ? 18 : 1; copies > 0; --copies) {
        file.insert(file.end(), data, data + size);
    }
    const size_t records = file.size() / RecordSize;
    const size_t limit = 1 + data[1] % (records + 1);
    WriteScratch(file);

    static ScratchFileCalls calls;
    TMonsterFile monsterFile("Data.JLD");
    monsterFile.UseFileCalls(calls);
    size_t visited = 0;
    const bool scanned = monsterFile.Scan([&](const TPokemonRecord& record) {
        const TRecordBytes bytes = Chunk(file, visited);
        Require(record.Raw == bytes, "a scan reads the records in file order");
        if (visited * RecordSize < size) {  // the later copies hold the same bytes again
            const TRecordBytes encoded = EncodeRecord(DecodeRecord(bytes));
            Require(EncodeRecord(record) == encoded, "a scan reads what the codec decodes");
            Require(EncodeRecord(DecodeRecord(encoded)) == encoded, "an encoded record reads back");
            CheckRecordTexts(record);
            CheckScreenRules(record);
        }
        monsterFile.RewriteLastRecord(record);
        return ++visited < limit;
    });
    Require(scanned, "the data file can be scanned");
    Require(visited == std::min(limit, records), "the scan stops where it is told to");
    Require(ReadScratch(file.size()) == file, "a record rewritten as it was read keeps its bytes");

    for (size_t index = 0; index < std::min<size_t>(4, size / RecordSize); ++index) {
        const TUserAction action(data + index * RecordSize);
        if (action.Kind != TUserAction::Nothing) {
            ChangeRecords(action, monsterFile, calls, file.size());
        }
    }
    return 0;
}
