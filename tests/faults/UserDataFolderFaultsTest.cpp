// The first start's copy of the sample data folder when it cannot be made: it says why, and
// leaves nothing half-copied behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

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

void WriteAt(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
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

// The hidden copy of a start that was killed once it had copied everything: a child process
// makes it and ends without cleaning up. Gives the copy's path.
fs::path CopyOfAKilledStart(const fs::path& userFolder, const fs::path& installed) {
    const Names before = EntryNames(userFolder.parent_path());
    const pid_t child = ::fork();
    if (child == 0) {
        TSampleDataCopy copy(userFolder, installed);
        ::_exit(copy.Make().empty() ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const std::string& name : EntryNames(userFolder.parent_path())) {
        if (std::find(before.begin(), before.end(), name) == before.end()) {
            return userFolder.parent_path() / name;
        }
    }
    ADD_FAILURE() << "the killed start left no copy";
    return {};
}

// Hidden copies that earlier starts left beside the user's folder: the copy of a start that
// was killed goes at the next start; the copy that a running start still fills (its lock
// held) stays until that start is gone, and so does everything that is not such a copy.
TEST_F(UserDataFolderFaultsTest, CopiesLeftByEarlierStarts) {
    TestDataFolder outside;
    outside.WriteFile("letter.txt", "a letter");
    const fs::path userFolder = Home.Path() / "Pc_Faunalog";
    const fs::path killed = CopyOfAKilledStart(userFolder, Installed.Path());
    fs::create_directory_symlink(outside.Path(), Home.Path() / ".Pc_Faunalog-Linked");
    Home.WriteFile(".Pc_Faunalog-AFile1", "a file");
    Home.WriteFile(".Pc_Faunalog-Longer1/Eye.bmp", "eye");
    Home.WriteFile(".Another-Killed/Eye.bmp", "eye");
    const Names others = {".Another-Killed", ".Pc_Faunalog-AFile1", ".Pc_Faunalog-Linked",
                          ".Pc_Faunalog-Longer1", "Pc_Faunalog"};
    fs::path active;
    {
        TSampleDataCopy running(userFolder, Installed.Path());
        ASSERT_EQ(running.Make(), "");
        Names withRunning = others;
        for (const std::string& name : EntryNames(Home.Path())) {
            if (name != killed.filename() &&
                std::find(others.begin(), others.end(), name) == others.end()) {
                withRunning.push_back(name);
            }
        }
        std::sort(withRunning.begin(), withRunning.end());

        EXPECT_EQ(FillUserDataFolder(userFolder, Installed.Path()), "");

        EXPECT_EQ(EntryNames(Home.Path()), withRunning);
        EXPECT_EQ(EntryNames(userFolder), (Names{"Data.JLD", "Eye.bmp"}));
        EXPECT_EQ(EntryNames(outside.Path()), Names{"letter.txt"});
        EXPECT_EQ(outside.ReadFile("letter.txt"), "a letter");
    }

    // The running start is gone and has taken its copy with it.
    EXPECT_EQ(FillUserDataFolder(userFolder, Installed.Path()), "");
    EXPECT_EQ(EntryNames(Home.Path()), others);
}

// Hidden folders with a copy's name that a start did not provably leave as it made them: a
// folder of the user's, and copies of killed starts into which someone put, or changed,
// anything. Each stays whole; a copy stopped half-way through a file goes.
TEST_F(UserDataFolderFaultsTest, HiddenFoldersThatAreNotLeftCopies) {
    TestDataFolder outside;
    outside.WriteFile("letter.txt", "a letter");
    const fs::path userFolder = Home.Path() / "Pc_Faunalog";
    Home.WriteFile("Pc_Faunalog/Data.JLD", Marked);
    const std::string installedData = Installed.ReadFile("Data.JLD");
    struct Case {
        std::string What;
        std::function<void(const fs::path& copy)> Change;
        bool Removed;
    };
    const std::vector<Case> cases = {
        {"a copy left as it was made", [](const fs::path&) {}, true},
        {"a copy stopped within the data file",
         [&](const fs::path& copy) { fs::resize_file(copy / "Data.JLD", 100); }, true},
        {"a copy whose data file was marked",
         [&](const fs::path& copy) { WriteAt(copy / "Data.JLD", Marked); }, false},
        {"a copy with a file it never writes",
         [&](const fs::path& copy) { WriteAt(copy / "Notes.txt", "my notes"); }, false},
        {"a copy with a link in it",
         [&](const fs::path& copy) {
             fs::create_symlink(outside.Path() / "letter.txt", copy / "Letter");
         },
         false},
        {"a copy whose mark says something else",
         [&](const fs::path& copy) { WriteAt(copy / ".unfinished-copy", "mine"); }, false},
        {"a folder of the user's",
         [&](const fs::path& copy) {
             fs::remove(copy / ".unfinished-copy");
             WriteAt(copy / "Data.JLD", Marked);
         },
         false},
    };
    for (const Case& each : cases) {
        const fs::path copy = CopyOfAKilledStart(userFolder, Installed.Path());
        each.Change(copy);
        const Names held = EntryNames(copy);

        EXPECT_EQ(FillUserDataFolder(userFolder, Installed.Path()), "") << each.What;

        EXPECT_EQ(fs::exists(copy), !each.Removed) << each.What;
        if (!each.Removed) {
            EXPECT_EQ(EntryNames(copy), held) << each.What;
            fs::remove_all(copy);
        }
        EXPECT_EQ(EntryNames(outside.Path()), Names{"letter.txt"}) << each.What;
        EXPECT_EQ(Home.ReadFile("Pc_Faunalog/Data.JLD"), Marked) << each.What;
    }
    EXPECT_NE(installedData, Marked);
}

// A folder mounted inside a left copy, here a bind mount of the user's folder elsewhere on the
// same file system: the start never empties it. The mount is made in a mount namespace of a
// child process of its own, which the start then runs in.
TEST_F(UserDataFolderFaultsTest, AMountInsideALeftCopy) {
    Installed.WriteFile("Images/001.JPG", "picture");
    TestDataFolder elsewhere;
    elsewhere.WriteFile("letter.txt", "a letter");
    const fs::path userFolder = Home.Path() / "Pc_Faunalog";
    const fs::path copy = CopyOfAKilledStart(userFolder, Installed.Path());
    fs::remove(copy / "Images/001.JPG");  // as if stopped before the picture

    const pid_t child = ::fork();
    if (child == 0) {
        const bool isolated =
            ::unshare(CLONE_NEWNS) == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
        if (!isolated || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(elsewhere.Path().c_str(), (copy / "Images").c_str(), nullptr, MS_BIND,
                    nullptr) != 0) {
            ::_exit(77);
        }
        ::_exit(FillUserDataFolder(userFolder, Installed.Path()).empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "no mount namespace can be made here";
    }

    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(EntryNames(elsewhere.Path()), Names{"letter.txt"});
    EXPECT_EQ(elsewhere.ReadFile("letter.txt"), "a letter");
    EXPECT_TRUE(fs::exists(copy / "Images"));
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
