/*
 * Checks how a fixed-size stage is fitted into a window, and how a wanted window size is fitted to
 * the desktop. fitStage gives a Letterbox with one scale and two offsets, which then maps points
 * both ways, rejects points in the bars or clamps them to the stage.
 */
#include <gtest/gtest.h>

#include "app/media/window_layout.h"

namespace {

// For a 1600x720 window the scale is 1 and the left bar is 160 wide, so window x 260 is stage x
// 100 and window x 100 is -60. toStage gives such outside values as they are; only
// stagePointInside rejects them. The right and bottom edges are already outside.
struct MappingCase {
    const char* what;
    double windowW, windowH;
    double x, y;  // a window point
    double stageX, stageY;
    bool inside;
};

// A 1280x720 stage in windows of several shapes.
const MappingCase mappings[] = {
    {"same size", 1280, 720, 640, 360, 640, 360, true},
    {"half size", 640, 360, 10, 20, 20, 40, true},
    {"double size", 2560, 1440, 200, 100, 100, 50, true},
    {"wide window: bars left and right", 1600, 720, 160 + 100, 200, 100, 200, true},
    {"wide window: the left bar", 1600, 720, 100, 200, -60, 200, false},
    {"wide window: the right bar", 1600, 720, 1500, 10, 1340, 10, false},
    {"tall window: bars above and below", 1280, 1000, 50, 140 + 10, 50, 10, true},
    {"tall window: the bar below", 1280, 1000, 50, 900, 50, 760, false},
    {"small and tall", 640, 720, 320, 180 + 180, 640, 360, true},
    {"bottom right corner is outside", 1280, 720, 1280, 720, 1280, 720, false},
};

TEST(LetterboxTest, MapsWindowPointsToTheStage) {
    for (const auto& c : mappings) {
        SCOPED_TRACE(c.what);
        app::Letterbox box = app::fitStage(1280, 720, c.windowW, c.windowH);
        rt::Point p = box.toStage(c.x, c.y);
        EXPECT_NEAR(p.x, c.stageX, 1e-9);
        EXPECT_NEAR(p.y, c.stageY, 1e-9);
        EXPECT_EQ(box.stagePointInside(c.x, c.y).has_value(), c.inside);
        // Mapping back must work for points in the bars too, so toStage may not clamp.
        rt::Point back = box.toWindow(p);
        EXPECT_NEAR(back.x, c.x, 1e-9);
        EXPECT_NEAR(back.y, c.y, 1e-9);
    }
}

TEST(LetterboxTest, ScalesUniformlyAndCentres) {
    app::Letterbox box = app::fitStage(1024, 768, 1920, 1080);
    // The smaller ratio wins: 1080 / 768 is 1.40625 against 1.875 for the width. The stage is then
    // 1440 wide, leaving 240 on each side.
    EXPECT_DOUBLE_EQ(box.scale, 1080.0 / 768);
    EXPECT_DOUBLE_EQ(box.offsetY, 0);
    EXPECT_DOUBLE_EQ(box.offsetX, (1920 - 1024 * box.scale) / 2);
}

TEST(LetterboxTest, ClampsPointsInTheBarsToTheStageEdge) {
    app::Letterbox box = app::fitStage(1280, 720, 1600, 720);
    EXPECT_EQ(box.stagePointClamped(0, -50), (rt::Point{0, 0}));
    // Clamping ends at the last whole stage pixel, 1279 and 719, so the result still counts as
    // inside.
    EXPECT_EQ(box.stagePointClamped(1599, 800), (rt::Point{1279, 719}));
    EXPECT_EQ(box.stagePointClamped(800, 300), (rt::Point{640, 300}));
}

TEST(LetterboxTest, AnEmptyWindowGivesNoNonsense) {
    app::Letterbox box = app::fitStage(1280, 720, 0, 0);
    EXPECT_DOUBLE_EQ(box.scale, 1);
    // Centring the stage on a window of no size would give offsets of -640 and -360 and put this
    // point inside, at 639, 359.
    EXPECT_FALSE(box.stagePointInside(-1, -1).has_value());
}

}  // namespace

namespace {

TEST(WindowSizeTest, TheAskedSizeUnlessItDoesNotFitTheDesktop) {
    struct Case {
        app::WindowSize wanted, usable, expected;
    };
    // The third case scales by 1050 / 1440, which makes the width 1866.67; the expected 1866 shows
    // that fractions are cut off, not rounded.
    const Case cases[] = {
        {{1280, 720}, {1920, 1050}, {1280, 720}},   {{1280, 720}, {1280, 720}, {1280, 720}},
        {{2560, 1440}, {1920, 1050}, {1866, 1050}},  // held by the height, shape kept
        {{1280, 720}, {1024, 740}, {1024, 576}},     // held by the width
        {{1280, 720}, {0, 0}, {1280, 720}},          // no desktop size known
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::fitWindow(c.wanted, c.usable), c.expected);
}

}  // namespace
