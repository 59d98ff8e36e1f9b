#pragma once

#include <fcntl.h>

#include <cerrno>

#include "data/MonsterFile.h"

// The data file's system calls, failing where a test asks them to: opening for writing as
// on a read-only file, or a read or write of the open file with the given error after
// passing some bytes on. Everything else goes to the system.
class FailingFileCalls : public TFileCalls {
  public:
    bool ReadOnly = false;  // opens that ask to write fail with EACCES
    int ReadError = 0;      // errno of the next read, 0: reads work
    int WriteError = 0;     // errno of the write, 0: writes work
    size_t BytesBeforeWriteError = 0;
    int Writes = 0;  // write calls that reached the file

    int Open(const char* path, int flags, mode_t mode) override {
        // An existing file is found before its permissions count, as the system does.
        if (ReadOnly && (flags & O_EXCL) == 0 && (flags & O_ACCMODE) != O_RDONLY) {
            errno = EACCES;
            return -1;
        }
        return TFileCalls::Open(path, flags, mode);
    }

    ssize_t ReadAt(int descriptor, void* buffer, size_t size, off_t offset) override {
        if (ReadError != 0) {
            errno = ReadError;
            return -1;
        }
        return TFileCalls::ReadAt(descriptor, buffer, size, offset);
    }

    // The first write passes BytesBeforeWriteError bytes on; the next one fails.
    ssize_t WriteAt(int descriptor, const void* buffer, size_t size, off_t offset) override {
        if (WriteError != 0 && (Writes > 0 || BytesBeforeWriteError == 0)) {
            errno = WriteError;
            return -1;
        }
        ++Writes;
        const size_t passed =
            WriteError != 0 && BytesBeforeWriteError < size ? BytesBeforeWriteError : size;
        return TFileCalls::WriteAt(descriptor, buffer, passed, offset);
    }
};
