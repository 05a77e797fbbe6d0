/*
 * Walks a level through four swipes to the right and then three taps on targets that come alive
 * one after another, up to the win. Letting go of a followed press before the first swipe is done
 * loses instead; later releases are harmless. Further tests cover the hint of each step and the
 * cleanup on destroy. Targets become live only after fixed waits, so a tap sent too early would
 * not advance the scene.
 */
#include "game/levels/level411.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "swipe_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

// Starting the scene, showing the hint, tapping a node and checking that it is live come from the
// base fixture; only the swipe is particular to this level.
class Level411Test : public levels_test::SwipeFixture<game::Level411> {
  protected:
    // One swipe right from the guy, its release, and its 10-tick pause.
    void swipe() {
        pressAt("lvl_411.z_her", 250, 400);
        // From 250 to 351 is 101 px, the shortest whole-pixel swipe that counts.
        moveTo("lvl_411.back", 351, 400);
        releaseAt("lvl_411.back", 351, 400);
        tick(10);
    }
};

TEST_F(Level411Test, FourSwipesThenTheGuyThePolicemanAndTheGateWin) {
    start();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        pressAt("lvl_411.z_her", 250, 400);
        moveTo("lvl_411.back", 350, 400);  // exactly 100 px: not yet
        // Frame 2 is kept for the loss, so the first swipe jumps from 1 to 3 and later ones add
        // one each: with k = 2 the frame is 4 before and 5 after.
        EXPECT_EQ(frameOf("lvl_411"), k == 0 ? 1 : 2 + k);
        moveTo("lvl_411.back", 351, 380);
        EXPECT_EQ(frameOf("lvl_411"), 3 + k);
        EXPECT_EQ(sounds(), Sounds{"sound s411_swip fx"});
        releaseAt("lvl_411.back", 351, 380);
        // A new swipe starts only at the 10th tick.
        tick(9);
        pressAt("lvl_411.z_her", 250, 400);
        // 250 px would be ample, so only the pause, one tick from its end, keeps the frame still.
        moveTo("lvl_411.back", 500, 400);
        EXPECT_EQ(frameOf("lvl_411"), 3 + k);
        releaseAt("lvl_411.back", 500, 400);
        tick(1);
    }
    // After the fourth swipe no drag is followed any more, and the same zone that started the
    // swipes now takes a plain tap.
    EXPECT_EQ(layer->listenerCount(), 0);
    EXPECT_FALSE(live("lvl_411.z_polic"));

    tapOn("lvl_411.z_her");
    int her = now;
    EXPECT_EQ(frameOf("lvl_411"), 7);
    EXPECT_EQ(sounds(), Sounds{"sound s411_check1 fx"});
    EXPECT_FALSE(live("lvl_411.z_her"));
    // The next target opens on the 100th tick after the tap, not before; the gate further down
    // waits just as long.
    tick(99);
    EXPECT_FALSE(live("lvl_411.z_polic"));
    tick(1);
    EXPECT_TRUE(live("lvl_411.z_polic"));
    EXPECT_TRUE(node("lvl_411.z_polic")->buttonMode);
    EXPECT_EQ(now, her + 100);
    tapOn("lvl_411.z_polic");
    EXPECT_EQ(frameOf("lvl_411"), 8);
    EXPECT_EQ(sounds(), Sounds{"sound s411_check2 fx"});
    EXPECT_FALSE(live("lvl_411.z_polic"));
    tick(99);
    EXPECT_FALSE(live("lvl_411.z_vorot"));
    tick(1);
    tapOn("lvl_411.z_vorot");
    int won = now;
    EXPECT_EQ(frameOf("lvl_411"), 9);
    EXPECT_EQ(sounds(), Sounds{"sound s411_final fx"});
    EXPECT_FALSE(live("lvl_411.z_vorot"));
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    tick(129);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{won + 130});
}

// A followed press let go before the first swipe loses, however far it went short of it.
TEST_F(Level411Test, AReleaseBeforeTheFirstSwipeLoses) {
    for (double dx : {0.0, 100.0, -300.0}) {
        SCOPED_TRACE(dx);
        start();
        // Moves the release away from tick 0, so the expected 3 + 200 shows that the delay runs
        // from the release and not from the start.
        tick(3);
        pressAt("lvl_411.z_her", 250, 400);
        moveTo("lvl_411.back", 250 + dx, 300);
        releaseAt("lvl_411.back", 250 + dx, 300);
        EXPECT_EQ(frameOf("lvl_411"), 2);
        EXPECT_EQ(sounds(), Sounds{"sound s411_prik once"});
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        EXPECT_EQ(layer->listenerCount(), 0);
        EXPECT_FALSE(live("lvl_411.z_her"));
        tick(199);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{3 + 200});
    }
}

// After the first swipe a release only drops the swipe being tried; a release with no press
// followed (a press beside the guy) never loses.
TEST_F(Level411Test, OnlyTheReleaseBeforeTheFirstSwipeLoses) {
    start();
    pressAt("lvl_411.back", 700, 400);
    moveTo("lvl_411.back", 900, 400);
    releaseAt("lvl_411.back", 900, 400);
    EXPECT_EQ(frameOf("lvl_411"), 1);
    swipe();
    // The first swipe is done, so these short presses cost nothing and do not disturb the count:
    // three more swipes still reach frame 6.
    for (int i = 0; i < 3; ++i) {
        pressAt("lvl_411.z_her", 250, 400);
        releaseAt("lvl_411.z_her", 250, 400);
    }
    EXPECT_EQ(frameOf("lvl_411"), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s411_swip fx"});
    swipe();
    swipe();
    swipe();
    EXPECT_EQ(frameOf("lvl_411"), 6);
    tick(1000);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Level411Test, TheHintShowsTheSwipeForAllFourThenEachTap) {
    start();
    for (int k = 0; k < 4; ++k) {
        showHint();
        EXPECT_EQ(frameOf("lvl_411.hint"), 2) << k;
        swipe();
        EXPECT_EQ(frameOf("lvl_411.hint"), 1) << k;
        EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    }
    showHint();
    EXPECT_EQ(frameOf("lvl_411.hint"), 3);
    tapOn("lvl_411.z_her");
    // The policeman takes taps only from this tick on; without the wait the next hint and tap
    // would come too early.
    tick(100);
    showHint();
    EXPECT_EQ(frameOf("lvl_411.hint"), 4);
    tapOn("lvl_411.z_polic");
    tick(100);
    showHint();
    EXPECT_EQ(frameOf("lvl_411.hint"), 5);
    tapOn("lvl_411.z_vorot");
    EXPECT_EQ(frameOf("lvl_411.hint"), 1);
}

TEST_F(Level411Test, DestroyStopsTheOnceChannelAndLeavesNothing) {
    start();
    tapOn("lvl_411.z_her");  // the loss, on the once channel
    // Empties the list of the sounds made by the loss, so that the check after destroy() sees only
    // what destroy() itself stops.
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
}

}  // namespace
