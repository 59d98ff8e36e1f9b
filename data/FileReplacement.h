#pragma once

#include <string>
#include <string_view>

// Puts bytes in the place of the file named path, whole or not at all: they are written to a
// new file in the same folder, which is synced and then renamed over the old one. When any
// step fails, the new file is removed and an older file of that name stays as it was. The
// name is taken as the bytes given, whatever their encoding. A name that stands for a
// folder, a symbolic link, a pipe or a device is refused without touching it.
// Returns the empty text on success, else why the file could not be written.
std::string ReplaceFileWhole(const std::string& path, std::string_view bytes);
