#pragma once

#include <QImage>

#include <string>

#include "data/PokemonRecord.h"

// The drawn pictures of the sample data folder: each creature's body shape in its colour, so
// that creatures of different builds tell apart at a glance. Our own drawing, the same bytes
// at every run.

// The figure alone, 200 x 200 on a transparent ground, for a body shape of the fact tables
// ("ball", "squiggle", "fish", "arms", "blob", "upright", "legs", "quadruped", "wings",
// "tentacles", "heads", "humanoid", "bug-wings", "armor") and a colour ("black", "blue",
// "brown", "gray", "green", "pink", "purple", "red", "white", "yellow"). Throws
// std::runtime_error for an unknown shape or colour.
QImage CreatureFigure(const std::string& shape, const std::string& colour);

// A 200 x 200 JPEG: the figure on a pale shade of the first type's colour, with the number
// above it and the name below. Throws std::runtime_error when the file cannot be written.
void WritePicture(const std::string& path, const TPokemonRecord& creature, const std::string& shape,
                  const std::string& colour);
