#include "common/CheckedSaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

#include "data/RegularFile.h"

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

}  // namespace

TOpenCall OpenNewSaveFile = OpenFile;

TCheckedSaveFile::TCheckedSaveFile(const QString& path, TLockedFolder lockedFolder)
    : Path(path), FilePath(path.toStdString()), LockedFolder(lockedFolder) {}

TCheckedSaveFile::~TCheckedSaveFile() {
    Discard();
}

void TCheckedSaveFile::Discard() {
    if (Descriptor >= 0) {
        ::close(Descriptor);
        Descriptor = -1;
    }
    if (!NewPath.empty()) {
        ::unlink(NewPath.c_str());
        NewPath.clear();
    }
}

bool TCheckedSaveFile::Fail(const QString& why) {
    if (Error.isEmpty()) {
        Error = "Cannot write \"" + Path + "\": " + why;
    }
    Discard();
    return false;
}

bool TCheckedSaveFile::FailWith(int error) {
    return Fail(QString::fromStdString(std::generic_category().message(error)));
}

bool TCheckedSaveFile::Open() {
    if (!IsReplaceableFile(FilePath)) {
        return Fail(QStringLiteral("it is not a regular file"));
    }
    struct stat old {};
    const bool exists = ::lstat(FilePath.c_str(), &old) == 0;
    if (exists && ::access(FilePath.c_str(), W_OK) != 0) {
        return FailWith(errno);
    }
    // Until it has the old file's permissions, the new file is the user's alone.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        NewPath = FilePath + "." + RandomSuffix();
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
bool TCheckedSaveFile::OpenInPlace() {
    const int descriptor = ::open(FilePath.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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

bool TCheckedSaveFile::Write(const QByteArray& bytes) {
    // A write that stops short (the disk is full) is followed by one for the rest, which
    // fails with the reason.
    for (qsizetype done = 0; Error.isEmpty() && done < bytes.size();) {
        const ssize_t written =
            ::write(Descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return FailWith(written < 0 ? errno : EIO);
        }
        done += written;
        Size += written;
    }
    return Error.isEmpty();
}

bool TCheckedSaveFile::Commit() {
    if (!Error.isEmpty()) {
        return false;
    }
    // Written in place, the old file may have been longer.
    if (NewPath.empty() && ::ftruncate(Descriptor, Size) != 0) {
        return FailWith(errno);
    }
    if (::fsync(Descriptor) != 0) {
        return FailWith(errno);
    }
    const int descriptor = Descriptor;
    Descriptor = -1;
    if (::close(descriptor) != 0) {
        return FailWith(errno);
    }
    if (!NewPath.empty() && ::rename(NewPath.c_str(), FilePath.c_str()) != 0) {
        return FailWith(errno);
    }
    NewPath.clear();
    return true;
}

bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString& error,
                   TLockedFolder lockedFolder) {
    TCheckedSaveFile file(path, lockedFolder);
    const bool saved = file.Open() && file.Write(bytes) && file.Commit();
    error = file.ErrorText();
    return saved;
}
