// A cry file: whatever it holds, the check answers without reading past its bytes, and a file
// it accepts starts as a wave file.
#include <cstring>

#include "FuzzCheck.h"
#include "WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    if (!IsCompleteWave(bytes)) {
        return 0;
    }
    Require(
        size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0,
        "an accepted file has a RIFF WAVE header");
    return 0;
}
