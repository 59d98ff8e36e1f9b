/*
 * Reads and rewrites fixed-size records of one data file in place, through system calls that can
 * be replaced. Opening counts the whole records and resets the position; reading then moves
 * forward through a block buffer, and rewriting works on the record just before the position. The
 * operations that take a change function lock a record, read its bytes afresh, apply the function
 * and write the result. Scanning bars a second open meanwhile, and TScanEnd clears it and closes
 * the descriptor on every way out, which also drops the locks.
 */
#include "data/MonsterFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Calls step, which reads or writes from the given count of bytes done on, until size bytes
// are done. A call may do fewer bytes than asked: the next one does the rest, or tells the
// real error. False, with errno set, when the bytes cannot all be done.
template <class Step>
bool Transfer(Step step, size_t size) {
    // With 4448 bytes wanted and 4096 done by the first call, the second asks for the remaining
    // 352 from that point on; size 0 succeeds without a call.
    for (size_t done = 0; done < size;) {
        const ssize_t count = step(done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            if (count == 0) {
                errno = EIO;  // the file ends before the record does
            }
            return false;
        }
        done += static_cast<size_t>(count);
    }
    return true;
}

TFileStamp StampOf(const struct stat& info) {
    return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
            static_cast<uint64_t>(info.st_size), static_cast<int64_t>(info.st_mtim.tv_sec),
            static_cast<int64_t>(info.st_mtim.tv_nsec)};
}

// Takes the reason from errno, so no call that may change it can come between the failure and this
// one.
[[noreturn]] void ThrowIoError(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), what + " \"" + path + "\"");
}

}  // namespace

int TFileCalls::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

int TFileCalls::Stat(int descriptor, struct stat& info) {
    return ::fstat(descriptor, &info);
}

ssize_t TFileCalls::ReadAt(int descriptor, void* buffer, size_t size, off_t offset) {
    return ::pread(descriptor, buffer, size, offset);
}

ssize_t TFileCalls::WriteAt(int descriptor, const void* buffer, size_t size, off_t offset) {
    return ::pwrite(descriptor, buffer, size, offset);
}

int TFileCalls::Close(int descriptor) {
    return ::close(descriptor);
}

int TFileCalls::Lock(int descriptor, struct flock& range) {
    return ::fcntl(descriptor, F_OFD_SETLK, &range);
}

TFileCalls& TFileCalls::System() {
    static TFileCalls calls;
    return calls;
}

void TMonsterFile::RequireNoScan() const {
    if (Scanning) {
        throw std::logic_error("A scan of the data file is already in progress");
    }
}

void TMonsterFile::RequireWritable() const {
    if (!IsOpen() || Position == 0) {
        throw std::logic_error("No record of the data file has been read to rewrite");
    }
    if (ReadOnly) {
        throw std::system_error(
            std::make_error_code(std::errc::operation_not_permitted),
            "The data file \"" + FilePath + "\" is a symbolic link, so it is not written");
    }
}

TMonsterFile::TMonsterFile(std::string path) : FilePath(std::move(path)) {}

TMonsterFile::~TMonsterFile() {
    if (IsOpen()) {
        Calls->Close(Descriptor);
    }
}

void TMonsterFile::Bind(std::string path) {
    CloseMonsterFile();
    FilePath = std::move(path);
}

bool TMonsterFile::OpenMonsterFile() {
    RequireNoScan();
    CloseMonsterFile();
    // Without blocking, so that a pipe of that name is found at once not to be a file.
    constexpr int Flags = O_NONBLOCK | O_CLOEXEC;
    int fd = Calls->Open(FilePath.c_str(), O_RDWR | O_NOFOLLOW | Flags, 0);
    // O_NOFOLLOW makes a symbolic link fail with ELOOP. The answer is kept in link because the
    // second open may change errno.
    const bool link = fd < 0 && errno == ELOOP;
    if (link) {
        fd = Calls->Open(FilePath.c_str(), O_RDONLY | Flags, 0);
    }
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (Calls->Stat(fd, info) != 0 || !S_ISREG(info.st_mode)) {
        Calls->Close(fd);
        return false;
    }
    Descriptor = fd;
    Opened = StampOf(info);
    ReadOnly = link;
    // The division drops a partial record at the end: 10000 bytes give 2 records of 4448, and the
    // other 1104 are not read. The count stays fixed until the next open, so records appended
    // meanwhile are not visited.
    RecordCount = static_cast<uint64_t>(info.st_size) / TPokemonRecord::Size;
    Position = 0;
    // Forgets the block of an earlier open, which could otherwise pass for this file's records.
    BlockCount = 0;
    return true;
}

void TMonsterFile::CreateMonsterFile() {
    RequireNoScan();
    CloseMonsterFile();
    // O_EXCL lets the system check and create in one step, so a file that appears just before is
    // neither opened nor emptied.
    const int fd = Calls->Open(FilePath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) {
            return;
        }
        ThrowIoError("Cannot create the data file", FilePath);
    }
    Descriptor = fd;
    ReadOnly = false;
    RecordCount = 0;
    Position = 0;
    BlockCount = 0;
}

