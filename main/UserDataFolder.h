#pragma once

#include <filesystem>
#include <string>

// The user's own data folder, filled from the installed sample data folder on the first start:
// the data file holds the user's marks and notes, so the user needs a copy of it.
//
// When userFolder holds no data file "Data.JLD" (or one without a whole record, which holds no
// marks and is replaced), copies the installed folder's regular files
// and folders into it (TSampleDataCopy); links and other entries of the installed folder are
// left out. A link in the place of userFolder that leads to a folder is taken for that
// folder. First, the hidden copies that earlier starts, since killed, left beside the folder
// are removed: only those that hold a start's mark and nothing but what the copy writes.
// Returns the empty text when the folder holds a data file afterwards, else why not.
std::string FillUserDataFolder(const std::filesystem::path& userFolder,
                               const std::filesystem::path& installedFolder);

// One start's copy of the installed folder, made in a hidden folder beside the user's folder
// (".Pc_Faunalog-" and six characters) and moved into place at the end, so that a failure
// leaves nothing half-copied behind. The hidden folder holds a mark file from before anything
// is copied until it is moved into place, by which a later start knows a left copy. The hidden
// folder stays locked (flock) while this object lives: another start never takes it for a copy that
// a killed start left. Two starts may copy at the same time; whatever the other one, or the user,
// has put in place first is kept.
class TSampleDataCopy {
  public:
    TSampleDataCopy(const std::filesystem::path& userFolder,
                    const std::filesystem::path& installedFolder);
    // Removes what is left of the copy, then lets the lock go.
    ~TSampleDataCopy();
    TSampleDataCopy(const TSampleDataCopy&) = delete;
    TSampleDataCopy& operator=(const TSampleDataCopy&) = delete;

    // Makes the hidden folder and copies the installed folder into it. Returns the empty text,
    // else why it could not.
    std::string Make();

    // Moves the copy into place: the whole folder when nothing has the user folder's name yet;
    // else, when a folder has it, each entry it lacks, the data file last. Nothing of the copy
    // ever takes the place of an entry that is there already, however late it came. Returns
    // the empty text, else why it could not.
    std::string MoveIntoPlace();

  private:
    std::filesystem::path UserFolder;  // or the folder that a link in its place leads to
    std::filesystem::path InstalledFolder;
    std::filesystem::path Copy;  // the hidden folder, empty until made
    int Lock = -1;               // the hidden folder, open and locked
    bool Moved = false;          // the hidden folder became the user's folder
};
