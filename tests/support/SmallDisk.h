#pragma once

// Disks that run out of room, for the tests of writers: a small file system of the test's own,
// or a bound on the size of every file the test writes.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>

namespace {

// Whether the test has mount points of its own, so that it may mount a small file system
// without touching the machine's: made when the test starts, if the system lets it.
bool OwnMounts = false;

void TakeMountsOfOurOwn() {
    OwnMounts = ::unshare(CLONE_NEWNS) == 0 &&
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A small file system mounted over a folder, which can be filled to the last byte.
class SmallDisk {
  public:
    explicit SmallDisk(std::filesystem::path folder) : Folder(std::move(folder)) {
        Mounted =
            OwnMounts && ::mount("tmpfs", Folder.c_str(), "tmpfs", 0, "size=256k,mode=0755") == 0;
    }
    ~SmallDisk() {
        if (Mounted) {
            ::umount2(Folder.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return Mounted; }

    // A file of its own takes every free byte.
    void Fill() const {
        const int fd = ::open((Folder / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'f');
        for (size_t size = block.size(); size > 0; size /= 2) {
            while (::write(fd, block.data(), size) == ssize_t(size)) {
            }
        }
        ::close(fd);
    }

  private:
    std::filesystem::path Folder;
    bool Mounted = false;
};

// A bound on the size of every file the test writes: a write past it fails as on a full
// disk (with EFBIG), without a signal.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &Before);
        SignalBefore = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, Before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &Before);
        std::signal(SIGXFSZ, SignalBefore);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit Before{};
    void (*SignalBefore)(int) = nullptr;
};

}  // namespace
