#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

// A named pipe in the place of a file. Opening it for reading waits for a writer, for ever
// when none comes. So that a test that waits on it ends, and fails, instead of hanging, a
// watch gives the pipe a writer when the pipe is still there after a few seconds, and notes
// that something may have waited. A program that never waits on the pipe ends the test long
// before; the watch then finds nothing to do.
class PipeInPlace {
  public:
    explicit PipeInPlace(std::filesystem::path path) : Path(std::move(path)) {
        std::filesystem::create_directories(Path.parent_path());
        if (::mkfifo(Path.c_str(), 0644) != 0) {
            throw std::runtime_error("cannot make a named pipe at " + Path.string());
        }
        Watch = std::thread([this] { WatchThePipe(); });
    }

    ~PipeInPlace() {
        {
            std::lock_guard lock(Guard);
            Done = true;
        }
        Wake.notify_all();
        Watch.join();
    }

    PipeInPlace(const PipeInPlace&) = delete;
    PipeInPlace& operator=(const PipeInPlace&) = delete;

    // Whether the pipe had to be given a writer: something waited on it.
    bool HadToBeReleased() const { return Released; }

  private:
    void WatchThePipe() {
        std::unique_lock lock(Guard);
        if (Wake.wait_for(lock, std::chrono::seconds(5), [this] { return Done; })) {
            return;
        }
        // An open for writing and reading never waits, and lets every waiting reader go on;
        // the reader then meets the end of the pipe.
        while (!Done) {
            Released = true;
            const int fd = ::open(Path.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
            Wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return Done; });
        }
    }

    std::filesystem::path Path;
    std::mutex Guard;
    std::condition_variable Wake;
    bool Done = false;
    std::atomic<bool> Released = false;
    std::thread Watch;
};
