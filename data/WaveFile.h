#pragma once

#include <cstdint>
#include <span>
#include <string>

// Whether the bytes are a whole wave file: a RIFF "WAVE" header, a "fmt " chunk and a
// "data" chunk holding every byte of sound it announces. The sound player waits for ever
// on a file that announces more than it holds, so such a file is refused beforehand.
bool IsCompleteWave(std::span<const uint8_t> bytes);

// The largest cry file the program reads. A cry of the games lasts a second or two and
// takes some 20 KB; nothing near this size belongs in a data folder.
inline constexpr uint64_t LargestCry = 16 * 1024 * 1024;

enum class TCryFile {
    Playable,
    Missing,   // nothing of that name, or not a regular file
    TooLarge,  // larger than LargestCry: nothing of it is read
    Damaged,   // not a whole wave file
};

// Checks a cry file before the sound player opens it. Its header is read first, and the
// rest only when the header is that of a wave file. A read error throws std::system_error.
TCryFile CheckCryFile(const std::string& path);
