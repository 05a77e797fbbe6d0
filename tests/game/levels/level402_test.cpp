/*
 * Plays Level402, where five items toggle between two frames, fish take release taps, and a pinch
 * with every item on frame 1 leads to the final tap and the win. The frame of lvl_402 tells the
 * state: 1 at the start, 2 to 4 for the last fish tapped, 5 after the pinch, 6 after the final
 * tap. Most inputs lock the level for a number of ticks, so the tests try one tick before a lock
 * ends and again when it does.
 */
#include "game/levels/level402.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

// Each of these clips holds its own it1 to it5, so a toggle has to show in all five.
const char* const HOLDERS[] = {"plaha", "statak.akula", "anim1.akula", "anim2.akula",
                               "anim3.akula"};

class Level402Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level402>(*layer);
        watch(*scene);
        takeTrace();
    }
    // Toggles item i (0 to 4), then waits out its 10-tick lock.
    void toggle(int i) {
        // Items are counted from 0 in the tests and from 1 in the scene, so index 3 is z_it4.
        press("lvl_402.z_it" + std::to_string(i + 1));
        tick(10);
    }
    int item(const char* holder, int i) {
        return frameOf(std::string("lvl_402.") + holder + ".it" + std::to_string(i + 1));
    }
    void showHint() {
        // START_HINT does not raise the flag for the test, so it is raised here first, as for a
        // hint on show.
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
    }
    // Item i has its hint on frame i + 2, the pinch on 7 and the final tap on 8; frame 1 shows
    // none.
    int hintFrame() { return frameOf("lvl_402.hint"); }

    std::shared_ptr<game::Level402> scene;
};

TEST_F(Level402Test, APinchAtStartThenTheFinalTapWin) {
    start();
    showHint();
    EXPECT_EQ(hintFrame(), 7);  // the pinch, preset
    zoom("lvl_402.back", 0.5, 0.5);
    EXPECT_EQ(frameOf("lvl_402"), 5);
    EXPECT_EQ(sounds(), Sounds{"sound s402_zoom fx"});
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    tick(10);
    EXPECT_EQ(sounds(), Sounds{"sound s402_fon music"});
    // z_final comes on 40 ticks after the pinch; items and fish are off.
    tick(29);
    // 10 + 29 = 39 ticks after the pinch, none of these three inputs may have an effect.
    press("lvl_402.z_final");
    press("lvl_402.z_it1");
    release("lvl_402.z_fish1");
    EXPECT_EQ(frameOf("lvl_402"), 5);
    EXPECT_FALSE(node("lvl_402.z_final")->buttonMode);
    tick(1);
    EXPECT_TRUE(node("lvl_402.z_final")->buttonMode);
    showHint();
    EXPECT_EQ(hintFrame(), 8);
    press("lvl_402.z_final");
    int tap = now;
    EXPECT_EQ(frameOf("lvl_402"), 6);
    EXPECT_EQ(hintFrame(), 1);
    // Still on frame 1, which shows that the press on z_it1 after the pinch did not toggle it.
    EXPECT_EQ(item("plaha", 0), 1);
    EXPECT_EQ(sounds(), Sounds{"sound s402_final fx"});
    tick(169);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{tap + 170});
    tick(500);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Level402Test, OnlyAFactorBelowTheBorderOnEitherAxisPinches) {
    struct Case {
        double sx, sy;
        bool pinch;
    };
    // The border itself, 0.93, does not pinch but 0.929 does. One axis is enough, even when the
    // other grows, as in 1.5 by 0.5.
    for (const Case c :
         {Case{0.93, 1, false}, Case{1, 0.93, false}, Case{0.93, 0.93, false},
          Case{1.5, 1.5, false}, Case{0.929, 1, true}, Case{1, 0.92, true}, Case{1.5, 0.5, true}}) {
        SCOPED_TRACE(std::to_string(c.sx) + " x " + std::to_string(c.sy));
        start();
        // Sent over an item's zone and not the background, since the gesture counts there too.
        zoom("lvl_402.z_it1", c.sx, c.sy);
        EXPECT_EQ(frameOf("lvl_402"), c.pinch ? 5 : 1);
    }
}

TEST_F(Level402Test, AnItemOnItsSecondFrameBlocksThePinchUntilToggledBack) {
    start();
    press("lvl_402.z_it3");
    for (const char* holder : HOLDERS) {
        EXPECT_EQ(item(holder, 2), 2) << holder;
        EXPECT_EQ(item(holder, 1), 1) << holder;
    }
    EXPECT_EQ(sounds(), Sounds{"sound s402_click fx"});
    tick(9);
    press("lvl_402.z_it3");  // still locked
    EXPECT_EQ(item("plaha", 2), 2);
    tick(1);
    // The toggle's 10 ticks are over, so it is the item on frame 2 alone that refuses this pinch.
    zoom("lvl_402.back", 0.5, 0.5);
    EXPECT_EQ(frameOf("lvl_402"), 1);
    press("lvl_402.z_it3");
    for (const char* holder : HOLDERS)
        EXPECT_EQ(item(holder, 2), 1) << holder;
    // The pinch waits for the lock of the toggle, then works.
    zoom("lvl_402.back", 0.5, 0.5);
    // Now the items are all back, but the second toggle's lock still holds the pinch off.
    EXPECT_EQ(frameOf("lvl_402"), 1);
    tick(10);
    zoom("lvl_402.back", 0.5, 0.5);
    EXPECT_EQ(frameOf("lvl_402"), 5);
}