bool TMonsterFile::AtEndOfFile() const {
    return !IsOpen() || Position >= RecordCount;
}

void TMonsterFile::ReadNextRecord(TPokemonRecord& record) {
    if (AtEndOfFile()) {
        throw std::system_error(std::make_error_code(std::errc::io_error),
                                "Read beyond the end of the data file \"" + FilePath + "\"");
    }
    // After records 0 to 15 came from one block, position 16 lies outside it and loads the next;
    // with BlockCount 0 any position does.
    if (Position < BlockFirst || Position >= BlockFirst + BlockCount) {
        ReadBlock();
    }
    const uint8_t* bytes = Block.data() + (Position - BlockFirst) * TPokemonRecord::Size;
    std::copy_n(bytes, TPokemonRecord::Size, record.Raw.begin());
    ++Position;
    DecodeFields(record);
}

// Reads the records from the current position on, a block of them at a time, so that a
// scan does not pay one system call per record.
void TMonsterFile::ReadBlock() {
    constexpr uint64_t RecordsPerBlock = 16;
    // The last block may be shorter: of 20 records, the second block holds 4.
    const uint64_t count = std::min(RecordsPerBlock, RecordCount - Position);
    BlockFirst = Position;
    BlockCount = 0;  // until the block has been read
    Block.resize(count * TPokemonRecord::Size);
    ReadBytes(Block.data(), Block.size(), Position * TPokemonRecord::Size);
    BlockCount = count;
}

void TMonsterFile::ReadBytes(uint8_t* buffer, size_t size, uint64_t at) {
    const auto offset = static_cast<off_t>(at);
    if (!Transfer(
            [&](size_t done) {
                return Calls->ReadAt(Descriptor, buffer + done, size - done,
                                     offset + static_cast<off_t>(done));
            },
            size)) {
        ThrowIoError("Cannot read the data file", FilePath);
    }
}

void TMonsterFile::RewriteLastRecord(const TPokemonRecord& record) {
    RequireWritable();
    // ReadNextRecord has already moved on, hence the - 1. Block keeps the old bytes, but a scan
    // moves only forward and does not hand them out again.
    WriteRecord(Position - 1, record);
}

void TMonsterFile::WriteRecord(uint64_t index, const TPokemonRecord& record) {
    const TRecordBytes bytes = EncodeRecord(record);
    const auto offset = static_cast<off_t>(index * TPokemonRecord::Size);
    if (!Transfer(
            [&](size_t done) {
                return Calls->WriteAt(Descriptor, bytes.data() + done, bytes.size() - done,
                                      offset + static_cast<off_t>(done));
            },
            bytes.size())) {
        ThrowIoError("Cannot write the data file", FilePath);
    }
}

void TMonsterFile::LockRecord(uint64_t index, short type) {
    // Zeroed because F_OFD_SETLK demands l_pid 0. The range covers just this record, so changes to
    // other records do not wait for it.
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = static_cast<off_t>(index * TPokemonRecord::Size);
    range.l_len = static_cast<off_t>(TPokemonRecord::Size);
    for (int attempt = 1;; ++attempt) {
        if (Calls->Lock(Descriptor, range) == 0) {
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EACCES) {
            ThrowIoError("Cannot lock a record of the data file", FilePath);
        }
        // Checked before the wait: when every try meets a lock, 39 waits of 50 ms pass, about 2
        // seconds, before the 40th try gives up.
        if (attempt == LockAttempts) {
            throw TRecordBusy(
                "Another copy of the program is changing a record of the data file \"" + FilePath +
                "\"");
        }
        if (LockWait) {
            LockWait(LockRetryInterval);
        } else {
            std::this_thread::sleep_for(LockRetryInterval);
        }
    }
}

// The record as it stands in the file now, changed and written back.
void TMonsterFile::ChangeLockedRecord(uint64_t index,
                                      const std::function<void(TPokemonRecord&)>& change) {
    TPokemonRecord record;
    // Read from the file and not from Block, whose copy dates from before the lock. If change
    // throws, nothing has been written.
    ReadBytes(record.Raw.data(), record.Raw.size(), index * TPokemonRecord::Size);
    DecodeFields(record);
    change(record);
    WriteRecord(index, record);
}

void TMonsterFile::ChangeLastRecord(const std::function<void(TPokemonRecord&)>& change) {
    RequireWritable();
    const uint64_t index = Position - 1;
    LockRecord(index, F_WRLCK);
    // Made once the lock is held, so a failed lock is not released; its destructor runs also when
    // change or the write throws. It catches the error, since an exception leaving a destructor
    // ends the program.
    struct Unlock {
        TMonsterFile& File;
        uint64_t Index;
        ~Unlock() {
            try {
                File.LockRecord(Index, F_UNLCK);
            } catch (const std::system_error&) {
                // closing the file releases the lock all the same
            }
        }
    } unlock{*this, index};
    ChangeLockedRecord(index, change);
}

