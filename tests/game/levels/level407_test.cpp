#include "game/levels/level407.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "swipe_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level407Test : public levels_test::SwipeFixture<game::Level407> {
  protected:
    // The swipe up from the pool, press at (900, 500).
    void swipeUp() {
        pressAt("lvl_407.z_bas", 900, 500);
        moveTo("lvl_407.back", 900, 399);
    }
};

TEST_F(Level407Test, TheSwipeUpFromThePoolThenTheSlideThenThePoolWin) {
    game::Zvuki::CHANGE_FON_MUSIC(405);  // the level's music, as the level driver starts it
    start();
    pressAt("lvl_407.z_bas", 900, 500);
    moveTo("lvl_407.back", 900, 400);  // exactly 100 px: not yet
    EXPECT_EQ(frameOf("lvl_407"), 1);
    moveTo("lvl_407.back", 900, 399);
    EXPECT_EQ(frameOf("lvl_407"), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s407_unitaz fx"});
    EXPECT_EQ(layer->listenerCount(), 0);  // the move and release handlers are off
    releaseAt("lvl_407.back", 900, 300);

    // Idle again at the 15th tick; the pool does nothing in this step.
    tick(14);
    tapOn("lvl_407.z_gorka");
    EXPECT_EQ(frameOf("lvl_407"), 3);
    tick(1);
    tapOn("lvl_407.z_bas");
    EXPECT_EQ(frameOf("lvl_407"), 3);
    tapOn("lvl_407.z_gorka");
    EXPECT_EQ(frameOf("lvl_407"), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s407_vylet2 fx"});
    EXPECT_FALSE(live("lvl_407.z_gorka"));
    EXPECT_FALSE(node("lvl_407.z_gorka")->buttonMode);

    tick(79);
    tapOn("lvl_407.z_bas");
    EXPECT_EQ(frameOf("lvl_407"), 4);
    tick(1);
    tapOn("lvl_407.z_bas");
    int won = now;
    EXPECT_EQ(frameOf("lvl_407"), 5);
    EXPECT_EQ(sounds(), (Sounds{"sound s407_final fx", "stopsound music"}));
    EXPECT_FALSE(live("lvl_407.z_bas"));
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    tick(159);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{won + 160});
    tick(1000);
    EXPECT_EQ(reports.size(), 1u);
}

// The slide before the swipe loses, also while a press on the pool is being followed.
TEST_F(Level407Test, TheSlideBeforeTheSwipeLoses) {
    for (bool followed : {false, true}) {
        SCOPED_TRACE(followed);
        start();
        if (followed) pressAt("lvl_407.z_bas", 900, 500);
        tick(7);
        tapOn("lvl_407.z_gorka");
        EXPECT_EQ(frameOf("lvl_407"), 2);
        EXPECT_EQ(sounds(), Sounds{"sound s407_vylet1 fx"});
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        EXPECT_EQ(layer->listenerCount(), 0);
        EXPECT_FALSE(live("lvl_407.z_bas"));
        moveTo("lvl_407.back", 900, 100);
        EXPECT_EQ(frameOf("lvl_407"), 2);
        tick(89);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{7 + 90});
    }
}

// Only the vertical distance counts, upwards; a press released short of the swipe is forgotten
// and another may try again.
TEST_F(Level407Test, TheSwipeCountsUpwardsOnlyAndAShortOneIsForgotten) {
    struct Case {
        double dx, dy;
        bool fires;
    };
    const Case cases[] = {{0, -100, false},   {0, -101, true}, {300, -101, true},
                          {-300, -60, false}, {0, 250, false}, {400, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        start();
        pressAt("lvl_407.z_bas", 900, 500);
        moveTo("lvl_407.back", 900 + c.dx, 500 + c.dy);
        EXPECT_EQ(frameOf("lvl_407"), c.fires ? 3 : 1);
    }
    start();
    pressAt("lvl_407.z_bas", 900, 500);
    moveTo("lvl_407.back", 900, 420);
    releaseAt("lvl_407.back", 900, 420);
    moveTo("lvl_407.back", 900, 200);  // the pointer is up: nothing follows
    EXPECT_EQ(frameOf("lvl_407"), 1);
    // A press elsewhere starts nothing.
    pressAt("lvl_407.back", 900, 650);
    moveTo("lvl_407.back", 900, 200);
    EXPECT_EQ(frameOf("lvl_407"), 1);
    swipeUp();
    EXPECT_EQ(frameOf("lvl_407"), 3);
}

TEST_F(Level407Test, TheHintFollowsTheThreeSteps) {
    start();
    showHint();
    EXPECT_EQ(frameOf("lvl_407.hint"), 2);
    swipeUp();
    EXPECT_EQ(frameOf("lvl_407.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    showHint();
    EXPECT_EQ(frameOf("lvl_407.hint"), 3);
    tick(15);
    tapOn("lvl_407.z_gorka");
    showHint();
    EXPECT_EQ(frameOf("lvl_407.hint"), 4);
    tick(80);
    tapOn("lvl_407.z_bas");
    EXPECT_EQ(frameOf("lvl_407.hint"), 1);
}

TEST_F(Level407Test, DestroyLeavesNothing) {
    start();
    pressAt("lvl_407.z_bas", 900, 500);
    scene->destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    tick(500);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
