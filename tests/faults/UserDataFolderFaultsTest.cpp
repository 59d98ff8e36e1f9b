// The first start's copy of the sample data folder when it cannot be made: it says why, and
// leaves nothing half-copied behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestDataFolder.h"
#include "main/UserDataFolder.h"

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

class UserDataFolderFaultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Installed.WriteRecords({MakeCreature(1, "Bulbasaur")});
        Installed.WriteFile("Eye.bmp", "eye");
    }

    TestDataFolder Installed;
    TestDataFolder Home;
};

// A data home that cannot be made, even by the administrator: its parent is a file.
TEST_F(UserDataFolderFaultsTest, ADataHomeBelowAFile) {
    Home.WriteFile("blocker", "a file");
    const fs::path dataHome = Home.Path() / "blocker" / "share";

    const std::string failure = FillUserDataFolder(dataHome / "Pc_Faunalog", Installed.Path());

    EXPECT_EQ(failure, "cannot make the folder \"" + dataHome.string() + "\": Not a directory");
    EXPECT_EQ(EntryNames(Home.Path()), Names{"blocker"});
    EXPECT_EQ(Home.ReadFile("blocker"), "a file");
}

// A file or a link where the user's data folder belongs: the copy is not moved over it, nor
// through it, and goes again.
TEST_F(UserDataFolderFaultsTest, AFileOrALinkInPlaceOfTheFolder) {
    TestDataFolder elsewhere;
    for (const bool link : {false, true}) {
        const fs::path userFolder = Home.Path() / "Pc_Faunalog";
        fs::remove(userFolder);
        if (link) {
            fs::create_directory_symlink(elsewhere.Path(), userFolder);
        } else {
            Home.WriteFile("Pc_Faunalog", "a file");
        }

        const std::string failure = FillUserDataFolder(userFolder, Installed.Path());

        EXPECT_EQ(failure, "\"" + userFolder.string() + "\" is not a folder") << link;
        EXPECT_EQ(EntryNames(Home.Path()), Names{"Pc_Faunalog"});
        EXPECT_EQ(EntryNames(elsewhere.Path()), Names{});
    }
}

// A copy that fails half-way: the path of one picture in the copy is too long for the
// system, while the files before it were copied.
TEST_F(UserDataFolderFaultsTest, ACopyThatFailsHalfWay) {
    const std::string longName(200, 'p');
    Installed.WriteFile("Images/" + longName + ".JPG", "picture");
    // The temporary copy's own files still fit, the long picture's path does not.
    fs::path dataHome = Home.Path();
    while (dataHome.string().size() < 3700) {
        dataHome /= std::string(200, 'd');
    }
    dataHome /= std::string(3950 - dataHome.string().size() - 1, 'e');
    fs::create_directories(dataHome);

    const std::string failure = FillUserDataFolder(dataHome / "Pc_Faunalog", Installed.Path());

    EXPECT_TRUE(Contains(failure, longName + ".JPG\": File name too long")) << failure;
    EXPECT_EQ(EntryNames(dataHome), Names{});
}
