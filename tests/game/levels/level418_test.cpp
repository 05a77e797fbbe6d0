#include "game/levels/level418.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "swipe_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level418Test : public levels_test::SwipeFixture<game::Level418> {
  protected:
    // Grandpa woken and the scene idle again.
    void wake() {
        tapOn("lvl_418.z_ded");
        tick(45);
        takeTrace();
    }
    void swipeBy(double dx) {
        pressAt("lvl_418.z_all", 700, 400);
        moveTo("lvl_418.back", 700 + dx, 420);
        releaseAt("lvl_418.back", 700 + dx, 420);
    }
    // A plain tap: a press on the scene released without the swipe.
    void plainTap() {
        pressAt("lvl_418.z_all", 700, 400);
        moveTo("lvl_418.back", 790, 300);
        releaseAt("lvl_418.back", 790, 300);
    }
    // Up to step 4, the achievement sent and the scene idle; returns the tick of the third tap.
    int toTheLastTap() {
        wake();
        swipeBy(101);
        tick(15);
        swipeBy(-101);
        tick(30);
        tapOn("lvl_418.z_all");
        int third = now;
        tick(75);
        takeTrace();
        return third;
    }
};

TEST_F(Level418Test, GrandpaTwoSwipesAndTwoTapsWinWithTheAchievementOnTheWay) {
    start();
    EXPECT_TRUE(node("lvl_418.z_ded")->buttonMode);
    EXPECT_FALSE(node("lvl_418.z_all")->buttonMode);
    tapOn("lvl_418.z_all");  // step 0: the scene takes the press and does nothing
    EXPECT_EQ(frameOf("lvl_418"), 1);
    tapOn("lvl_418.z_ded");
    int woken = now;
    EXPECT_EQ(frameOf("lvl_418"), 2);
    EXPECT_EQ(sounds(), Sounds{"sound s418_dedspit fx"});
    EXPECT_FALSE(node("lvl_418.z_ded")->buttonMode);
    EXPECT_TRUE(live("lvl_418.z_ded"));  // its handler stays
    EXPECT_TRUE(node("lvl_418.z_all")->buttonMode);

    // Idle at the 45th tick: a swipe before it is not followed.
    tick(44);
    swipeBy(200);
    EXPECT_EQ(frameOf("lvl_418"), 2);
    tick(1);
    EXPECT_EQ(sounds(), Sounds{"sound s418_hrap2 fx"});
    EXPECT_EQ(now, woken + 45);

    pressAt("lvl_418.z_all", 700, 400);
    moveTo("lvl_418.back", 800, 380);  // exactly 100 px: not yet
    EXPECT_EQ(frameOf("lvl_418"), 2);
    moveTo("lvl_418.back", 801, 380);
    EXPECT_EQ(frameOf("lvl_418"), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s418_swipe1 fx"});
    releaseAt("lvl_418.back", 801, 380);
    EXPECT_TRUE(sounds().empty());  // the swipe's own release is no plain tap

    tick(14);
    swipeBy(-200);
    EXPECT_EQ(frameOf("lvl_418"), 4);
    tick(1);
    pressAt("lvl_418.z_all", 700, 400);
    moveTo("lvl_418.back", 600, 400);  // exactly 100 px
    EXPECT_EQ(frameOf("lvl_418"), 4);
    moveTo("lvl_418.back", 599, 400);
    EXPECT_EQ(frameOf("lvl_418"), 5);
    EXPECT_EQ(sounds(), Sounds{"sound s418_swipe2 fx"});
    EXPECT_EQ(layer->listenerCount(), 0);  // the release and move handlers are off for good

    tick(29);
    tapOn("lvl_418.z_all");
    EXPECT_EQ(frameOf("lvl_418"), 5);
    tick(1);
    tapOn("lvl_418.z_ded");  // step 3: grandpa does nothing
    EXPECT_EQ(frameOf("lvl_418"), 5);
    tapOn("lvl_418.z_all");
    int third = now;
    EXPECT_EQ(frameOf("lvl_418"), 6);
    EXPECT_EQ(sounds(), Sounds{"sound s418_oret fx"});
    EXPECT_TRUE(node("lvl_418.z_ded")->buttonMode);
    tick(69);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("AchInLevel"), Ticks{third + 70});
    tick(4);
    tapOn("lvl_418.z_all");  // the 74th tick: not yet idle
    EXPECT_EQ(frameOf("lvl_418"), 6);
    tick(1);
    tapOn("lvl_418.z_all");
    int won = now;
    EXPECT_EQ(frameOf("lvl_418"), 7);
    EXPECT_EQ(sounds(), Sounds{"sound s418_smeh fx"});
    EXPECT_FALSE(live("lvl_418.z_all"));
    EXPECT_FALSE(live("lvl_418.z_ded"));
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    tick(119);
    EXPECT_EQ(ticksOf("Win"), Ticks{});
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{won + 120});
    tick(1000);
    EXPECT_EQ(reports.size(), 2u);
}

