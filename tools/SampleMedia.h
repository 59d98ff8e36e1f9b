#pragma once

#include <string>

#include "data/PokemonRecord.h"

// The cries and list marks of the sample data folder, made here, the same bytes at every
// run. Each writer throws std::runtime_error when it cannot write its file.

// A cry of two short tones, 16-bit mono PCM, whose pitch and rhythm follow the number.
void WriteCry(const std::string& path, uint16_t number);

// The list marks, 16 x 16 24-bit BMPs: an eye on pure red, a ball on pure blue.
void WriteEyeMark(const std::string& path);
void WriteBallMark(const std::string& path);

void WriteBytes(const std::string& path, const std::string& bytes);
