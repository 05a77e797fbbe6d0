#include "game/levels/level413.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "swipe_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level413Test : public levels_test::SwipeFixture<game::Level413> {
  protected:
    // The swipe up from a press on the node, then the 90 ticks until the snake takes presses.
    void swipeUp(const std::string& from = "lvl_413.back") {
        pressAt(from, 640, 400);
        moveTo("lvl_413.back", 640, 299);
        releaseAt("lvl_413.back", 640, 299);
        tick(90);
        takeTrace();
    }
    void pressSnake() { pressAt("lvl_413.z_snake", 900, 480); }
    bool gagLive(int i) const { return live("lvl_413.z_og" + std::to_string(i)); }
};

TEST_F(Level413Test, TheSwipeUpThenTheSwipeLeftFromTheSnakeWin) {
    start();
    pressAt("lvl_413.back", 640, 400);
    moveTo("lvl_413.back", 640, 300);  // exactly 100 px: not yet
    EXPECT_EQ(frameOf("lvl_413"), 1);
    moveTo("lvl_413.back", 900, 299);
    int up = now;
    EXPECT_EQ(frameOf("lvl_413"), 2);
    EXPECT_EQ(sounds(), Sounds{"sound s413_eat1 fx"});
    releaseAt("lvl_413.back", 900, 299);
    EXPECT_EQ(frameOf("lvl_413"), 2);

    // The snake takes presses from the 90th tick; before it a press on it follows nothing.
    tick(89);
    EXPECT_FALSE(live("lvl_413.z_snake"));
    pressSnake();
    moveTo("lvl_413.back", 700, 480);
    EXPECT_EQ(frameOf("lvl_413"), 2);
    releaseAt("lvl_413.back", 700, 480);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(now, up + 90);
    EXPECT_TRUE(live("lvl_413.z_snake"));
    EXPECT_TRUE(node("lvl_413.z_snake")->buttonMode);
    // The scene clip's own press handler has gone over to the snake.
    EXPECT_FALSE(node("lvl_413")->hasListener(rt::PointerEvent::DOWN));

    pressSnake();
    moveTo("lvl_413.back", 850, 480);  // exactly 50 px: not yet
    EXPECT_EQ(frameOf("lvl_413"), 2);
    moveTo("lvl_413.back", 849, 300);
    int won = now;
    EXPECT_EQ(frameOf("lvl_413"), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s413_eat2 fx"});
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(layer->listenerCount(), 0);
    EXPECT_FALSE(live("lvl_413.z_snake"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(gagLive(i)) << i;
    releaseAt("lvl_413.back", 849, 300);
    tick(70);
    EXPECT_EQ(sounds(), Sounds{"sound s413_eat2a fx"});
    tick(119);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{won + 190});
}

// On the snake a release before the swipe loses, however far it got.
TEST_F(Level413Test, LettingGoOfTheSnakeBeforeTheSwipeLoses) {
    for (double dx : {0.0, -50.0, 200.0}) {
        SCOPED_TRACE(dx);
        start();
        swipeUp();
        pressSnake();
        moveTo("lvl_413.back", 900 + dx, 300);
        releaseAt("lvl_413.back", 900 + dx, 300);
        int lost = now;
        EXPECT_EQ(frameOf("lvl_413"), 3);
        EXPECT_EQ(sounds(), Sounds{"sound s413_fail fx"});
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        EXPECT_EQ(layer->listenerCount(), 0);
        tick(109);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{lost + 110});
    }
}

// Step 0 forgets a short swipe; in step 1 a press beside the snake starts nothing, so its
// release does not lose.
TEST_F(Level413Test, AShortSwipeUpIsForgottenAndOnlyTheSnakeStartsTheSecond) {
    start();
    pressAt("lvl_413.back", 640, 400);
    moveTo("lvl_413.back", 500, 320);
    moveTo("lvl_413.back", 400, 600);  // down and left: nothing
    releaseAt("lvl_413.back", 400, 600);
    moveTo("lvl_413.back", 400, 100);
    EXPECT_EQ(frameOf("lvl_413"), 1);
    swipeUp();
    EXPECT_EQ(frameOf("lvl_413"), 2);
    pressAt("lvl_413.back", 640, 400);
    moveTo("lvl_413.back", 100, 400);
    releaseAt("lvl_413.back", 100, 400);
    EXPECT_EQ(frameOf("lvl_413"), 2);
    tick(500);
    EXPECT_TRUE(reports.empty());
}

// Each gag plays once; for its 10 ticks presses are ignored, its own press starts no swipe, but
// a swipe followed before it still completes.
TEST_F(Level413Test, EachGagPlaysOnceAndLocksPressesForTenTicks) {
    start();
    pressAt("lvl_413.z_og1", 150, 150);
    EXPECT_TRUE(clip("lvl_413.og1")->isPlaying());
    EXPECT_EQ(sounds(), Sounds{"sound s413_og fx"});
    EXPECT_FALSE(gagLive(1));
    EXPECT_FALSE(node("lvl_413.z_og1")->buttonMode);
    moveTo("lvl_413.back", 150, 10);  // the gag's press is no swipe start
    EXPECT_EQ(frameOf("lvl_413"), 1);
    releaseAt("lvl_413.back", 150, 10);
    tick(9);
    pressAt("lvl_413.z_og2", 350, 350);
    EXPECT_FALSE(clip("lvl_413.og2")->isPlaying());
    EXPECT_TRUE(gagLive(2));
    EXPECT_TRUE(sounds().empty());
    tick(1);

    // A played gag's zone is only the scene now: its press starts the swipe.
    pressAt("lvl_413.z_og1", 150, 150);
    EXPECT_TRUE(sounds().empty());
    pressAt("lvl_413.z_og3", 150, 500);  // a gag while the swipe is followed
    EXPECT_EQ(sounds(), Sounds{"sound s413_og fx"});
    moveTo("lvl_413.back", 150, 49);
    EXPECT_EQ(frameOf("lvl_413"), 2);
    releaseAt("lvl_413.back", 150, 49);

    // The gags go on in step 1.
    tick(90);
    pressAt("lvl_413.z_og4", 1050, 150);
    EXPECT_TRUE(clip("lvl_413.og4")->isPlaying());
    tick(9);
    pressSnake();
    releaseAt("lvl_413.back", 900, 480);
    EXPECT_EQ(frameOf("lvl_413"), 2);
    tick(1);
    pressSnake();
    moveTo("lvl_413.back", 800, 480);
    EXPECT_EQ(frameOf("lvl_413"), 4);
}

TEST_F(Level413Test, TheHiddenKeyFiveIsTakenAndItsPressStillStartsTheSwipe) {
    start();
    pressAt("lvl_413.z_skov", 1200, 570);
    EXPECT_EQ(ticksOf("TakeKey"), Ticks{0});
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[5], 1);
    EXPECT_TRUE(clip("lvl_413.skov")->isPlaying());
    moveTo("lvl_413.back", 1200, 400);
    EXPECT_EQ(frameOf("lvl_413"), 2);
    pressAt("lvl_413.z_skov", 1200, 570);
    EXPECT_EQ(ticksOf("TakeKey").size(), 1u);

    start();
    EXPECT_EQ(frameOf("lvl_413.skov"), 101);
    EXPECT_FALSE(live("lvl_413.z_skov"));
}

TEST_F(Level413Test, TheHintShowsBothSwipes) {
    start();
    showHint();
    EXPECT_EQ(frameOf("lvl_413.hint"), 2);
    swipeUp();
    EXPECT_EQ(frameOf("lvl_413.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    showHint();
    EXPECT_EQ(frameOf("lvl_413.hint"), 3);
    pressSnake();
    moveTo("lvl_413.back", 800, 480);
    EXPECT_EQ(frameOf("lvl_413.hint"), 1);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
}

TEST_F(Level413Test, DestroyDisarmsTheKeyAndLeavesNothing) {
    start();
    pressAt("lvl_413.z_og5", 490, 520);
    scene->destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    tick(500);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
