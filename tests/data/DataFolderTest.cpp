/*
 * Tests how a location and a name with backslashes become a path, and how a creature's number
 * becomes such a name. DataFilePath looks at the disk to find the spelling in use, so the tests
 * create files first wherever a match is expected.
 */
#include "data/DataFolder.h"

#include <gtest/gtest.h>

#include "TestDataFolder.h"

TEST(DataFolder, NamesAreAppendedToTheLocation) {
    TestDataFolder folder;
    const std::string location = folder.Path().string();
    folder.WriteFile("Data.JLD", "");
    EXPECT_EQ(DataFilePath(location, "\\Data.JLD"), location + "/Data.JLD");
    EXPECT_EQ(DataFilePath(location, "\\Images\\007.JPG"), location + "/Images/007.JPG");
}

// Folder and file are matched separately: in the second case Sounds and 007.WAV each differ from
// the name asked for.
TEST(DataFolder, EachPartFallsBackToAMatchIgnoringCase) {
    TestDataFolder folder;
    const std::string location = folder.Path().string();
    folder.WriteFile("images/007.jpg", "");
    folder.WriteFile("Sounds/007.WAV", "");
    EXPECT_EQ(DataFilePath(location, "\\Images\\007.JPG"), location + "/images/007.jpg");
    EXPECT_EQ(DataFilePath(location, "\\SOUNDS\\007.wav"), location + "/Sounds/007.WAV");
}

// Needs a file system that tells case apart, since otherwise both writes reach the same file.
TEST(DataFolder, AnExactMatchWinsOverOneIgnoringCase) {
    TestDataFolder folder;
    const std::string location = folder.Path().string();
    folder.WriteFile("eye.bmp", "");
    folder.WriteFile("Eye.bmp", "");
    EXPECT_EQ(DataFilePath(location, "\\Eye.bmp"), location + "/Eye.bmp");
}

TEST(DataFolder, MissingFilesKeepTheirOwnSpelling) {
    TestDataFolder folder;
    const std::string location = folder.Path().string();
    EXPECT_EQ(DataFilePath(location, "\\Data.JLD"), location + "/Data.JLD");
    EXPECT_EQ(DataFilePath(location, "\\Images\\150.JPG"), location + "/Images/150.JPG");
}

TEST(DataFolder, AnEmptyLocationNamesTheRoot) {
    EXPECT_EQ(DataFilePath("", "\\Faunalog-no-such-file.JLD"), "/Faunalog-no-such-file.JLD");
}

// The text becomes part of a path, so anything but digits gives an empty name; "7/../../x" would
// otherwise lead out of the Images folder.
TEST(DataFolder, OnlyANumberInDigitsNamesAPictureOrACry) {
    const struct {
        const char* numberText;
        const char* picture;
        const char* cry;
    } cases[] = {
        {"007", "\\Images\\007.JPG", "\\Sounds\\007.WAV"},
        {"150", "\\Images\\150.JPG", "\\Sounds\\150.WAV"},
        {"", "", ""},
        {"..", "", ""},
        {"7/../../x", "", ""},
        {"007\\..\\..\\x", "", ""},
        {" 7", "", ""},
        {"-7", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CreatureFileName(TCreatureFile::Picture, c.numberText), c.picture)
            << c.numberText;
        EXPECT_EQ(CreatureFileName(TCreatureFile::Cry, c.numberText), c.cry) << c.numberText;
    }
}
