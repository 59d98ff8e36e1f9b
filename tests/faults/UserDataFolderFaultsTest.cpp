// The first start's copy of the sample data folder when it cannot be made: it says why, and
// leaves nothing half-copied behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TestDataFolder.h"
#include "main/UserDataFolder.h"

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

namespace {

// A data file in which the user has marked: one whole record.
const std::string Marked(TPokemonRecord::Size, 'm');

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

// A file, or a link that leads to no folder, where the user's data folder belongs: the copy
// is not moved over it, nor through it, and goes again. (A link to a folder is the folder:
// UserDataFolderTest.)
TEST_F(UserDataFolderFaultsTest, AFileOrALinkToNoFolderInPlaceOfTheFolder) {
    TestDataFolder elsewhere;
    elsewhere.WriteFile("letter.txt", "a letter");
    const fs::path userFolder = Home.Path() / "Pc_Faunalog";
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"a file", [&] { Home.WriteFile("Pc_Faunalog", "a file"); }},
        {"a link to a file",
         [&] { fs::create_symlink(elsewhere.Path() / "letter.txt", userFolder); }},
        {"a link to nothing",
         [&] { fs::create_directory_symlink(elsewhere.Path() / "nothing", userFolder); }},
    };
    for (const auto& [what, makeIt] : cases) {
        fs::remove(userFolder);
        makeIt();

        const std::string failure = FillUserDataFolder(userFolder, Installed.Path());

        EXPECT_EQ(failure, "\"" + userFolder.string() + "\" is not a folder") << what;
        EXPECT_EQ(EntryNames(Home.Path()), Names{"Pc_Faunalog"}) << what;
        EXPECT_EQ(EntryNames(elsewhere.Path()), Names{"letter.txt"}) << what;
        EXPECT_EQ(elsewhere.ReadFile("letter.txt"), "a letter") << what;
    }
}

// Hidden copies that earlier starts left beside the user's folder: the copy of a start that
// was killed goes at the next start, without following a link inside it; the copy that a
// running start still fills (its lock held through an open of its own) stays until that
// start is gone, and so does everything that is not such a copy.
TEST_F(UserDataFolderFaultsTest, CopiesLeftByEarlierStarts) {
    TestDataFolder outside;
    outside.WriteFile("letter.txt", "a letter");
    const fs::path userFolder = Home.Path() / "Pc_Faunalog";
    Home.WriteFile(".Pc_Faunalog-Killed/Images/001.JPG", "picture");
    Home.WriteFile(".Pc_Faunalog-Killed/Data.JLD", "half a data file");
    fs::create_directory_symlink(outside.Path(), Home.Path() / ".Pc_Faunalog-Killed/Images/Out");
    fs::create_symlink(outside.Path() / "letter.txt", Home.Path() / ".Pc_Faunalog-Killed/Letter");
    Home.WriteFile(".Pc_Faunalog-Active/Eye.bmp", "eye");
    const int active =
        ::open((Home.Path() / ".Pc_Faunalog-Active").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(active, LOCK_EX), 0);
    fs::create_directory_symlink(outside.Path(), Home.Path() / ".Pc_Faunalog-Linked");
    Home.WriteFile(".Pc_Faunalog-AFile1", "a file");
    Home.WriteFile(".Pc_Faunalog-Longer1/Eye.bmp", "eye");
    Home.WriteFile(".Another-Killed/Eye.bmp", "eye");
    const Names others = {".Another-Killed", ".Pc_Faunalog-AFile1", ".Pc_Faunalog-Linked",
                          ".Pc_Faunalog-Longer1", "Pc_Faunalog"};
    Names withActive = others;
    withActive.insert(withActive.begin() + 2, ".Pc_Faunalog-Active");

    EXPECT_EQ(FillUserDataFolder(userFolder, Installed.Path()), "");

    EXPECT_EQ(EntryNames(Home.Path()), withActive);
    EXPECT_EQ(EntryNames(userFolder), (Names{"Data.JLD", "Eye.bmp"}));
    EXPECT_EQ(Home.ReadFile(".Pc_Faunalog-Active/Eye.bmp"), "eye");
    EXPECT_EQ(EntryNames(outside.Path()), Names{"letter.txt"});
    EXPECT_EQ(outside.ReadFile("letter.txt"), "a letter");

    // That start is gone: the next start removes its copy, though the folder is filled.
    ::close(active);
    EXPECT_EQ(FillUserDataFolder(userFolder, Installed.Path()), "");
    EXPECT_EQ(EntryNames(Home.Path()), others);
}

// Two first starts at once: the slower start's copy is ready only when the faster one has put
// its own in place and the user has marked a creature in it. The slower start keeps what it
// finds there, whether or not the user had a folder before both started.
TEST_F(UserDataFolderFaultsTest, TwoFirstStartsAtOnce) {
    const fs::path userFolder = Home.Path() / "Pc_Faunalog";
    for (const bool folderBefore : {false, true}) {
        fs::remove_all(userFolder);
        if (folderBefore) {
            Home.WriteFile("Pc_Faunalog/Config.JLC", "settings");
        }
        {
            TSampleDataCopy slower(userFolder, Installed.Path());
            ASSERT_EQ(slower.Make(), "");
            ASSERT_EQ(FillUserDataFolder(userFolder, Installed.Path()), "");  // the faster
            Home.WriteFile("Pc_Faunalog/Data.JLD", Marked);
            Home.WriteFile("Pc_Faunalog/Eye.bmp", "own eye");

            EXPECT_EQ(slower.MoveIntoPlace(), "") << folderBefore;
        }

        EXPECT_EQ(Home.ReadFile("Pc_Faunalog/Data.JLD"), Marked) << folderBefore;
        EXPECT_EQ(Home.ReadFile("Pc_Faunalog/Eye.bmp"), "own eye") << folderBefore;
        const Names expected = folderBefore ? Names{"Config.JLC", "Data.JLD", "Eye.bmp"}
                                            : Names{"Data.JLD", "Eye.bmp"};
        EXPECT_EQ(EntryNames(userFolder), expected);
        EXPECT_EQ(EntryNames(Home.Path()), Names{"Pc_Faunalog"}) << folderBefore;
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
