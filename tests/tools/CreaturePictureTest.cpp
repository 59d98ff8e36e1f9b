/*
 * Checks that CreatureFigure draws a distinct outline for each listed body shape, repeats its
 * result exactly, and throws on a shape or colour name it does not know.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/CreaturePicture.h"

namespace {

const char* const kShapes[] = {"ball",    "squiggle", "fish",      "arms",  "blob",
                               "upright", "legs",     "quadruped", "wings", "tentacles",
                               "heads",   "humanoid", "bug-wings", "armor"};

// The pixels the figure covers, as a text of 0 and 1.
std::string Silhouette(const QImage& image) {
    std::string cover;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any pixel that is not fully transparent counts, whatever its colour, so two shapes
            // cannot pass as different by shading alone.
            cover += qAlpha(image.pixel(x, y)) > 0 ? '1' : '0';
        }
    }
    return cover;
}

}  // namespace

TEST(CreaturePicture, EveryBodyShapeHasItsOwnSilhouette) {
    std::set<std::string> silhouettes;
    for (const char* shape : kShapes) {
        const std::string silhouette = Silhouette(CreatureFigure(shape, "green"));
        EXPECT_NE(silhouette.find('1'), std::string::npos) << shape;
        // The insertion fails when an earlier shape gave the same text, and the message then names
        // the later of the two.
        EXPECT_TRUE(silhouettes.insert(silhouette).second) << shape;
    }
}

TEST(CreaturePicture, TheBodyHasItsColourAndTheSameBytesEachTime) {
    const QImage red = CreatureFigure("ball", "red");
    // The point has to lie on the plain body of the ball, clear of outline and shading.
    EXPECT_EQ(red.pixelColor(100, 130).rgb(), QColor(220, 64, 52).rgb());
    EXPECT_EQ(red, CreatureFigure("ball", "red"));
    EXPECT_NE(red, CreatureFigure("ball", "blue"));
}

TEST(CreaturePicture, UnknownShapeOrColourIsRefused) {
    EXPECT_THROW(CreatureFigure("cube", "red"), std::runtime_error);
    EXPECT_THROW(CreatureFigure("ball", "teal"), std::runtime_error);
}
