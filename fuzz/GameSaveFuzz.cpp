// A save file: whatever its bytes, it is read or refused with a reason, without reading past
// them. A save that is read has a creature list of its game's length, a flag for each creature
// in it and a trainer's name of printable text; the clock bytes after a save change nothing.
#include <string_view>
#include <variant>

#include "data/GameSave.h"
#include "data/Utf8.h"
#include "fuzz/FuzzCheck.h"

namespace {

bool IsPrintableText(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const TUtf8Char c = Utf8CharAt(text, at);
        if (!c.Character || *c.Character < 0x20 || (*c.Character >= 0x7F && *c.Character < 0xA0)) {
            return false;
        }
        at += c.Size;
    }
    return true;
}

void CheckSave(const TGameSave& save, size_t size) {
    Require(size >= SaveSize && size <= SaveSize + LongestClock,
            "a save read is a save's size with at most a clock after it");
    const bool gen2 = save.Game == TSaveGame::GoldOrSilver || save.Game == TSaveGame::Crystal;
    Require(save.Creatures == (gen2 ? 251 : 151), "the creature list is as long as the game's");
    Require(save.Seen.size() == static_cast<size_t>(save.Creatures) &&
                save.Owned.size() == static_cast<size_t>(save.Creatures),
            "there is a seen and an owned flag for each creature");
    Require(gen2 || save.Copy == TSaveCopy::Main, "Red, Blue and Yellow have only a main copy");
    Require(!save.Trainer.empty() && IsPrintableText(save.Trainer),
            "the trainer's name is printable text");
}

bool SameReading(const TSaveReading& a, const TSaveReading& b) {
    if (const auto* refusal = std::get_if<TSaveRefusal>(&a)) {
        const auto* other = std::get_if<TSaveRefusal>(&b);
        return other && other->Reason == refusal->Reason;
    }
    const auto& save = std::get<TGameSave>(a);
    const auto* other = std::get_if<TGameSave>(&b);
    return other && other->Game == save.Game && other->Trainer == save.Trainer &&
           other->TrainerId == save.TrainerId && other->Copy == save.Copy &&
           other->Seen == save.Seen && other->Owned == save.Owned;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = AsText(data, size);
    const TSaveReading reading = ReadGameSave(bytes);
    if (const auto* save = std::get_if<TGameSave>(&reading)) {
        CheckSave(*save, size);
    } else {
        Require(!std::get<TSaveRefusal>(reading).Reason.empty(), "a refusal says why");
    }
    if (size > SaveSize && size <= SaveSize + LongestClock) {
        Require(SameReading(reading, ReadGameSave(bytes.substr(0, SaveSize))),
                "the clock after a save changes nothing");
    }
    return 0;
}
