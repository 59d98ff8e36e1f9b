#pragma once

#include <filesystem>
#include <string>

// The user's own data folder, filled from the installed sample data folder on the first start:
// the data file holds the user's marks and notes, so the user needs a copy of it.
//
// When userFolder holds no data file "Data.JLD", copies the installed folder's regular files
// and folders into it; links and other entries of the installed folder are left out. The copy
// is made in a temporary folder beside userFolder and moved into place at the end, so a
// failure leaves nothing half-copied behind. When userFolder exists already, its own entries
// are kept and the data file is moved in last.
// Returns the empty text when the folder holds a data file afterwards, else why not.
std::string FillUserDataFolder(const std::filesystem::path& userFolder,
                               const std::filesystem::path& installedFolder);
