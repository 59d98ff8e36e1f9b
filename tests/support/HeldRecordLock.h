#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "data/PokemonRecord.h"

// A write lock on one record of a data file, held by an open file description of its own,
// as another copy of the program holds it while it changes the record (or when it was
// stopped meanwhile), until released.
class HeldRecordLock {
  public:
    HeldRecordLock(const std::string& path, uint64_t index)
        : Descriptor(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {
        struct flock range {};
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        range.l_start = static_cast<off_t>(index * TPokemonRecord::Size);
        range.l_len = static_cast<off_t>(TPokemonRecord::Size);
        Held = Descriptor >= 0 && ::fcntl(Descriptor, F_OFD_SETLK, &range) == 0;
    }
    ~HeldRecordLock() { Release(); }
    HeldRecordLock(const HeldRecordLock&) = delete;
    HeldRecordLock& operator=(const HeldRecordLock&) = delete;

    bool IsHeld() const { return Held; }
    void Release() {
        if (Descriptor >= 0) {
            ::close(Descriptor);
            Descriptor = -1;
        }
        Held = false;
    }

  private:
    int Descriptor;
    bool Held = false;
};