// In the last step grandpa and the scene both win; the achievement comes whether or not the
// player ever makes that tap.
TEST_F(Level418Test, TheLastTapOnGrandpaOrTheSceneWins) {
    for (const char* zone : {"lvl_418.z_ded", "lvl_418.z_all"}) {
        SCOPED_TRACE(zone);
        start();
        int third = toTheLastTap();
        EXPECT_EQ(ticksOf("AchInLevel"), Ticks{third + 70});
        tick(500);
        EXPECT_EQ(reports.size(), 1u);
        tapOn(zone);
        EXPECT_EQ(frameOf("lvl_418"), 7);
        tick(120);
        EXPECT_EQ(ticksOf("Win"), Ticks{now});
        EXPECT_EQ(ticksOf("AchInLevel").size(), 1u);
    }
}

// The first plain tap costs a 70-tick pause, during which a press and its release count for
// nothing; the second of the attempt loses, 100 ticks later, on frame 3.
TEST_F(Level418Test, TheSecondPlainTapInTheSwipeRightStepLoses) {
    start();
    wake();
    plainTap();
    int first = now;
    EXPECT_EQ(frameOf("lvl_418"), 3);
    EXPECT_TRUE(clip("lvl_418.oret")->isPlaying());
    EXPECT_EQ(sounds(), Sounds{"sound s418_monoret fx"});
    tick(69);
    plainTap();
    EXPECT_TRUE(sounds().empty());
    // A press made in the pause and let go after it is no plain tap either.
    pressAt("lvl_418.z_all", 700, 400);
    tick(1);
    EXPECT_EQ(now, first + 70);
    releaseAt("lvl_418.back", 700, 400);
    EXPECT_TRUE(sounds().empty());
    plainTap();
    int second = now;
    EXPECT_EQ(frameOf("lvl_418"), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s418_monoret fx"});
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(layer->listenerCount(), 0);
    EXPECT_FALSE(live("lvl_418.z_all"));
    EXPECT_FALSE(live("lvl_418.z_ded"));
    tick(99);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Loose"), Ticks{second + 100});
    EXPECT_EQ(frameOf("lvl_418"), 3);
}

// After one plain tap the swipes still lead on; in the swipe-left step a release only ends the
// followed press, however far it went the wrong way.
TEST_F(Level418Test, OnePlainTapIsForgivenAndTheSwipeLeftStepHasNoPlainTap) {
    start();
    wake();
    plainTap();
    tick(70);
    swipeBy(150);
    EXPECT_EQ(frameOf("lvl_418"), 4);
    tick(15);
    sounds();
    for (double dx : {0.0, 300.0, -100.0}) {
        swipeBy(dx);
        EXPECT_EQ(frameOf("lvl_418"), 4);
        EXPECT_TRUE(sounds().empty());
    }
    swipeBy(-101);
    EXPECT_EQ(frameOf("lvl_418"), 5);
    tick(30);
    tapOn("lvl_418.z_all");
    tick(75);
    tapOn("lvl_418.z_ded");
    tick(120);
    EXPECT_EQ(ticksOf("Win").size(), 1u);
    EXPECT_TRUE(ticksOf("Loose").empty());
}

TEST_F(Level418Test, TheHintStepsAndTheHintEnding) {
    start();
    showHint();
    EXPECT_EQ(frameOf("lvl_418.hint"), 2);
    wake();
    EXPECT_EQ(frameOf("lvl_418.hint"), 1);
    showHint();
    EXPECT_EQ(frameOf("lvl_418.hint"), 3);
    swipeBy(101);
    tick(15);
    showHint();
    EXPECT_EQ(frameOf("lvl_418.hint"), 4);
    swipeBy(-101);
    tick(30);
    showHint();
    EXPECT_EQ(frameOf("lvl_418.hint"), 5);
    tapOn("lvl_418.z_all");  // steps 3 and 4 share the hint
    EXPECT_EQ(frameOf("lvl_418.hint"), 1);
    showHint();
    EXPECT_EQ(frameOf("lvl_418.hint"), 5);
    tick(75);
    tapOn("lvl_418.z_all");
    EXPECT_EQ(frameOf("lvl_418.hint"), 1);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
}

TEST_F(Level418Test, DestroyLeavesNothing) {
    start();
    wake();
    pressAt("lvl_418.z_all", 700, 400);
    scene->destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    tick(500);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
