#include "game/levels/scene_fit.h"

#include <gtest/gtest.h>

namespace {

using game::levels::BAR_HEIGHT;
using game::levels::fitScene;
using game::levels::PLAY_AREA;

TEST(SceneFit, EachStageAndSceneHeight) {
    struct Case {
        double width, height, sceneHeight;
        double scale, x, y;
    };
    const Case cases[] = {
        {1280, 720, 720, 1, 0, 0},  // where scenes are drawn: nothing moves
        {1280, 720, 800, 1, 0, 0},  // the 800-tall drawing keeps its foot below the stage
        {1280, 800, 800, 1, 0, 0},
        {1280, 800, 720, 1, 0, 40},  // centred down the taller stage
        {1024, 768, 800, 0.8, 0, 64},
        {1024, 768, 720, 0.8, 0, 96},
        {960, 640, 800, 0.75, 0, 20},
        {960, 640, 720, 0.75, 0, 50},
        {1136, 800, 800, 0.8875, 0, 45},
        {1136, 800, 720, 0.8875, 0, 80.5},
        // Too low to centre: the play area's top comes just below the bar.
        {800, 480, 800, 0.625, 0, BAR_HEIGHT - PLAY_AREA.y * 0.625},
        {800, 480, 720, 0.625, 0, BAR_HEIGHT - PLAY_AREA.y * 0.625},
        // Narrow and high: centred across and down.
        {640, 1000, 720, 0.5, 0, 320},
        // Wide and low: the height decides, centred across.
        {1280, 395, 720, 0.5, 320, BAR_HEIGHT - PLAY_AREA.y * 0.5},
    };
    for (const Case& c : cases) {
        auto fit = fitScene(c.width, c.height, c.sceneHeight);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.sceneHeight);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        EXPECT_DOUBLE_EQ(fit.x, c.x);
        EXPECT_DOUBLE_EQ(fit.y, c.y);
        // Whatever the case, the play area lies on the stage and below the bar.
        rt::Rect area = fit.toStage(PLAY_AREA);
        EXPECT_GE(area.x, -1e-9);
        EXPECT_GE(area.y, BAR_HEIGHT - 1e-9);
        EXPECT_LE(area.x + area.width, c.width + 1e-9);
        EXPECT_LE(area.y + area.height, c.height + 1e-9);
    }
}

TEST(SceneFit, NoRoomBelowTheBarLeavesTheSceneAsDrawn) {
    for (double height : {0.0, 50.0, BAR_HEIGHT}) {
        auto fit = fitScene(1280, height, 720);
        EXPECT_EQ(fit.scale, 1) << height;
        EXPECT_EQ(fit.x, 0) << height;
        EXPECT_EQ(fit.y, 0) << height;
    }
}

}  // namespace
