#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// Whether the test has mount points of its own, so that it may mount a small file system
// without touching the machine's: made when the test starts (TakeMountsOfOurOwn), if the
// system lets it. Programs the test starts share them.
inline bool OwnMounts = false;

inline void TakeMountsOfOurOwn() {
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
