#pragma once

#include <string>

#include "PokemonRecord.h"

// The pictures and sounds of the sample data folder, drawn and made here, the same bytes at
// every run. Each writer throws std::runtime_error when it cannot write its file.

// A 200 x 200 JPEG in the creature's type colours: a drawn figure that differs with the
// number, the number and the name.
void WritePicture(const std::string& path, const TPokemonRecord& creature);

// A cry of two short tones, 16-bit mono PCM, whose pitch and rhythm follow the number.
void WriteCry(const std::string& path, uint16_t number);

// The list marks, 16 x 16 24-bit BMPs: an eye on pure red, a ball on pure blue.
void WriteEyeMark(const std::string& path);
void WriteBallMark(const std::string& path);

void WriteBytes(const std::string& path, const std::string& bytes);
