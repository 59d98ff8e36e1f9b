#pragma once

#include <array>
#include <string>

#include "tools/SampleFacts.h"

// A page of the attack window: its tab caption names the first and the last move of its
// section, in the caption's own loose spelling ("Eggbomb" for Egg Bomb).
struct TAttackSection {
    const char* Caption;
    const char* First;
    const char* Last;
};
extern const std::array<TAttackSection, 4> AttackSections;

// The most characters of a learn field: wider ones would make the attack window wider than
// a screen of 1024 pixels.
constexpr size_t MaxLearnText = 52;

// The attack table "AttackData.Txt": every move in four sections, one per page of the attack
// window. A section opens with the first move its caption names and closes with the last;
// the others stand between them in alphabetical order. A move alphabetically outside every
// caption's range goes to the page of its first letter (Absorb before Acid, Mach Punch
// between Low Kick and Meditate, Zap Cannon after Wrap). Each section ends with a line
// "/-\"; each data line is "name,type,PP,effect,learn" with no comma inside a field and at
// most 253 characters; lines end with CR LF. Windows-1252 bytes.
std::string AttackTableText(const TSampleFacts& facts);

// The short effect summary of a move: power, accuracy and what else it does.
std::string EffectText(const TFactRow& move);