TEST_F(Level402Test, AllFiveOnTheSecondFrameEarnTheAchievementAtEveryZoomWhileTheyStaySo) {
    start();
    for (int i = 0; i < 4; ++i)
        toggle(i);
    EXPECT_TRUE(reports.empty());
    // Pressed directly and not through toggle(), whose 10 ticks would move now past the moment of
    // the report.
    press("lvl_402.z_it5");
    EXPECT_EQ(ticksOf("AchInLevel"), Ticks{now});
    tick(10);
    zoom("lvl_402.back", 0.5, 0.5);  // no pinch, but the test runs
    // Zooming out runs the test as well: one report from the last toggle and one from each zoom
    // make three.
    zoom("lvl_402.back", 1.5, 1.5);
    EXPECT_EQ(ticksOf("AchInLevel").size(), 3u);
    EXPECT_EQ(frameOf("lvl_402"), 1);
    // With item 2 back on frame 1 the five are no longer complete, so the next zoom adds no
    // report.
    toggle(2);
    zoom("lvl_402.back", 0.5, 0.5);
    EXPECT_EQ(ticksOf("AchInLevel").size(), 3u);
    EXPECT_TRUE(ticksOf("Win").empty());
}

TEST_F(Level402Test, TheHintFollowsTheItemsButAShownHintOfAnotherItemStays) {
    start();
    toggle(3);
    showHint();
    EXPECT_EQ(hintFrame(), 5);  // item index 3
    // Item 1 is lower than item 3, yet the hint on show stays with item 3 until that item is
    // toggled back.
    toggle(1);
    EXPECT_EQ(hintFrame(), 5);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    scene->START_HINT();  // the step is still item 3's
    EXPECT_EQ(hintFrame(), 5);
    toggle(3);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    showHint();
    EXPECT_EQ(hintFrame(), 3);  // item index 1, the lowest still on frame 2
    toggle(1);
    EXPECT_EQ(hintFrame(), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    showHint();
    EXPECT_EQ(hintFrame(), 7);
}

TEST_F(Level402Test, TheThirdFishOfTheAttemptLosesWhicheverItIs) {
    for (const std::vector<int>& fishes :
         {std::vector<int>{0, 1, 2}, std::vector<int>{2, 2, 2}, std::vector<int>{1, 0, 1}}) {
        // The three fish as digits: {1, 0, 1} is traced as 101 and {0, 1, 2} as 12.
        SCOPED_TRACE(fishes[0] * 100 + fishes[1] * 10 + fishes[2]);
        start();
        for (int n = 0; n < 3; ++n) {
            int fish = fishes[n];
            std::string zone = "lvl_402.z_fish" + std::to_string(fish + 1);
            press(zone);  // a press is not a release tap
            // Still the frame from before the press: 1 for the first fish, otherwise the previous
            // fish's index + 2.
            EXPECT_EQ(frameOf("lvl_402"), n == 0 ? 1 : fishes[n - 1] + 2);
            release(zone);
            EXPECT_EQ(frameOf("lvl_402"), fish + 2);
            EXPECT_TRUE(clip("lvl_402.anim" + std::to_string(fish + 1))->isPlaying());
            EXPECT_EQ(sounds(), Sounds{"sound s402_fish" + std::to_string(fish + 1) + " fx"});
            // The third fish is not followed by a wait, because the loss is timed from its
            // release.
            if (n < 2) {
                tick(69);
                release(zone);  // locked until the 70th tick
                EXPECT_TRUE(sounds().empty());
                tick(1);
            }
        }
        int third = now;
        EXPECT_FALSE(node("lvl_402.z_it1")->buttonMode);
        // All items are on frame 1, so this would pinch if the loss had not switched the input
        // off.
        zoom("lvl_402.back", 0.5, 0.5);
        EXPECT_EQ(frameOf("lvl_402"), fishes[2] + 2);
        tick(119);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{third + 120});
    }
}

TEST_F(Level402Test, TwoFishThenThePinchStillWin) {
    start();
    release("lvl_402.z_fish1");
    tick(70);
    release("lvl_402.z_fish3");
    tick(70);
    // z_fish3 has index 2, hence frame 4.
    EXPECT_EQ(frameOf("lvl_402"), 4);  // the last fish's frame stays until the pinch
    zoom("lvl_402.back", 1, 0.5);
    EXPECT_EQ(frameOf("lvl_402"), 5);
    tick(40);
    press("lvl_402.z_final");
    tick(170);
    // Two fish do not count against the win; it comes 170 ticks after the final tap, as without
    // them.
    EXPECT_EQ(ticksOf("Win"), Ticks{now});
}

TEST_F(Level402Test, TheKeyIsTakenOnceAndShowsTakenInTheNextAttempt) {
    start();
    press("lvl_402.z_skov");
    EXPECT_EQ(ticksOf("TakeKey"), Ticks{0});
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[0], 1);
    press("lvl_402.z_skov");
    EXPECT_EQ(ticksOf("TakeKey").size(), 1u);
    // KEYS_ARRAY keeps the key across attempts while start() empties the reports, so an empty list
    // at the end means no second TakeKey.
    start();
    EXPECT_EQ(frameOf("lvl_402.skov"), 101);
    press("lvl_402.z_skov");
    EXPECT_TRUE(reports.empty());
}

TEST_F(Level402Test, DestroyLeavesNothingAndSendsNothingMore) {
    start();
    zoom("lvl_402.back", 0.5, 0.5);
    // Destroyed right after the pinch, with the music due in 10 ticks and z_final in 40.
    scene->destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    tick(2000);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
