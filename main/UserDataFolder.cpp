#include "main/UserDataFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "data/DataFolder.h"
#include "data/PokemonRecord.h"

namespace fs = std::filesystem;

namespace {

class CopyFailure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(int error, const std::string& action, const fs::path& path) {
    throw CopyFailure(action + " \"" + path.string() +
                      "\": " + std::generic_category().message(error));
}

void Check(const std::error_code& error, const std::string& action, const fs::path& path) {
    if (error) {
        throw CopyFailure(action + " \"" + path.string() + "\": " + error.message());
    }
}

// A file descriptor, closed with its object.
class TDescriptor {
  public:
    explicit TDescriptor(int descriptor) : Descriptor(descriptor) {}
    ~TDescriptor() { Close(); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return Descriptor; }
    bool IsOpen() const { return Descriptor >= 0; }

    // Hands the descriptor over, no longer closed by this object.
    int Release() {
        const int descriptor = Descriptor;
        Descriptor = -1;
        return descriptor;
    }

    // 0, or -1 with errno set: closing a written file may report a failed write.
    int Close() {
        const int descriptor = Descriptor;
        Descriptor = -1;
        return descriptor < 0 ? 0 : ::close(descriptor);
    }

  private:
    int Descriptor;
};

fs::file_status EntryStatus(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored);
}

// A regular data file that holds not one whole record, such as an empty one that an older
// version of the program made in place of a missing file. It holds no marks: a start takes
// it for missing and puts the installed one in its place.
bool HoldsNoRecord(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(EntryStatus(file)) &&
           fs::file_size(file, error) < TPokemonRecord::Size && !error;
}

fs::path DataFileOf(const fs::path& folder) {
    return DataFilePath(folder.string(), "\\Data.JLD");
}

// The folder that a link in the place of folder leads to; folder itself when it is no link,
// or a link that leads to no folder.
fs::path FolderInPlaceOf(const fs::path& folder) {
    std::error_code error;
    if (fs::is_symlink(EntryStatus(folder)) && fs::is_directory(fs::status(folder, error))) {
        fs::path target = fs::canonical(folder, error);
        if (!error) {
            return target;
        }
    }
    return folder;
}

