#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

// The files of the data folder come from outside the program: any of them may be a named
// pipe, a device, a folder or a link instead of the file its name promises. A file is read
// only when it is a regular file, and it is opened so that a pipe never makes the program
// wait; a file is replaced only when it is a regular file or does not exist yet
// (TFileReplacement).

enum class TFileState {
    Open,        // a regular file, open for reading
    Missing,     // nothing of that name, or it cannot be opened
    NotRegular,  // a pipe, device, socket or folder: never read
};

// A file of the data folder opened for reading, from its first byte on.
class TRegularFile {
  public:
    explicit TRegularFile(const std::string& path);
    ~TRegularFile();
    TRegularFile(const TRegularFile&) = delete;
    TRegularFile& operator=(const TRegularFile&) = delete;

    TFileState State() const { return FileState; }
    bool IsOpen() const { return FileState == TFileState::Open; }
    uint64_t Size() const { return FileSize; }  // when it was opened

    // The next count bytes of the file, fewer at its end. A read error throws
    // std::system_error naming the file.
    std::string Read(size_t count);

  private:
    std::string Path;
    int Descriptor = -1;
    TFileState FileState = TFileState::Missing;
    uint64_t FileSize = 0;
};
