/*
 * Walks a scene through alternating spread gestures and taps, and checks the frame, sound and
 * report after each. Every spread or tap is followed by a wait in which taps are ignored, so the
 * tests tap one tick early and again on time. A press on z_her loses at any step before the last
 * wait, whereas in that wait a press on z_all wins at once.
 */
#include "game/levels/level417.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level417Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level417>(*layer);
        watch(*scene);
        takeTrace();
    }
    // 1.3 is clearly over the limit: 1.2 by 1.2 is refused and 1.2 by 1.21 is accepted.
    void spread() { zoom("lvl_417.z_all", 1.3, 1.3); }
    void tapAll() {
        press("lvl_417.z_all");
        release("lvl_417.z_all");
    }
    // Up to step 2: the first spread, its tap, and the 40 ticks after.
    void toStep2() {
        spread();
        tick(30);
        tapAll();
        tick(40);
        takeTrace();
    }
    int sceneFrame() { return frameOf("lvl_417"); }

    std::shared_ptr<game::Level417> scene;
};

TEST_F(Level417Test, TwoSpreadsEachWithItsTapAndTheLastPressWin) {
    start();
    EXPECT_FALSE(node("lvl_417.z_all")->buttonMode);
    tapAll();  // step 0 takes only the spread
    EXPECT_EQ(sceneFrame(), 1);
    spread();
    EXPECT_EQ(sceneFrame(), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s417_zoom fx"});
    tick(10);
    EXPECT_EQ(sounds(), Sounds{"sound s417_fon music"});
    // 10 + 19 = 29 ticks since the spread, so this tap is ignored; the one at the 30th is taken.
    tick(19);
    tapAll();
    EXPECT_EQ(sceneFrame(), 3);
    tick(1);
    tapAll();
    EXPECT_EQ(sceneFrame(), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s417_grill fx"});
    tick(40);
    // Step 2: a press held through the spread.
    press("lvl_417.z_all");
    // The step is passed while the press is still down, so the release that follows no longer
    // loses.
    spread();
    EXPECT_EQ(sceneFrame(), 5);
    EXPECT_EQ(sounds(), Sounds{"sound s417_zoom2 fx"});
    release("lvl_417.z_all");
    tick(20);
    EXPECT_EQ(sounds(), (Sounds{"stopsound music", "sound s417_fon2 music"}));
    // 20 + 19 = 39 ticks, one short of the 40 this wait takes.
    tick(19);
    tapAll();
    EXPECT_EQ(sceneFrame(), 5);
    tick(1);
    tapAll();
    EXPECT_EQ(sceneFrame(), 6);
    EXPECT_EQ(sounds(), Sounds{"sound s417_oret loop"});
    // The tap at the 99th tick must not win; the empty reports further down prove it.
    tick(99);
    tapAll();
    tick(1);
    // The last wait: the figure takes nothing; the press on the scene sends "Win".
    tick(500);
    press("lvl_417.z_her");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(sceneFrame(), 6);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_417.hint"), 3);
    press("lvl_417.z_all");
    EXPECT_EQ(ticksOf("Win"), Ticks{now});
    EXPECT_EQ(frameOf("lvl_417.hint"), 1);
    press("lvl_417.z_all");
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Level417Test, TheFigureLosesInEveryStepBeforeTheLastWait) {
    // Each round plays just far enough to stand in the given step. Step 3 has no wait after its
    // spread, so the figure is shown to lose even during that pause.
    for (int step = 0; step <= 3; ++step) {
        SCOPED_TRACE(step);
        start();
        if (step >= 1) spread();
        if (step >= 1) tick(30);
        if (step >= 2) {
            tapAll();
            tick(40);
        }
        if (step >= 3) spread();
        takeTrace();
        press("lvl_417.z_her");
        int lost = now;
        EXPECT_EQ(sceneFrame(), 2);
        EXPECT_EQ(sounds(), Sounds{"sound s417_slun fx"});
        tapAll();
        spread();
        EXPECT_EQ(sceneFrame(), 2);
        tick(144);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{lost + 145});
    }
}

TEST_F(Level417Test, LettingGoOfAPressInTheSecondSpreadsStepLoses35TicksLater) {
    start();
    toStep2();
    press("lvl_417.z_all");
    release("lvl_417.back");
    int let = now;
    EXPECT_EQ(sceneFrame(), 4);
    // A spread made after letting go does not rescue the attempt: the frame stays 4 and the loss
    // still comes.
    spread();
    EXPECT_EQ(sceneFrame(), 4);
    tick(34);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Loose"), Ticks{let + 35});
    EXPECT_EQ(sceneFrame(), 4);
}

TEST_F(Level417Test, TheSecondSpreadWithoutAnyPressStillPasses) {
    start();
    toStep2();
    release("lvl_417.back");  // a release without a press
    zoom("lvl_417.z_all", 1.2, 1.2);
    EXPECT_EQ(sceneFrame(), 4);
    zoom("lvl_417.z_all", 1.2, 1.21);
    EXPECT_EQ(sceneFrame(), 5);
    tick(1000);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Level417Test, DestroyStopsTheLoop) {
    start();
    toStep2();
    spread();
    tick(40);
    tapAll();
    // Drops the sounds so far, the start of the loop among them, so that only the stop sent by
    // destroy() is compared.
    takeTrace();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound loop"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
}

}  // namespace
