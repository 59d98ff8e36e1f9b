// Files of the data folder that are not what their names promise: pipes, devices, folders
// and links, and cries far larger than any real one.

#include <gtest/gtest.h>

#include <filesystem>

#include "TestDataFolder.h"
#include "data/FileReplacement.h"
#include "data/RegularFile.h"
#include "data/WaveFile.h"
#include "tests/faults/PipeInPlace.h"

namespace fs = std::filesystem;

TEST(DataFolderFiles, OnlyRegularFilesAreReadAndAPipeIsNeverWaitedOn) {
    TestDataFolder folder;
    folder.WriteFile("file", "some bytes");
    folder.WriteFile("folder/inside", "kept");
    fs::create_symlink(folder.Path() / "file", folder.Path() / "link");
    PipeInPlace pipe(folder.Path() / "pipe");
    const struct {
        const char* name;
        fs::path path;
        TFileState state;
        std::string bytes;
    } cases[] = {
        {"a regular file", folder.Path() / "file", TFileState::Open, "some bytes"},
        {"a link to a regular file", folder.Path() / "link", TFileState::Open, "some bytes"},
        {"nothing", folder.Path() / "nothing", TFileState::Missing, ""},
        {"a named pipe", folder.Path() / "pipe", TFileState::NotRegular, ""},
        {"a folder", folder.Path() / "folder", TFileState::NotRegular, ""},
        {"a device without end", "/dev/zero", TFileState::NotRegular, ""},
    };
    for (const auto& c : cases) {
        TRegularFile file(c.path.string());
        EXPECT_EQ(file.State(), c.state) << c.name;
        EXPECT_EQ(file.Read(100), c.bytes) << c.name;
    }
    EXPECT_FALSE(pipe.HadToBeReleased());
}

// A replacement is refused, with nothing written, whatever the name stands for but a regular
// file or nothing in an existing folder.
TEST(DataFolderFiles, OnlyARegularFileOrNothingMayBeReplaced) {
    TestDataFolder folder;
    folder.WriteFile("file", "some bytes");
    folder.WriteFile("folder/inside", "kept");
    fs::create_symlink(folder.Path() / "folder/inside", folder.Path() / "link");
    fs::create_symlink(folder.Path() / "nothing", folder.Path() / "dangling link");
    PipeInPlace pipe(folder.Path() / "pipe");
    const std::string notRegular = "it is not a regular file";
    const struct {
        std::string name;
        std::string refusal;  // empty: replaced
    } cases[] = {
        {"file", ""},
        {"new file", ""},
        {"link", notRegular},
        {"dangling link", notRegular},
        {"pipe", notRegular},
        {"folder", "it is a folder"},
        {"missing/file",
         "the folder \"" + (folder.Path() / "missing").string() + "\" does not exist"},
        {"file/inside", "\"" + (folder.Path() / "file").string() + "\" is not a folder"},
    };
    for (const auto& c : cases) {
        const fs::path path = folder.Path() / c.name;
        EXPECT_EQ(ReplaceFileWhole(path.string(), "new bytes"), c.refusal) << c.name;
        if (c.refusal.empty()) {
            EXPECT_EQ(folder.ReadFile(c.name), "new bytes") << c.name;
        }
    }
    EXPECT_EQ(ReplaceFileWhole("/dev/null", "new bytes"), notRegular);
    EXPECT_EQ(folder.ReadFile("folder/inside"), "kept");
    EXPECT_FALSE(fs::exists(folder.Path() / "nothing"));
    EXPECT_FALSE(pipe.HadToBeReleased());
}

// A cry is looked at before it is read: a file larger than any cry is not read at all (a
// sparse file takes no room on the disk), one whose header is not that of a wave file is
// not read further.
TEST(DataFolderFiles, CriesAreCheckedBeforeTheyAreRead) {
    TestDataFolder folder;
    folder.WriteFile("whole.WAV", WaveBytes(100));
    folder.WriteFile("cut.WAV", WaveBytes(100).substr(0, 60));
    folder.WriteFile("not a wave.WAV", "ID3" + std::string(200, '\0'));
    folder.WriteFile("huge.WAV", WaveBytes(100));
    fs::resize_file(folder.Path() / "huge.WAV", 2'500'000'000);
    folder.WriteFile("largest.WAV", WaveBytes(uint32_t(LargestCry) - 44));
    folder.WriteFile("folder.WAV/inside", "kept");
    PipeInPlace pipe(folder.Path() / "pipe.WAV");
    const struct {
        const char* name;
        TCryFile check;
    } cases[] = {
        {"whole.WAV", TCryFile::Playable}, {"largest.WAV", TCryFile::Playable},
        {"cut.WAV", TCryFile::Damaged},    {"not a wave.WAV", TCryFile::Damaged},
        {"huge.WAV", TCryFile::TooLarge},  {"nothing.WAV", TCryFile::Missing},
        {"folder.WAV", TCryFile::Missing}, {"pipe.WAV", TCryFile::Missing},
    };
    ASSERT_EQ(fs::file_size(folder.Path() / "largest.WAV"), LargestCry);
    for (const auto& c : cases) {
        EXPECT_EQ(CheckCryFile((folder.Path() / c.name).string()), c.check) << c.name;
    }
    EXPECT_FALSE(pipe.HadToBeReleased());
}
