// A scene smaller than its stage: the margin beside its drawing takes the pointer as the
// scene's backdrop does, so a drag that runs off the drawing still counts.
#include <gtest/gtest.h>

#include "game/levels/all_levels.h"
#include "game/levels/scene_factory.h"
#include "game/state/state_fixture.h"
#include "runtime/input.h"

namespace {

rt::ContextOptions stage1024x768() {
    rt::ContextOptions options = state_test::stateOptions();
    options.screenWidth = 1024;
    options.screenHeight = 768;
    return options;
}

class SceneMarginTest : public state_test::StateFixture {
  protected:
    SceneMarginTest() : StateFixture(stage1024x768()) {
        layer = std::make_shared<rt::Container>("_camera");
        stage().addChild(layer);
    }
    std::shared_ptr<rt::Container> layer;
};

TEST_F(SceneMarginTest, ADragThatEndsInTheMarginStillFires) {
    // The wardrobe scene is drawn at 0.8 from y 64 to 704; its wardrobe's centre is 720,368.
    auto scene = game::makeLevel(30, *layer);
    ASSERT_NE(scene, nullptr);
    auto* clip = layer->find<rt::Clip>("lvl_430");
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->lookup(game::AllLevels::MARGIN), nullptr);
    EXPECT_EQ(clip->y, 64);
    EXPECT_EQ(&rt::pressTarget(stage(), {720, 368}), clip->lookup("z_kast"));
    EXPECT_EQ(&rt::pressTarget(stage(), {720, 740}), clip->lookup(game::AllLevels::MARGIN));

    rt::InputFeed feed(context());
    feed.press({720, 368});
    slots(1);
    feed.move({720, 740});  // below the drawing, 372 px down
    slots(1);
    EXPECT_EQ(clip->currentFrame(), 4);  // the wardrobe pulled down
    scene->destroy();
}

}  // namespace
