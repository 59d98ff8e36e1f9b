#pragma once

#include <string>

#include "SampleFacts.h"

// The attack table "AttackData.Txt": every move in four sections in alphabetical order,
// split where the attack window's tabs split them (the second section starts with Egg Bomb,
// the third with Meditate, the fourth with Sleep Powder). Each section ends with a line
// "/-\"; each data line is "name,type,PP,effect,learn" with no comma inside a field and at
// most 253 characters; lines end with CR LF. Windows-1252 bytes.
std::string AttackTableText(const TSampleFacts& facts);

// The short effect summary of a move: power, accuracy and what else it does.
std::string EffectText(const TFactRow& move);
