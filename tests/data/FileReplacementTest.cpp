#include "data/FileReplacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "TestDataFolder.h"

namespace fs = std::filesystem;

namespace {

size_t EntryCount(const fs::path& folder) {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

}  // namespace

TEST(FileReplacement, ANewOrRegularFileGetsTheBytesAndKeepsItsPermissions) {
    TestDataFolder folder;
    const fs::path fresh = folder.Path() / "fresh.pdf";
    EXPECT_EQ(ReplaceFileWhole(fresh.string(), "new"), "");
    EXPECT_EQ(folder.ReadFile("fresh.pdf"), "new");

    folder.WriteFile("old.pdf", "an older, longer file");
    fs::permissions(folder.Path() / "old.pdf", fs::perms(0640));
    EXPECT_EQ(ReplaceFileWhole((folder.Path() / "old.pdf").string(), "short"), "");
    EXPECT_EQ(folder.ReadFile("old.pdf"), "short");
    EXPECT_EQ(fs::status(folder.Path() / "old.pdf").permissions(), fs::perms(0640));
    EXPECT_EQ(EntryCount(folder.Path()), 2u);  // no temporary file is left
}

TEST(FileReplacement, ANameThatIsNoFileIsRefusedAndLeftAsItWas) {
    TestDataFolder folder;
    folder.WriteFile("target.pdf", "the link's target");
    fs::create_symlink(folder.Path() / "target.pdf", folder.Path() / "link.pdf");
    fs::create_directory(folder.Path() / "folder.pdf");
    ::mkfifo((folder.Path() / "pipe.pdf").c_str(), 0600);
    const struct {
        std::string name;
        std::string reason;
    } cases[] = {
        {"link.pdf", "it is a symbolic link"},
        {"folder.pdf", "it is a folder"},
        {"pipe.pdf", "it is not a regular file"},
        {"missing/sheet.pdf",
         "the folder \"" + (folder.Path() / "missing").string() + "\" does not exist"},
        {"target.pdf/sheet.pdf",
         "\"" + (folder.Path() / "target.pdf").string() + "\" is not a folder"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceFileWhole((folder.Path() / c.name).string(), "bytes"), c.reason) << c.name;
    }
    EXPECT_EQ(folder.ReadFile("target.pdf"), "the link's target");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "folder.pdf"));
    EXPECT_EQ(EntryCount(folder.Path()), 4u);
}
