// The data file "Data.JLD": a file made of the input is scanned record by record, each record
// rewritten as the marks and notes are, and every text of it read by the rules of the screen
// and the list. The scan must read what the record codec decodes from the same bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "MonsterFile.h"
#include "RecordText.h"
#include "Searches.h"
#include "Windows1252.h"

namespace {

constexpr size_t RecordSize = TPokemonRecord::Size;

// The scratch data file: a file in memory, so that no file is left behind however the run
// ends.
int ScratchFile() {
    static const int fd = memfd_create("Data.JLD", MFD_CLOEXEC);
    Require(fd >= 0, "a scratch file can be made");
    return fd;
}

// The data file's calls, where opening the data file opens the scratch file again.
class ScratchFileCalls : public TFileCalls {
  public:
    int Open(const char*, int, mode_t) override { return dup(ScratchFile()); }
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

}  // namespace

// The file holds the input once, or 18 times when its first byte is a multiple of 16, so that
// some scans cross the blocks of 16 records the file is read in. The second byte says after
// how many records the scan stops.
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

    const std::vector<uint8_t> rewritten = ReadScratch(file.size());
    for (size_t index = 0; index < records; ++index) {
        const TRecordBytes expected =
            index < visited ? EncodeRecord(DecodeRecord(Chunk(file, index))) : Chunk(file, index);
        Require(Chunk(rewritten, index) == expected, "a rewrite changes its own record only");
    }
    Require(std::equal(file.begin() + static_cast<ptrdiff_t>(records * RecordSize), file.end(),
                       rewritten.begin() + static_cast<ptrdiff_t>(records * RecordSize)),
            "the bytes after the last whole record are kept");
    return 0;
}
