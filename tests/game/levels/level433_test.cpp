/*
 * Plays a Level433 scene from waking the cook to the win or the loss, and checks pictures, sounds,
 * hint steps and reports tick by tick. The winning path is one tap, a wait of 70 ticks, five quick
 * taps, a wait of 100 ticks and one last tap. cook() sends the taps and moves the clock between
 * them, and wake() covers the first tap and its wait for the tests that begin at the burst. Each
 * test needs start() first, since it builds the scene and sets the clock to 0.
 */
#include "game/levels/level433.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;

class Level433Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level433>(*layer);
        watch(*scene);
        takeTrace();
    }
    void until(int tick) { this->tick(tick - now); }
    // The gap is run between taps and not after the last, so `now` is then the tick of the last
    // tap: cook(3, 19) from tick 70 taps at 70, 89 and 108.
    void cook(int count = 1, int gap = 1) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) tick(gap);
            press("lvl_433.z_povar");
        }
    }
    // The cook woken and ready for the burst; answers the tick of the first tap.
    int wake() {
        cook();
        int woke = now;
        tick(70);
        return woke;
    }

    std::shared_ptr<game::Level433> scene;
};

TEST_F(Level433Test, WakeBurstWaitAndOneMoreTapWin) {
    start();
    EXPECT_FALSE(node("lvl_433.z_her")->buttonMode);
    tick(5);
    cook();
    int woke = now;
    EXPECT_EQ(frameOf("lvl_433"), 2);
    EXPECT_EQ(sounds(), Sounds{"sound s433_appear fx"});
    // Five quick taps would finish a burst if they counted here. They take 4 ticks, which until()
    // below allows for because it works from the absolute tick.
    cook(5);  // step 1: ignored
    until(woke + 55);
    EXPECT_EQ(sounds(), Sounds{"sound hint1 fx"});
    until(woke + 69);
    EXPECT_FALSE(node("lvl_433.z_her")->buttonMode);
    tick(1);
    EXPECT_TRUE(node("lvl_433.z_her")->buttonMode);
    EXPECT_EQ(frameOf("lvl_433"), 2);

    // Gaps of 19 are the longest that keep a burst alive. The taps fall at 75, 94, 113 and 132,
    // and the fifth at 151 completes it.
    cook(4, 19);
    EXPECT_EQ(frameOf("lvl_433"), 2);
    tick(19);
    cook();
    int busy = now;
    EXPECT_EQ(frameOf("lvl_433"), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s433_zqv loop"});
    EXPECT_FALSE(node("lvl_433.z_her")->buttonMode);
    press("lvl_433.z_her");  // off now

    until(busy + 99);
    // This tap comes at tick 250, 99 ticks after the burst; the one at 251 is taken and Win
    // follows at 351.
    cook();  // too early: ignored
    EXPECT_EQ(frameOf("lvl_433"), 4);
    tick(1);
    cook();
    int last = now;
    EXPECT_EQ(frameOf("lvl_433"), 5);
    EXPECT_EQ(sounds(), (Sounds{"stopsound loop", "sound s433_smeh fx"}));
    EXPECT_EQ(node("lvl_433.z_povar")->listenerCount(), 0);
    until(last + 99);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), std::vector<int>{last + 100});
    // A long run after the ending shows that Win is reported once and that no other report
    // follows.
    tick(1000);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Level433Test, TheFigureLosesOnlyWhileIdleAndThenNothingIsTaken) {
    struct Case {
        const char* name;
        int tapsBefore;  // quick taps on the cook just before the press on the figure
        bool loses;
    };
    for (const Case c : {Case{"idle", 0, true}, Case{"inside a burst", 2, false},
                         Case{"a burst broken", -1, true}}) {
        start();
        wake();
        if (c.tapsBefore > 0) cook(c.tapsBefore);
        // A negative count stands for a burst left to run out: three taps, then 20 ticks without
        // one, which makes the scene idle again and the figure able to lose.
        if (c.tapsBefore < 0) {
            cook(3);
            tick(20);
        }
        // Drops the sounds of waking and tapping, so the comparison below holds only what the
        // press on the figure plays.
        sounds();
        press("lvl_433.z_her");
        int pressed = now;
        EXPECT_EQ(frameOf("lvl_433") == 3, c.loses) << c.name;
        if (!c.loses) continue;
        EXPECT_EQ(sounds(), Sounds{"sound s433_lose fx"}) << c.name;
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        cook(5);
        press("lvl_433.z_her");
        until(pressed + 119);
        EXPECT_EQ(frameOf("lvl_433"), 3);
        EXPECT_TRUE(reports.empty()) << c.name;
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), std::vector<int>{pressed + 120}) << c.name;
    }
}

TEST_F(Level433Test, ABrokenBurstOnlyStartsTheCountAgain) {
    start();
    wake();
    // Four taps, a break and four more must not add up to eight: the count restarts at the break,
    // so the picture changes only with the fifth tap of the second burst.
    cook(4);
    tick(20);
    cook(4);
    EXPECT_EQ(frameOf("lvl_433"), 2);
    tick(1);
    cook();
    EXPECT_EQ(frameOf("lvl_433"), 4);
}

TEST_F(Level433Test, HintStepsFollowTheCook) {
    start();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_433.hint"), 2);
    cook();  // next step 1: the shown hint is hidden and the button is free again
    EXPECT_EQ(frameOf("lvl_433.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_433.hint"), 3);
    tick(70);
    cook(5);  // next step 0
    EXPECT_EQ(frameOf("lvl_433.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_433.hint"), 2);
    // The last tap is taken 100 ticks after the burst. It hides the hint but leaves the flag up,
    // where the earlier step changes cleared it.
    tick(100);
    cook();  // the win: hint ending
    EXPECT_EQ(frameOf("lvl_433.hint"), 1);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
}

TEST_F(Level433Test, DestroyDuringTheBusyLoopStopsIt) {
    start();
    wake();
    cook(5);
    // Holds the zone past destroy(), which empties the layer; a lookup by path afterwards would
    // have nothing to find.
    std::shared_ptr<rt::DisplayObject> povar = node("lvl_433.z_povar")->shared();
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound loop"});
    EXPECT_EQ(povar->listenerCount(), 0);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(context().frames().size(), 0);
}

}  // namespace
