/*
 * Decides whether a cry file can be played by walking the chunks of its RIFF data. CheckCryFile
 * sorts out absent and oversized files first, then hands the bytes to IsCompleteWave.
 */
#include "data/WaveFile.h"

#include <cstring>

#include "data/RegularFile.h"

namespace {

uint32_t ReadUint32(std::span<const uint8_t> bytes, size_t at) {
    // Lowest byte first; the top byte is cast because shifting a signed int could overflow.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

bool HasTag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

constexpr size_t HeaderSize = 12;

bool HasWaveHeader(std::span<const uint8_t> bytes) {
    return bytes.size() >= HeaderSize && HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE");
}

std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

bool IsCompleteWave(std::span<const uint8_t> bytes) {
    constexpr size_t ChunkHeaderSize = 8;
    if (!HasWaveHeader(bytes)) {
        return false;
    }
    bool format = false;
    size_t at = HeaderSize;
    // The position never passes the end, so this unsigned subtraction cannot wrap.
    while (bytes.size() - at >= ChunkHeaderSize) {
        const uint64_t size = ReadUint32(bytes, at + 4);
        const size_t body = at + ChunkHeaderSize;
        if (size > bytes.size() - body) {
            return false;  // the chunk announces more than the file holds
        }
        if (HasTag(bytes, at, "fmt ")) {
            // The format chunk must come before the data chunk, whose arrival settles the answer.
            format = size >= 16;
        } else if (HasTag(bytes, at, "data")) {
            return format && size > 0;
        }
        // A chunk at 12 with 5 bytes has its body at 20 and its successor at 26.
        at = body + size + (size % 2);  // chunks are padded to an even length
        if (at > bytes.size()) {
            return false;
        }
    }
    return false;
}

TCryFile CheckCryFile(const std::string& path) {
    TRegularFile file(path);
    if (!file.IsOpen()) {
        return TCryFile::Missing;
    }
    if (file.Size() > LargestCry) {
        return TCryFile::TooLarge;
    }
    // Twelve bytes are enough to turn away other files before the rest is read.
    std::string bytes = file.Read(HeaderSize);
    if (!HasWaveHeader(Bytes(bytes))) {
        return TCryFile::Damaged;
    }
    bytes += file.Read(static_cast<size_t>(file.Size()) - bytes.size());
    return IsCompleteWave(Bytes(bytes)) ? TCryFile::Playable : TCryFile::Damaged;
}
