#include "data/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string Reason() {
    return std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Why a file may not be put in place of what path names; empty when it may.
std::string RefusalOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? std::string() : Reason();
    }
    if (S_ISDIR(info.st_mode)) {
        return "it is a folder";
    }
    if (S_ISLNK(info.st_mode)) {
        return "it is a symbolic link";
    }
    return S_ISREG(info.st_mode) ? std::string() : "it is not a regular file";
}

// The permissions a new file gets: those of the file it replaces, else what the user's
// file creation mask leaves of read and write for all.
mode_t NewFileMode(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        return info.st_mode & 07777;
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

std::string ReplaceFileWhole(const std::string& path, std::string_view bytes) {
    if (const std::string refusal = RefusalOf(path); !refusal.empty()) {
        return refusal;
    }
    const std::string folder = FolderOf(path);
    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0) {
        return errno == ENOENT ? "the folder \"" + folder + "\" does not exist" : Reason();
    }
    if (!S_ISDIR(folderInfo.st_mode)) {
        return "\"" + folder + "\" is not a folder";
    }
    std::string temporary = folder + "/." + NameOf(path) + "-XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return Reason();
    }
    const bool written = ::fchmod(descriptor, NewFileMode(path)) == 0 &&
                         WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    std::string failure = written ? std::string() : Reason();
    if (::close(descriptor) != 0 && failure.empty()) {
        failure = Reason();
    }
    if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = Reason();
    }
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
    }
    return failure;
}
