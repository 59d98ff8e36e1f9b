// A cry file: whatever it holds, the check answers without reading past its bytes, and it
// answers as this target's own reading of the file's chunks does. The check of a cry file in
// the data folder, which reads the header first and the rest after, agrees with it.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/WaveFile.h"
#include "fuzz/FuzzCheck.h"

namespace {

struct TChunk {
    std::string Tag;
    uint64_t Size;   // as its header announces it
    uint64_t Start;  // of its body
};

// The chunks after the 12-byte RIFF header, up to the first that does not fit in the file.
// A chunk of an odd size is followed by a pad byte.
std::vector<TChunk> Chunks(const uint8_t* data, uint64_t size) {
    std::vector<TChunk> chunks;
    uint64_t at = 12;
    while (size >= at + 8) {
        const uint64_t announced = uint64_t{data[at + 4]} | uint64_t{data[at + 5]} << 8 |
                                   uint64_t{data[at + 6]} << 16 | uint64_t{data[at + 7]} << 24;
        chunks.push_back(
            {std::string(reinterpret_cast<const char*>(data + at), 4), announced, at + 8});
        at += 8 + announced + announced % 2;
    }
    return chunks;
}

// A wave file whose sound is all there: "RIFF" and "WAVE", then chunks up to a "data" chunk
// of at least one byte that fits in the file, after a "fmt " chunk of at least 16 bytes (the
// last one before the data counts). The chunks before the data chunk fit, pad bytes included.
bool ReadsAsWholeWave(const uint8_t* data, size_t size) {
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        return false;
    }
    bool format = false;
    for (const TChunk& chunk : Chunks(data, size)) {
        const bool fits = chunk.Start + chunk.Size <= size;
        if (chunk.Tag == "data") {
            return fits && format && chunk.Size > 0;
        }
        const bool padded = chunk.Start + chunk.Size + chunk.Size % 2 <= size;
        if (!fits || !padded) {
            return false;
        }
        if (chunk.Tag == "fmt ") {
            format = chunk.Size >= 16;
        }
    }
    return false;
}

// The cry as a file of the data folder: a file in the temporary folder, made once and removed
// when the run ends.
struct TScratchCry {
    std::string Path;

    TScratchCry() {
        const char* folder = std::getenv("TMPDIR");
        Path = std::string(folder && *folder ? folder : "/tmp") + "/cryXXXXXX";
        const int fd = mkstemp(Path.data());
        Require(fd >= 0, "a scratch cry can be made");
        close(fd);
    }
    ~TScratchCry() { unlink(Path.c_str()); }
};

const std::string& CryPath() {
    static const TScratchCry cry;
    return cry.Path;
}

void WriteCry(const uint8_t* data, size_t size) {
    const int fd = open(CryPath().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    Require(fd >= 0, "the scratch cry can be opened");
    Require(size == 0 || write(fd, data, size) == static_cast<ssize_t>(size),
            "the scratch cry can be written");
    close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool complete = IsCompleteWave(std::span<const uint8_t>(data, size));
    Require(complete == ReadsAsWholeWave(data, size), "the check reads the chunks as read here");
    WriteCry(data, size);
    const TCryFile cry = CheckCryFile(CryPath());
    Require(cry == (complete ? TCryFile::Playable : TCryFile::Damaged),
            "a cry file is playable exactly when its bytes are a whole wave file");
    return 0;
}
