/*
 * Opens a path for reading, accepts it only if it is a regular file, and reads it in blocks
 * through the descriptor, which the destructor closes.
 */
#include "data/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

TRegularFile::TRegularFile(const std::string& path) : Path(path) {
    // Opening a pipe for reading waits for a writer, unless it is opened without blocking.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat info {};
    // Asking the open descriptor, not the path, describes the very file that will be read, even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        FileState = TFileState::NotRegular;
        return;
    }
    Descriptor = fd;
    FileState = TFileState::Open;
    FileSize = static_cast<uint64_t>(info.st_size);
}

TRegularFile::~TRegularFile() {
    if (Descriptor >= 0) {
        ::close(Descriptor);
    }
}

std::string TRegularFile::Read(size_t count) {
    std::string bytes(count, '\0');
    size_t done = 0;
    // One read may give fewer bytes than asked, so it repeats until count is reached or the file
    // ends.
    while (IsOpen() && done < count) {
        const ssize_t got = ::read(Descriptor, bytes.data() + done, count - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw std::system_error(errno, std::generic_category(), "Cannot read \"" + Path + "\"");
        }
        if (got == 0) {
            break;
        }
        done += static_cast<size_t>(got);
    }
    // At the end of the file the result is shorter than count, possibly empty.
    bytes.resize(done);
    return bytes;
}
