/*
 * Replaces files on disk and checks that the new content is there as a whole, with nothing else
 * left beside it. ReplaceFileWhole does the work in one call, while TFileReplacement takes the
 * steps Open, Write and CommitAsNew, in that order. Each test works in a TestDataFolder of its own
 * and looks at the bytes and at the entries of that folder.
 */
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

    // The old text is longer than the new one, so any bytes left over from it would show in the
    // comparison.
    folder.WriteFile("old.pdf", "an older, longer file");
    fs::permissions(folder.Path() / "old.pdf", fs::perms(0640));
    EXPECT_EQ(ReplaceFileWhole((folder.Path() / "old.pdf").string(), "short"), "");
    EXPECT_EQ(folder.ReadFile("old.pdf"), "short");
    EXPECT_EQ(fs::status(folder.Path() / "old.pdf").permissions(), fs::perms(0640));
    EXPECT_EQ(EntryCount(folder.Path()), 2u);  // no temporary file is left
}

// A file made under a name that nothing has: one that another writer made meanwhile, such as
// another import's backup of the same second, is never replaced.
TEST(FileReplacement, ANewFileNeverTakesTheNameOfOneMadeMeanwhile) {
    TestDataFolder folder;
    const std::string path = (folder.Path() / "backup.csv").string();
    TFileReplacement first(path);
    ASSERT_TRUE(first.Open());
    ASSERT_TRUE(first.Write("first"));
    // Both are open before either commits, so neither finds the name taken until CommitAsNew.
    TFileReplacement second(path);
    ASSERT_TRUE(second.Open());
    ASSERT_TRUE(second.Write("second"));

    EXPECT_TRUE(second.CommitAsNew());
    EXPECT_FALSE(first.CommitAsNew());

    EXPECT_TRUE(first.NameWasTaken());
    EXPECT_FALSE(second.NameWasTaken());
    EXPECT_EQ(folder.ReadFile("backup.csv"), "second");
    EXPECT_EQ(EntryNames(folder.Path()), std::vector<std::string>{"backup.csv"});
}