// The names of the entries of the open folder; none when it cannot be read.
std::vector<std::string> EntryNamesAt(int folder) {
    std::vector<std::string> names;
    // A listing of its own, so that the folder's descriptor keeps its position.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing < 0 ? nullptr : ::fdopendir(listing);
    if (entries == nullptr) {
        if (listing >= 0) {
            ::close(listing);
        }
        return names;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(entries);
    return names;
}

// Deeper than any copy of the sample data goes.
constexpr int MaxFolderDepth = 16;

// Where an entry lies: its file system, and the mount it is reached through. A bind mount of
// a folder of the same file system differs from its parent by the mount alone.
struct TMountPlace {
    dev_t Device = 0;
    uint64_t Mount = 0;  // 0 where the system does not tell
    bool operator==(const TMountPlace&) const = default;
};

// The place of the entry name of the open folder, or of the folder itself for "".
std::optional<TMountPlace> MountPlaceOf(int folder, const char* name) {
    struct statx info {};
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (*name == 0 ? AT_EMPTY_PATH : 0);
    if (::statx(folder, name, flags, STATX_MNT_ID, &info) != 0) {
        return std::nullopt;
    }
    return TMountPlace{makedev(info.stx_dev_major, info.stx_dev_minor),
                       (info.stx_mask & STATX_MNT_ID) != 0 ? info.stx_mnt_id : 0};
}

// Removes what it can of the entries of the open folder and of the folders below it. A link
// is removed itself, never followed, and a folder reached through another mount (another file
// system, or a bind mount inside the copy) is never entered: as rm --one-file-system.
void EmptyFolder(int folder, int depth = 0) {
    const std::optional<TMountPlace> own = MountPlaceOf(folder, "");
    if (!own) {
        return;
    }
    for (const std::string& name : EntryNamesAt(folder)) {
        struct stat info {};
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        if (!S_ISDIR(info.st_mode)) {
            ::unlinkat(folder, name.c_str(), 0);
            continue;
        }
        const TDescriptor below(
            ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (below.IsOpen() && depth < MaxFolderDepth && MountPlaceOf(below.Get(), "") == own) {
            EmptyFolder(below.Get(), depth + 1);
        }
        ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
}

// The file that a start writes into its hidden copy before it copies anything, and removes
// before the copy takes the user folder's place: a hidden folder without it was not made by
// a start, whatever its name.
constexpr char UnfinishedCopyMark[] = ".unfinished-copy";
constexpr char UnfinishedCopyText[] = "An unfinished copy of the Pc Faunalog's sample data.\n";

// Whether the open regular file holds the first bytes of the installed file, or all of them:
// what a copy that was stopped while it copied holds.
bool StartOfInstalledFile(int file, const fs::path& installed) {
    const TDescriptor original(
        ::open(installed.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!original.IsOpen() || ::fstat(original.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    std::vector<char> copied(size_t(1) << 16);
    std::vector<char> expected(copied.size());
    for (;;) {
        const ssize_t got = ::read(file, copied.data(), copied.size());
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t read = ::read(original.Get(), expected.data() + done, size_t(got - done));
            if (read <= 0) {
                return false;  // the copy is longer, or the original cannot be read
            }
            done += read;
        }
        if (!std::equal(copied.begin(), copied.begin() + got, expected.begin())) {
            return false;
        }
    }
}

// Whether every entry of the open folder, and of the folders below it, is one that copying
// the installed folder writes: a folder where the installed folder has one, a regular file
// that holds the start of the installed one, on the folder's own file system. A link, a
// changed file or a file the installed folder lacks means that someone else put it there.
bool HoldsOnlyCopiedEntries(int folder, const fs::path& installed, const TMountPlace& place,
                            int depth = 0) {
    if (depth > MaxFolderDepth) {
        return false;
    }
    for (const std::string& name : EntryNamesAt(folder)) {
        if (depth == 0 && name == UnfinishedCopyMark) {
            continue;  // looked at by IsUnfinishedCopy
        }
        struct stat info {};
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            MountPlaceOf(folder, name.c_str()) != place) {
            return false;
        }
        const fs::file_status original = EntryStatus(installed / name);
        const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        if (S_ISDIR(info.st_mode) && fs::is_directory(original)) {
            const TDescriptor below(::openat(folder, name.c_str(), flags | O_DIRECTORY));
            if (!below.IsOpen() ||
                !HoldsOnlyCopiedEntries(below.Get(), installed / name, place, depth + 1)) {
                return false;
            }
        } else if (S_ISREG(info.st_mode) && fs::is_regular_file(original)) {
            const TDescriptor file(::openat(folder, name.c_str(), flags));
            if (!file.IsOpen() || !StartOfInstalledFile(file.Get(), installed / name)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

// Whether the open hidden folder is an unfinished copy that a start made: it holds the start's
// mark, and besides it only what copying the installed folder writes.
bool IsUnfinishedCopy(int copy, const fs::path& installed) {
    const std::optional<TMountPlace> place = MountPlaceOf(copy, "");
    struct stat mark {};
    if (!place || ::fstatat(copy, UnfinishedCopyMark, &mark, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(mark.st_mode) || MountPlaceOf(copy, UnfinishedCopyMark) != place) {
        return false;
    }
    const TDescriptor markFile(
        ::openat(copy, UnfinishedCopyMark, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    char text[sizeof UnfinishedCopyText] = {};
    if (!markFile.IsOpen() ||
        ::read(markFile.Get(), text, sizeof text) != ssize_t(sizeof text - 1) ||
        std::string(text) != UnfinishedCopyText) {
        return false;
    }
    return HoldsOnlyCopiedEntries(copy, installed, *place);
}

std::string CopyNamePrefix(const fs::path& folder) {
    return "." + folder.filename().string() + "-";
}

// Removes the hidden copies beside folder that earlier starts made and left: a start that
// was killed while it copied, or before it removed what was left of its copy. A copy is
// removed only while its lock can be taken, that is while no start holds it: a start holds
// it from before it fills the copy until the copy's name is gone (moved into place, or
// removed). The lock taken, the name must still lead to the locked folder (a copy that was
// moved into place meanwhile is the user's folder now), and the folder must provably be such
// a copy (IsUnfinishedCopy): any other folder of a name like it is the user's, and stays.
void RemoveLeftCopies(const fs::path& folder, const fs::path& installedFolder) {
    const std::string prefix = CopyNamePrefix(folder);
    const TDescriptor parent(
        ::open(folder.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.IsOpen()) {
        return;
    }
    for (const std::string& name : EntryNamesAt(parent.Get())) {
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        struct stat listed {};
        if (::fstatat(parent.Get(), name.c_str(), &listed, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISDIR(listed.st_mode)) {
            continue;
        }
        const TDescriptor copy(
            ::openat(parent.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat locked {};
        struct stat named {};
        if (!copy.IsOpen() || ::flock(copy.Get(), LOCK_EX | LOCK_NB) != 0 ||
            ::fstat(copy.Get(), &locked) != 0 ||
            ::fstatat(parent.Get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            locked.st_dev != named.st_dev || locked.st_ino != named.st_ino ||
            !IsUnfinishedCopy(copy.Get(), installedFolder)) {
            continue;
        }
        EmptyFolder(copy.Get());
        ::unlinkat(parent.Get(), name.c_str(), AT_REMOVEDIR);
    }  // the lock goes with the descriptor, once the copy is gone
}

// Opens the folder and locks it; -1 when another start removed it before the lock was taken.
int LockFolder(const std::string& path) {
    TDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.IsOpen() && errno == ENOENT) {
        return -1;
    }
    if (!folder.IsOpen()) {
        Fail(errno, "cannot open the folder", path);
    }
    while (::flock(folder.Get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            Fail(errno, "cannot lock the folder", path);
        }
    }
    struct stat info {};
    if (::fstat(folder.Get(), &info) != 0) {
        Fail(errno, "cannot read the folder", path);
    }
    return info.st_nlink > 0 ? folder.Release() : -1;
}

// Marks the new, empty hidden folder as a start's unfinished copy.
void WriteUnfinishedCopyMark(int copy, const fs::path& path) {
    const fs::path mark = path / UnfinishedCopyMark;
    TDescriptor file(::openat(copy, UnfinishedCopyMark,
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.IsOpen()) {
        Fail(errno, "cannot write", mark);
    }
    const size_t length = sizeof UnfinishedCopyText - 1;
    const ssize_t written = ::write(file.Get(), UnfinishedCopyText, length);
    if (written != ssize_t(length)) {
        Fail(written < 0 ? errno : ENOSPC, "cannot write", mark);
    }
    if (file.Close() != 0) {
        Fail(errno, "cannot write", mark);
    }
}

// Copies a regular file with its permissions, and write permission for the user, who marks
// creatures in the copy of the data file. Any failure gives the system's own reason (a full
// disk says so).
void CopyFile(const fs::path& source, const fs::path& target) {
    const std::string action = "cannot copy \"" + source.string() + "\" to";
    const TDescriptor from(::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!from.IsOpen() || ::fstat(from.Get(), &info) != 0) {
        Fail(errno, action, target);
    }
    if (!S_ISREG(info.st_mode)) {
        return;  // no longer a regular file: left out as any other entry
    }
    TDescriptor to(
        ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!to.IsOpen()) {
        Fail(errno, action, target);
    }
    std::vector<char> buffer(size_t(1) << 16);
    for (;;) {
        const ssize_t got = ::read(from.Get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            Fail(errno, action, target);
        }
        if (got == 0) {
            break;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t written = ::write(to.Get(), buffer.data() + done, size_t(got - done));
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                Fail(written < 0 ? errno : EIO, action, target);
            }
            done += written;
        }
    }
    if (::fchmod(to.Get(), (info.st_mode & 0777) | S_IWUSR) != 0) {
        Fail(errno, "cannot make writable", target);
    }
    if (to.Close() != 0) {
        Fail(errno, action, target);
    }
}

// Copies the regular files and folders of from into the existing folder to.
void CopyFolder(const fs::path& from, const fs::path& to) {
    std::error_code listError;
    fs::directory_iterator entries(from, listError);
    for (; !listError && entries != fs::directory_iterator(); entries.increment(listError)) {
        const fs::path source = entries->path();
        const fs::path target = to / source.filename();
        const fs::file_status status = EntryStatus(source);
        if (fs::is_directory(status)) {
            if (::mkdir(target.c_str(), 0777) != 0) {
                Fail(errno, "cannot make the folder", target);
            }
            CopyFolder(source, target);
        } else if (fs::is_regular_file(status)) {
            CopyFile(source, target);
        }
    }
    Check(listError, "cannot read the folder", from);
}

// For a file system that cannot rename without replacing (NFS): a file gets its new name as
// a link, which fails when the name is taken, and loses the old one; a folder is renamed,
// which replaces nothing but an empty folder. Gives 0 or the error, EEXIST when the new name
// is taken.
int MoveOnOlderFileSystem(const fs::path& from, const fs::path& to) {
    if (fs::is_directory(EntryStatus(from))) {
        if (::rename(from.c_str(), to.c_str()) == 0) {
            return 0;
        }
        return errno == ENOTEMPTY || errno == ENOTDIR ? EEXIST : errno;
    }
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    return 0;
}

// Gives the entry from the name to, unless something of that name exists, whatever it is:
// then false, and both stay as they are.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    const int error = errno == EINVAL ? MoveOnOlderFileSystem(from, to) : errno;
    if (error == EEXIST) {
        return false;
    }
    if (error != 0) {
        Fail(error, "cannot move the copy to", to);
    }
    return true;
}

}  // namespace

TSampleDataCopy::TSampleDataCopy(const fs::path& userFolder, const fs::path& installedFolder)
    : UserFolder(FolderInPlaceOf(userFolder)), InstalledFolder(installedFolder) {}

TSampleDataCopy::~TSampleDataCopy() {
    if (Lock < 0) {
        return;
    }
    if (!Moved) {
        // The name is still this copy's: no other start removes a copy that is locked.
        EmptyFolder(Lock);
        ::rmdir(Copy.c_str());
    }
    ::close(Lock);
}

std::string TSampleDataCopy::Make() {
    try {
        const fs::path parent = UserFolder.parent_path();
        std::error_code error;
        fs::create_directories(parent, error);
        Check(error, "cannot make the folder", parent);
        // Another start that removes left copies may take the new folder for one before it
        // is locked: it is made again then.
        for (int attempt = 0; Lock < 0; ++attempt) {
            std::string pattern = (parent / (CopyNamePrefix(UserFolder) + "XXXXXX")).string();
            if (attempt == 10 || ::mkdtemp(pattern.data()) == nullptr) {
                Fail(attempt == 10 ? EAGAIN : errno, "cannot make a folder in", parent);
            }
            Lock = LockFolder(pattern);
            Copy = pattern;
        }
        WriteUnfinishedCopyMark(Lock, Copy);
        CopyFolder(InstalledFolder, Copy);
    } catch (const CopyFailure& failure) {
        return failure.what();
    }
    return {};
}

std::string TSampleDataCopy::MoveIntoPlace() {
    try {
        if (::unlinkat(Lock, UnfinishedCopyMark, 0) != 0) {
            Fail(errno, "cannot finish the copy", Copy / UnfinishedCopyMark);
        }
        if (MoveWithoutReplacing(Copy, UserFolder)) {
            Moved = true;
            return {};
        }
        std::error_code error;
        if (!fs::is_directory(fs::status(UserFolder, error))) {
            throw CopyFailure("\"" + UserFolder.string() + "\" is not a folder");
        }
        const fs::path dataFileName = DataFileOf(Copy).filename();
        for (const std::string& name : EntryNamesAt(Lock)) {
            if (name != dataFileName) {
                MoveWithoutReplacing(Copy / name, UserFolder / name);
            }
        }
        // The data file last: a folder with a data file is whole. One the user has already,
        // under any case of its name, is kept, unless it holds not one record.
        const fs::path present = DataFileOf(UserFolder);
        if (!fs::exists(EntryStatus(present))) {
            MoveWithoutReplacing(Copy / dataFileName, UserFolder / dataFileName);
        } else if (HoldsNoRecord(present) &&
                   ::rename((Copy / dataFileName).c_str(), present.c_str()) != 0) {
            Fail(errno, "cannot move the copy to", present);
        }
    } catch (const CopyFailure& failure) {
        return failure.what();
    }
    return {};
}

std::string FillUserDataFolder(const fs::path& userFolder, const fs::path& installedFolder) {
    RemoveLeftCopies(FolderInPlaceOf(userFolder), installedFolder);
    const fs::path dataFile = DataFileOf(userFolder);
    if (fs::exists(EntryStatus(dataFile)) && !HoldsNoRecord(dataFile)) {
        return {};
    }
    const fs::path installedDataFile = DataFileOf(installedFolder);
    if (!fs::is_regular_file(EntryStatus(installedDataFile))) {
        return "there is no data file \"" + installedDataFile.string() + "\" to copy";
    }
    TSampleDataCopy copy(userFolder, installedFolder);
    const std::string failure = copy.Make();
    return failure.empty() ? copy.MoveIntoPlace() : failure;
}
