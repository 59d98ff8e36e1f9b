#pragma once

#include <cstdint>
#include <span>

// Whether the bytes are a whole wave file: a RIFF "WAVE" header, a "fmt " chunk and a
// "data" chunk holding every byte of sound it announces. The sound player waits for ever
// on a file that announces more than it holds, so such a file is refused beforehand.
bool IsCompleteWave(std::span<const uint8_t> bytes);
