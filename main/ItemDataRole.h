#pragma once

#include <Qt>

// What an entry of the creature list or a line of the evolution list stands for, kept with
// the entry, so that nothing is read back from the text it shows.
namespace ItemDataRole {
enum : int {
    // A creature list entry: the number of its record.
    CreatureNumberRole = Qt::UserRole,
    // A creature list entry: 'C' when caught, 'S' when seen, nothing otherwise.
    MarkRole,
    // An evolution line: the name of the creature it leads to, as the record holds it.
    EvolutionNameRole,
};
}  // namespace ItemDataRole
