#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/PokemonRecord.h"

// The system calls the data file goes through. The program uses the system's own; tests
// put calls in their place that fail the way a full disk or a broken device does.
class TFileCalls {
  public:
    virtual ~TFileCalls() = default;
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual int Stat(int descriptor, struct stat& info);
    virtual ssize_t ReadAt(int descriptor, void* buffer, size_t size, off_t offset);
    virtual ssize_t WriteAt(int descriptor, const void* buffer, size_t size, off_t offset);
    virtual int Close(int descriptor);
    // Sets or clears a lock of the open file description (fcntl F_OFD_SETLK) without waiting:
    // it fails with EAGAIN or EACCES while another open of the file, in this program or
    // another, holds a lock in the way.
    virtual int Lock(int descriptor, struct flock& range);

    static TFileCalls& System();
};

// A record that stayed locked by another open of the data file, such as another copy of the
// program that was stopped while changing it: the change was not made.
class TRecordBusy : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Which file a path led to and when it was last written: a file that another program wrote
// since (or put in its place) has another stamp.
struct TFileStamp {
    uint64_t Device = 0;
    uint64_t Inode = 0;
    uint64_t Size = 0;
    int64_t Seconds = 0;
    int64_t Nanoseconds = 0;
    friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};

// How long a change waits for a record that another open of the file has locked: it tries
// again after each wait, LockAttempts times in all.
inline constexpr int LockAttempts = 40;
inline constexpr std::chrono::milliseconds LockRetryInterval{50};

// The one access object of the creature data file "Data.JLD": a flat sequence of 4448-byte
// records with no header. The file is never kept open between operations: every user opens
// it, reads it from the first record, possibly rewrites records in place, and closes it.
// Only one such scan may be in progress at a time.
//
// Read and write errors after a successful open throw std::system_error.
class TMonsterFile {
  public:
    explicit TMonsterFile(std::string path = {});
    ~TMonsterFile();
    TMonsterFile(const TMonsterFile&) = delete;
    TMonsterFile& operator=(const TMonsterFile&) = delete;

    void Bind(std::string path);
    // The calls that reach the file from now on; they must outlive this object.
    void UseFileCalls(TFileCalls& calls) { Calls = &calls; }
    const std::string& Path() const { return FilePath; }
    // What a change does between its tries to lock a record that is locked elsewhere; it must
    // not use this file. The program keeps its window drawn meanwhile; by default the thread
    // sleeps.
    void UseLockWait(std::function<void(std::chrono::milliseconds)> wait) {
        LockWait = std::move(wait);
    }

    // Opens the existing file for reading and writing, before its first record. Fails,
    // without creating anything, when the file is missing or cannot be opened, or is not a
    // regular file (a pipe is never waited on). An open file is closed first.
    // A symbolic link to a regular file is opened for reading only: the records it leads to
    // are read, but writing them throws std::system_error naming the file.
    bool OpenMonsterFile();

    // Creates the file empty and leaves it open. A file of that name that already exists is
    // never truncated: it is left alone and this object stays closed, so a scan finds nothing.
    void CreateMonsterFile();

    // True when no whole record is left after the current position (always true when closed).
    bool AtEndOfFile() const;

    // Reads the record at the current position into the caller's record and moves on.
    void ReadNextRecord(TPokemonRecord& record);

    // Writes the record over the one that ReadNextRecord returned last.
    void RewriteLastRecord(const TPokemonRecord& record);

    // Changes the record that ReadNextRecord returned last as it stands in the file now:
    // its bytes are locked against every other open of the file, read again, changed by
    // change and written back before the lock is released. So a change that another
    // instance of the program wrote since this scan read the record is kept. When another
    // open holds a lock on the record through every try, throws TRecordBusy, having changed
    // nothing.
    void ChangeLastRecord(const std::function<void(TPokemonRecord&)>& change);

    // Changes every record that chosen picks, in one open of the file: each is locked against
    // every other open as the reading finds it, and only once all of them are locked are they
    // read again, changed by change and written, then let go. So the change is made to all of
    // them or, when one of them stays locked elsewhere through every try (TRecordBusy), to
    // none. Gives how many records were changed; nothing, having done nothing, when the file
    // cannot be opened.
    std::optional<int> ChangeRecords(const std::function<bool(const TPokemonRecord&)>& chosen,
                                     const std::function<void(TPokemonRecord&)>& change);

    // The same for the records at the given indexes, without reading the others: each is
    // locked, read and checked with chosen, and only when every one is still chosen are they
    // changed and written. Gives the records as written, in the order of the indexes; nothing,
    // having changed nothing, when the file cannot be opened, or when one of them is past its
    // end or no longer chosen (the file was changed since the indexes were taken).
    std::optional<std::vector<TPokemonRecord>> ChangeRecordsAt(
        const std::vector<uint64_t>& indexes,
        const std::function<bool(const TPokemonRecord&)>& chosen,
        const std::function<void(TPokemonRecord&)>& change);

    // The records at the given indexes, read alone, when each is still chosen; nothing when the
    // file cannot be opened, or one of them is past its end or no longer chosen.
    std::optional<std::vector<TPokemonRecord>> ReadRecordsAt(
        const std::vector<uint64_t>& indexes,
        const std::function<bool(const TPokemonRecord&)>& chosen);

    // The file's stamp when it was last opened, and when it was last closed after an open.
    const TFileStamp& OpenedStamp() const { return Opened; }
    const TFileStamp& ClosedStamp() const { return Closed; }

    void CloseMonsterFile();

    bool IsOpen() const { return Descriptor >= 0; }

    // One whole scan: opens the file, calls visit with each record in file order until it
    // returns false, and closes the file again, also when visit throws. visit may call
    // RewriteLastRecord. Returns false, having done nothing, when the file cannot be opened.
    // Opening, creating or scanning while a scan is in progress throws std::logic_error.
    bool Scan(const std::function<bool(const TPokemonRecord&)>& visit);

  private:
    void RequireNoScan() const;
    void RequireWritable() const;
    void ReadBlock();
    void ReadBytes(uint8_t* buffer, size_t size, uint64_t at);
    void LockRecord(uint64_t index, short type);
    void WriteRecord(uint64_t index, const TPokemonRecord& record);
    void ChangeLockedRecord(uint64_t index, const std::function<void(TPokemonRecord&)>& change);
    // Reads the records at the indexes of the open file, each locked first when lock is set;
    // false when one is past the end or not chosen.
    bool ReadIndexed(const std::vector<uint64_t>& indexes,
                     const std::function<bool(const TPokemonRecord&)>& chosen, bool lock,
                     std::vector<TPokemonRecord>& records);
    // Ends a scan: closes the file, which lets every lock of it go.
    struct TScanEnd {
        TMonsterFile& File;
        ~TScanEnd();
    };

    TFileCalls* Calls = &TFileCalls::System();
    std::function<void(std::chrono::milliseconds)> LockWait;
    std::string FilePath;
    int Descriptor = -1;
    TFileStamp Opened;
    TFileStamp Closed;
    bool ReadOnly = false;     // opened through a symbolic link
    uint64_t RecordCount = 0;  // whole records in the file when it was opened
    uint64_t Position = 0;     // index of the next record to read
    bool Scanning = false;
    std::vector<uint8_t> Block;  // records read ahead, from BlockFirst on
    uint64_t BlockFirst = 0;
    uint64_t BlockCount = 0;
};
