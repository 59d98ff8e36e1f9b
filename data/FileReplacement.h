#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

// What a replacement does when the folder cannot take a new file beside the old one (no
// write permission, a read-only mount) while the old file itself can be written.
enum class TLockedFolder {
    Refuse,        // nothing is written: the file is replaced whole or not at all
    WriteInPlace,  // the old file is written over, every write checked
};

// A file that is replaced whole or not at all. The new content goes to a new file of the same
// folder, which takes the file's place only when every byte of it was written and reached the
// disk; any failure removes it and keeps the old file as it was. A file that exists is
// replaced only when it is a regular file the user may write: a folder, a symbolic link, a
// pipe or a device of that name is refused without following it, and nothing is written.
// The name is taken as the bytes given, whatever their encoding.
// With TLockedFolder::WriteInPlace, a folder that takes no new file has its old file written
// over instead, when that is a regular file that can be written (never through a link): each
// write is checked and reported, but one that fails may leave the file cut short.
class TFileReplacement {
  public:
    explicit TFileReplacement(std::string path, TLockedFolder lockedFolder = TLockedFolder::Refuse);
    // A new file that was not committed is removed.
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;

    bool Open();
    bool Write(std::string_view bytes);
    // Puts the new file in place of the old one; false, with the old file kept, when any
    // byte of it could not be written.
    bool Commit();
    // Puts the new file under the name only while nothing has that name; false, with nothing
    // replaced and NameWasTaken() true, when something has it, however late it came.
    bool CommitAsNew();
    bool NameWasTaken() const { return Taken; }

    // Why the file could not be written; empty while nothing failed.
    const std::string& ErrorText() const { return Error; }

  private:
    bool Fail(std::string why);
    bool FailWith(int error);
    bool OpenInPlace();
    void Discard();
    bool Finish();

    std::string Path;
    TLockedFolder LockedFolder;
    std::string NewPath;  // the new file beside the old one; empty when written in place
    int Descriptor = -1;
    off_t Size = 0;  // bytes written
    std::string Error;
    bool Taken = false;
};

// Replaces the file with the bytes through TFileReplacement. Returns the empty text on
// success, else why the file could not be written.
std::string ReplaceFileWhole(const std::string& path, std::string_view bytes,
                             TLockedFolder lockedFolder = TLockedFolder::Refuse);

// The open(2) through which a replacement makes its new file beside the old one (with O_CREAT
// and O_EXCL). A test puts a call in its place that fails as in a folder that takes no new
// file: a folder that refuses the administrator, who runs the tests on some machines, cannot
// be made otherwise.
using TOpenCall = int (*)(const char* path, int flags, mode_t mode);
extern TOpenCall OpenNewSaveFile;
