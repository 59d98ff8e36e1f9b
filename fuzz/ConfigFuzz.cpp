// The settings file "Config.JLC" and the typed starting number: whatever the file holds, the
// window gets settings it can show, and storing them again gives the same settings back.
#include <algorithm>

#include "data/ConfigRecord.h"
#include "data/NumberConversion.h"
#include "fuzz/FuzzCheck.h"

namespace {

// The window as it stands before the settings are applied: the panels the settings do not set
// keep these colours.
TWindowSettings CurrentWindow() {
    TWindowSettings window;
    window.StartNumberText = "1";
    window.PanelColours = {0xC0C0C0, 0x123456, 0xABCDEF};
    return window;
}

void CheckStoredSettings(std::span<const uint8_t> bytes) {
    const std::optional<TConfigRecord> record = DecodeConfig(bytes);
    Require(record.has_value() == (bytes.size() >= TConfigRecord::Size),
            "a settings file of 24 bytes or more is read");
    if (!record) {
        return;
    }
    const TWindowSettings window = WindowFromConfig(*record, CurrentWindow());
    Require(window.ColourCount >= 1 && window.ColourCount <= 3, "one to three colours");
    Require(window.FadeIndex == 0 || window.FadeIndex == 1, "a fade direction of the list");
    Require(!window.StartNumberText.empty() &&
                std::ranges::all_of(window.StartNumberText,
                                    [](char c) { return c >= '0' && c <= '9'; }) &&
                ParseWholeNumber(window.StartNumberText) == record->StartNumber,
            "the starting number is a whole number");

    const auto stored = EncodeConfig(ConfigFromWindow(window));
    const std::optional<TConfigRecord> reread = DecodeConfig(stored);
    Require(reread.has_value() && WindowFromConfig(*reread, CurrentWindow()) == window,
            "stored settings read back the same");
}

void CheckTypedStartNumber(std::string_view typed) {
    TWindowSettings window = CurrentWindow();
    window.StartNumberText = typed;
    const std::optional<int32_t> number = ParseWholeNumber(typed);
    const TConfigRecord record = ConfigFromWindow(window);
    Require(record.StartNumber == (number ? static_cast<uint16_t>(*number) : 1),
            "a typed starting number is stored modulo 65536, anything else as 1");
}

}  // namespace

// The first 24 bytes are a settings file; what follows is also typed as a starting number.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    CheckStoredSettings(bytes);
    CheckTypedStartNumber(AsText(data, size).substr(std::min(size, TConfigRecord::Size)));
    return 0;
}
