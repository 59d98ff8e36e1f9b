#include "data/FileReplacement.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

namespace {

int OpenFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

// The errors of making a file in a folder that takes none: one the user may not write, or a
// read-only file system.
bool TakesNoNewFile(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// Six letters or digits, which make the name of a new file unlikely to be taken.
std::string RandomSuffix() {
    static constexpr char Characters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof(Characters) - 2);
    std::string suffix(6, ' ');
    for (char& character : suffix) {
        character = Characters[pick(generator)];
    }
    return suffix;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Why a file may not be put in place of what path names; empty when it may.
std::string RefusalOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return "it is a folder";
        }
        return S_ISREG(info.st_mode) ? std::string() : "it is not a regular file";
    }
    const std::string folder = FolderOf(path);
    if (::stat(folder.c_str(), &info) != 0) {
        return errno == ENOENT ? "the folder \"" + folder + "\" does not exist"
                               : std::generic_category().message(errno);
    }
    return S_ISDIR(info.st_mode) ? std::string() : "\"" + folder + "\" is not a folder";
}

}  // namespace

TOpenCall OpenNewSaveFile = OpenFile;

TFileReplacement::TFileReplacement(std::string path, TLockedFolder lockedFolder)
    : Path(std::move(path)), LockedFolder(lockedFolder) {}

TFileReplacement::~TFileReplacement() {
    Discard();
}

void TFileReplacement::Discard() {
    if (Descriptor >= 0) {
        ::close(Descriptor);
        Descriptor = -1;
    }
    if (!NewPath.empty()) {
        ::unlink(NewPath.c_str());
        NewPath.clear();
    }
}

bool TFileReplacement::Fail(std::string why) {
    if (Error.empty()) {
        Error = std::move(why);
    }
    Discard();
    return false;
}

bool TFileReplacement::FailWith(int error) {
    return Fail(std::generic_category().message(error));
}

bool TFileReplacement::Open() {
    if (std::string refusal = RefusalOf(Path); !refusal.empty()) {
        return Fail(std::move(refusal));
    }
    struct stat old {};
    const bool exists = ::lstat(Path.c_str(), &old) == 0;
    if (exists && ::access(Path.c_str(), W_OK) != 0) {
        return FailWith(errno);
    }
    // Until it has the old file's permissions, the new file is the user's alone.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        NewPath = Path + "." + RandomSuffix();
        Descriptor = OpenNewSaveFile(NewPath.c_str(), flags, exists ? 0600 : 0666);
        error = Descriptor < 0 ? errno : 0;
    }
    if (Descriptor < 0) {
        NewPath.clear();
        const bool inPlace =
            LockedFolder == TLockedFolder::WriteInPlace && TakesNoNewFile(error) && OpenInPlace();
        return inPlace || FailWith(error);
    }
    if (exists && ::fchmod(Descriptor, old.st_mode & 07777) != 0) {
        return FailWith(errno);
    }
    return true;
}

// Opens the old file for writing over it from its first byte: only a regular file, never
// through a link, and a pipe without waiting for a reader.
bool TFileReplacement::OpenInPlace() {
    const int descriptor = ::open(Path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (descriptor >= 0 && ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) {
        Descriptor = descriptor;
        return true;
    }
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    return false;
}

bool TFileReplacement::Write(std::string_view bytes) {
    // A write that stops short (the disk is full) is followed by one for the rest, which
    // fails with the reason.
    for (size_t done = 0; Error.empty() && done < bytes.size();) {
        const ssize_t written = ::write(Descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return FailWith(written < 0 ? errno : EIO);
        }
        done += static_cast<size_t>(written);
        Size += written;
    }
    return Error.empty();
}

// Every byte of the new file on the disk, and the file closed.
bool TFileReplacement::Finish() {
    if (!Error.empty()) {
        return false;
    }
    // Written in place, the old file may have been longer.
    if (NewPath.empty() && ::ftruncate(Descriptor, Size) != 0) {
        return FailWith(errno);
    }
    if (::fsync(Descriptor) != 0) {
        return FailWith(errno);
    }
    const int descriptor = std::exchange(Descriptor, -1);
    if (::close(descriptor) != 0) {
        return FailWith(errno);
    }
    return true;
}

bool TFileReplacement::Commit() {
    if (!Finish()) {
        return false;
    }
    if (!NewPath.empty() && ::rename(NewPath.c_str(), Path.c_str()) != 0) {
        return FailWith(errno);
    }
    NewPath.clear();
    return true;
}

bool TFileReplacement::CommitAsNew() {
    if (!Finish()) {
        return false;
    }
    if (NewPath.empty()) {
        return Fail("the file was there already");  // written in place
    }
    int error = 0;
    if (::renameat2(AT_FDCWD, NewPath.c_str(), AT_FDCWD, Path.c_str(), RENAME_NOREPLACE) != 0) {
        error = errno;
        // A file system that cannot rename without replacing (NFS): a new link fails when
        // the name is taken.
        if (error == EINVAL && ::link(NewPath.c_str(), Path.c_str()) == 0) {
            error = 0;
            ::unlink(NewPath.c_str());
        } else if (error == EINVAL) {
            error = errno;
        }
    }
    if (error != 0) {
        Taken = error == EEXIST;
        return FailWith(error);
    }
    NewPath.clear();
    return true;
}

std::string ReplaceFileWhole(const std::string& path, std::string_view bytes,
                             TLockedFolder lockedFolder) {
    TFileReplacement file(path, lockedFolder);
    if (file.Open() && file.Write(bytes)) {
        file.Commit();
    }
    return file.ErrorText();
}