std::optional<int> TMonsterFile::ChangeRecords(
    const std::function<bool(const TPokemonRecord&)>& chosen,
    const std::function<void(TPokemonRecord&)>& change) {
    if (!OpenMonsterFile()) {
        return std::nullopt;
    }
    // Made before Scanning is set, so that every exit from here on clears it. Both come after the
    // open, because OpenMonsterFile refuses during a scan.
    const TScanEnd end{*this};
    Scanning = true;
    std::vector<uint64_t> locked;
    TPokemonRecord record;
    while (!AtEndOfFile()) {
        ReadNextRecord(record);
        if (chosen(record)) {
            // Asked only for a chosen record, so a file behind a symbolic link gives 0 instead of
            // an error when nothing is chosen.
            RequireWritable();
            LockRecord(Position - 1, F_WRLCK);
            locked.push_back(Position - 1);
        }
    }
    // No write comes before this loop, so a TRecordBusy above leaves the file as it was. Closing
    // the file releases all these locks at once.
    for (const uint64_t index : locked) {
        ChangeLockedRecord(index, change);
    }
    CloseMonsterFile();
    return static_cast<int>(locked.size());
}

void TMonsterFile::CloseMonsterFile() {
    if (!IsOpen()) {
        return;
    }
    struct stat info {};
    // Taken while the descriptor is still open, so the stamp includes this object's own writes.
    if (Calls->Stat(Descriptor, info) == 0) {
        Closed = StampOf(info);
    }
    // Marked closed first: when the close fails and throws, neither TScanEnd nor the destructor
    // closes the number again, which may by then belong to another file.
    const int fd = std::exchange(Descriptor, -1);
    if (Calls->Close(fd) != 0) {
        ThrowIoError("Cannot close the data file", FilePath);
    }
}

std::optional<std::vector<TPokemonRecord>> TMonsterFile::ChangeRecordsAt(
    const std::vector<uint64_t>& indexes, const std::function<bool(const TPokemonRecord&)>& chosen,
    const std::function<void(TPokemonRecord&)>& change) {
    if (!OpenMonsterFile()) {
        return std::nullopt;
    }
    const TScanEnd end{*this};
    Scanning = true;
    std::vector<TPokemonRecord> records;
    // A false here comes before any write; TScanEnd then closes the file and lets go of the locks
    // taken so far.
    if (!ReadIndexed(indexes, chosen, true, records)) {
        return std::nullopt;
    }
    for (size_t i = 0; i < indexes.size(); ++i) {
        change(records[i]);
        WriteRecord(indexes[i], records[i]);
    }
    CloseMonsterFile();
    return records;
}

bool TMonsterFile::ReadIndexed(const std::vector<uint64_t>& indexes,
                               const std::function<bool(const TPokemonRecord&)>& chosen, bool lock,
                               std::vector<TPokemonRecord>& records) {
    records.assign(indexes.size(), {});
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (indexes[i] >= RecordCount) {
            return false;
        }
        if (lock) {
            // Stands as if this record had just been read, since RequireWritable refuses at
            // position 0.
            Position = indexes[i] + 1;
            RequireWritable();
            LockRecord(indexes[i], F_WRLCK);
        }
        ReadBytes(records[i].Raw.data(), records[i].Raw.size(), indexes[i] * TPokemonRecord::Size);
        DecodeFields(records[i]);
        if (!chosen(records[i])) {
            return false;
        }
    }
    return true;
}

std::optional<std::vector<TPokemonRecord>> TMonsterFile::ReadRecordsAt(
    const std::vector<uint64_t>& indexes,
    const std::function<bool(const TPokemonRecord&)>& chosen) {
    if (!OpenMonsterFile()) {
        return std::nullopt;
    }
    const TScanEnd end{*this};
    Scanning = true;
    std::vector<TPokemonRecord> records;
    if (!ReadIndexed(indexes, chosen, false, records)) {
        return std::nullopt;
    }
    CloseMonsterFile();
    return records;
}

TMonsterFile::TScanEnd::~TScanEnd() {
    // After a normal end the file is already closed and only the flag is left to clear; after an
    // early return or an exception the close happens here, its result ignored.
    File.Scanning = false;
    if (File.IsOpen()) {
        File.Calls->Close(std::exchange(File.Descriptor, -1));
    }
}

bool TMonsterFile::Scan(const std::function<bool(const TPokemonRecord&)>& visit) {
    if (!OpenMonsterFile()) {
        return false;
    }
    const TScanEnd end{*this};
    Scanning = true;
    TPokemonRecord record;  // one buffer for the whole scan
    while (!AtEndOfFile()) {
        ReadNextRecord(record);
        if (!visit(record)) {
            break;
        }
    }
    // A visit that stopped early also ends here, so true means the file was opened, not that every
    // record was seen.
    CloseMonsterFile();
    return true;
}
