#include "data/FileReplacement.h"

#include <gtest/gtest.h>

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
