#include "main/UserDataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TestDataFolder.h"

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

// An installed sample data folder, read-only as in a system folder, with a link to a file,
// a link to a folder outside it and a pipe, none of which is data; the user's data folder
// goes to Home/share/Pc_Faunalog.
class UserDataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Installed.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
        Installed.WriteFile("Images/025.JPG", "picture");
        Installed.WriteFile("Eye.bmp", "eye");
        Outside.WriteFile("secret.txt", "not data");
        fs::create_symlink(Outside.Path() / "secret.txt", Installed.Path() / "Link.txt");
        fs::create_directory_symlink(Outside.Path(), Installed.Path() / "LinkedFolder");
        ASSERT_EQ(mkfifo((Installed.Path() / "Pipe").c_str(), 0644), 0);
        fs::permissions(Installed.DataFile(),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }

    std::string Fill() const { return FillUserDataFolder(UserFolder, Installed.Path()); }

    TestDataFolder Installed;
    TestDataFolder Outside;
    TestDataFolder Home;
    const fs::path DataHome = Home.Path() / "share";
    const fs::path UserFolder = DataHome / "Pc_Faunalog";
};

TEST_F(UserDataFolderTest, CopiesTheRegularFilesAndFoldersOfTheInstalledFolder) {
    EXPECT_EQ(Fill(), "");

    EXPECT_EQ(EntryNames(UserFolder), (Names{"Data.JLD", "Eye.bmp", "Images"}));
    EXPECT_EQ(Home.ReadFile("share/Pc_Faunalog/Data.JLD"), Installed.ReadFile("Data.JLD"));
    EXPECT_EQ(Home.ReadFile("share/Pc_Faunalog/Images/025.JPG"), "picture");
    // The user's copy of the data file takes the marks and notes.
    EXPECT_NE(fs::status(UserFolder / "Data.JLD").permissions() & fs::perms::owner_write,
              fs::perms::none);
    // Nothing is left beside the folder.
    EXPECT_EQ(EntryNames(DataHome), Names{"Pc_Faunalog"});
}

TEST_F(UserDataFolderTest, KeepsADataFileOfTheUserWhateverTheCaseOfItsName) {
    const std::string marked(TPokemonRecord::Size, 'm');  // one whole record
    for (const std::string name : {"Data.JLD", "data.jld"}) {
        fs::remove_all(UserFolder);
        Home.WriteFile("share/Pc_Faunalog/" + name, marked);

        EXPECT_EQ(Fill(), "") << name;
        EXPECT_EQ(EntryNames(UserFolder), Names{name});
        EXPECT_EQ(Home.ReadFile("share/Pc_Faunalog/" + name), marked);
    }
}

// A data file without one whole record, such as the empty one an older version made when the
// file was missing, holds no marks: the installed one takes its place.
TEST_F(UserDataFolderTest, ReplacesADataFileWithoutOneWholeRecord) {
    const struct {
        std::string name;
        size_t size;
        bool replaced;
    } cases[] = {
        {"Data.JLD", 0, true},
        {"data.jld", TPokemonRecord::Size - 1, true},
        {"Data.JLD", TPokemonRecord::Size, false},
    };
    for (const auto& c : cases) {
        fs::remove_all(UserFolder);
        const std::string before(c.size, 'm');
        Home.WriteFile("share/Pc_Faunalog/" + c.name, before);

        EXPECT_EQ(Fill(), "") << c.size;
        Names expected = c.replaced ? Names{"Eye.bmp", "Images", c.name} : Names{c.name};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(EntryNames(UserFolder), expected);
        EXPECT_EQ(Home.ReadFile("share/Pc_Faunalog/" + c.name),
                  c.replaced ? Installed.ReadFile("Data.JLD") : before)
            << c.size;
    }
}

TEST_F(UserDataFolderTest, FillsAFolderWithoutDataFileAndKeepsItsOwnFiles) {
    Home.WriteFile("share/Pc_Faunalog/Config.JLC", "settings");
    Home.WriteFile("share/Pc_Faunalog/Eye.bmp", "own eye");

    EXPECT_EQ(Fill(), "");

    EXPECT_EQ(EntryNames(UserFolder), (Names{"Config.JLC", "Data.JLD", "Eye.bmp", "Images"}));
    EXPECT_EQ(Home.ReadFile("share/Pc_Faunalog/Data.JLD"), Installed.ReadFile("Data.JLD"));
    EXPECT_EQ(Home.ReadFile("share/Pc_Faunalog/Config.JLC"), "settings");
    EXPECT_EQ(Home.ReadFile("share/Pc_Faunalog/Eye.bmp"), "own eye");
    EXPECT_EQ(EntryNames(DataHome), Names{"Pc_Faunalog"});
}

// A user who moved the folder and left a link in its place: the folder the link leads to is
// filled, and the link stays.
TEST_F(UserDataFolderTest, FillsTheFolderThatALinkInItsPlaceLeadsTo) {
    TestDataFolder elsewhere;
    elsewhere.WriteFile("Moved/Config.JLC", "settings");
    fs::create_directories(DataHome);
    fs::create_directory_symlink(elsewhere.Path() / "Moved", UserFolder);

    EXPECT_EQ(Fill(), "");

    EXPECT_TRUE(fs::is_symlink(UserFolder));
    EXPECT_EQ(EntryNames(elsewhere.Path() / "Moved"),
              (Names{"Config.JLC", "Data.JLD", "Eye.bmp", "Images"}));
    EXPECT_EQ(elsewhere.ReadFile("Moved/Data.JLD"), Installed.ReadFile("Data.JLD"));
    EXPECT_EQ(elsewhere.ReadFile("Moved/Config.JLC"), "settings");
    EXPECT_EQ(EntryNames(elsewhere.Path()), Names{"Moved"});
    EXPECT_EQ(EntryNames(DataHome), Names{"Pc_Faunalog"});
}

TEST_F(UserDataFolderTest, SaysWhenThereIsNoInstalledDataFile) {
    fs::remove(Installed.DataFile());

    EXPECT_EQ(Fill(), "there is no data file \"" + Installed.DataFile() + "\" to copy");
    EXPECT_FALSE(fs::exists(DataHome));
}
