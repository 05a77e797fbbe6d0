/*
 * Drives a two-stage level made of pinches and taps through a scripted clock and checks the scene
 * frame, the sounds and the reported outcome after each step. A pinch leads from stage one to
 * stage two and from there to a final press that wins, while the third release tap within one
 * stage loses. The tests pair a check one tick before each deadline with one on the deadline
 * itself, so calls to tick() and the order of taps between them must stay exact.
 */
#include "game/levels/level409.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level409Test : public levels_test::LevelFixture {
  protected:
    // May run several times in one test: the old scene is destroyed first, and reports and the
    // clock are reset so that expected ticks count from zero. The trace is taken last, which keeps
    // construction sounds out of the first sounds() check.
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level409>(*layer);
        watch(*scene);
        takeTrace();
    }
    void tapAll() {
        press("lvl_409.z_all");
        release("lvl_409.z_all");
    }
    // Shrinks one axis only; 0.8 on x with y left at 1 is already enough for a pinch.
    void pinch() { zoom("lvl_409.z_all", 0.8, 1); }
    int sceneFrame() { return frameOf("lvl_409"); }

    std::shared_ptr<game::Level409> scene;
};

TEST_F(Level409Test, TwoPinchesAndTheFinalPressWin) {
    start();
    pinch();
    EXPECT_EQ(sceneFrame(), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s409_out fx"});
    tick(19);
    pinch();  // not idle yet
    EXPECT_EQ(sceneFrame(), 4);
    tick(1);
    EXPECT_EQ(sounds(), Sounds{"sound track_game01 music"});
    pinch();
    int second = now;
    EXPECT_EQ(sceneFrame(), 8);
    EXPECT_EQ(sounds(), Sounds{"sound s409_out fx"});
    tapAll();  // input off until cue 1655
    tick(20);
    EXPECT_EQ(sounds(), (Sounds{"stopsound music", "sound s409_fon music"}));
    // 20 + 34 = 54 ticks after the second pinch, so the tap below lands one tick before input
    // opens at 55.
    tick(34);
    tapAll();
    EXPECT_EQ(sceneFrame(), 8);
    tick(1);
    EXPECT_EQ(now, second + 55);
    release("lvl_409.z_all");  // the final tap is a press
    EXPECT_EQ(sceneFrame(), 8);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_409.hint"), 3);
    press("lvl_409.z_all");
    int tap = now;
    EXPECT_EQ(sceneFrame(), 9);
    EXPECT_EQ(frameOf("lvl_409.hint"), 1);
    EXPECT_EQ(sounds(), Sounds{"sound s409_smeh fx"});
    EXPECT_FALSE(node("lvl_409.z_all")->buttonMode);
    tick(104);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{tap + 105});
}

TEST_F(Level409Test, TheThirdReleaseTapOfAStageLoses) {
    // One row per stage; frames and sounds have three entries, gaps only two, because the third
    // tap begins the loss instead of a pause.
    struct Case {
        bool secondStage;
        std::vector<int> frames;  // after each release tap
        Sounds sounds;
        std::vector<int> gaps;  // ticks until idle after each gag
        int lossFrame;          // the frame the loss ends on
        int looseAfter;
    };
    const Case cases[] = {
        {false,
         {2, 2, 2},
         {"sound s409_gas1 fx", "sound s409_gas1 fx", "sound s409_gas1 fx"},
         {15, 15},
         3,
         130},
        {true,
         {5, 6, 7},
         {"sound s409_smeh fx", "sound s409_gas2 fx", "sound s409_sad2 fx"},
         {50, 75},
         7,
         75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondStage ? "second stage" : "first stage");
        start();
        if (c.secondStage) {
            pinch();
            tick(20);
            takeTrace();
        }
        for (int n = 0; n < 3; ++n) {
            tapAll();
            EXPECT_EQ(sceneFrame(), c.frames[n]);
            EXPECT_EQ(sounds(), Sounds{c.sounds[n]});
            if (n < 2) {
                // With a gap of 15, the extra tap comes after 14 ticks and must be silent; the
                // 15th tick then makes the next tap count.
                tick(c.gaps[n] - 1);
                tapAll();  // not idle yet
                EXPECT_TRUE(sounds().empty());
                tick(1);
            }
        }
        int third = now;
        // A pinch after the third tap cannot rescue the stage: the loss still arrives on time.
        pinch();
        if (!c.secondStage) {
            EXPECT_EQ(frameOf("lvl_409.her_gas") > 1, true);
            tick(50);
            EXPECT_EQ(sceneFrame(), 3);
            EXPECT_EQ(sounds(), Sounds{"sound s409_sad1 fx"});
        }
        // Subtracting now allows for ticks already spent: stage one has used 50, leaving 130 - 1 -
        // 50 = 79, while stage two has used none, leaving 74.
        tick(third + c.looseAfter - 1 - now);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{third + c.looseAfter});
        EXPECT_EQ(sceneFrame(), c.lossFrame);
        tick(1000);
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(Level409Test, APinchAfterGagsPassesTheStageAndTheSecondStageCountsAfresh) {
    // If the tap count carried over, then after two gags in stage one the first tap of stage two
    // would be the third and lose. Reaching frame 6 after two more taps shows that it restarts.
    for (int gags : {1, 2}) {
        SCOPED_TRACE(gags);
        start();
        for (int n = 0; n < gags; ++n) {
            tapAll();
            tick(15);
        }
        pinch();
        EXPECT_EQ(sceneFrame(), 4);
        tick(20);
        tapAll();
        tick(50);
        tapAll();
        EXPECT_EQ(sceneFrame(), 6);
        tick(75);
        pinch();
        EXPECT_EQ(sceneFrame(), 8);
        tick(55);
        press("lvl_409.z_all");
        tick(105);
        EXPECT_EQ(ticksOf("Win").size(), 1u);
    }
}

TEST_F(Level409Test, ZoomsThatAreNoPinchAndPressesInTheStagesDoNothing) {
    start();
    // The limit is strict: 0.93 on either axis is no pinch, nor is enlarging, while 0.929 on y
    // alone further down passes.
    for (auto [sx, sy] : {std::pair{0.93, 1.0}, std::pair{1.0, 0.93}, std::pair{1.5, 1.5}})
        zoom("lvl_409.z_all", sx, sy);
    press("lvl_409.z_all");
    EXPECT_EQ(sceneFrame(), 1);
    zoom("lvl_409.z_all", 1, 0.929);
    EXPECT_EQ(sceneFrame(), 4);
    tick(20);
    press("lvl_409.z_all");
    zoom("lvl_409.z_all", 0.93, 0.93);
    EXPECT_EQ(sceneFrame(), 4);
    tick(3000);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
