/*
 * Takes the level through a spread and four taps on z_her to an ending that waits for a press on
 * lvl_425.back, and also through the loss before the spread. AchInLevel is reported at the fourth
 * tap and Win at the closing press, so a scene destroyed in between has still reported the first.
 * The main test tries each tap one tick early too, which pins down when the scene is idle again.
 */
#include "game/levels/level425.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level425Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level425>(*layer);
        watch(*scene);
        takeTrace();
    }
    int sceneFrame() { return frameOf("lvl_425"); }

    std::shared_ptr<game::Level425> scene;
};

TEST_F(Level425Test, TheSpreadFourTapsAndTapToFinishWin) {
    start();
    press("lvl_425.z_her");  // step 0 takes no press
    // 1.2 on both axes is not yet a spread; 1.21 on one axis is.
    zoom("lvl_425.z_her", 1.2, 1.2);
    EXPECT_EQ(sceneFrame(), 1);
    zoom("lvl_425.z_her", 1.21, 1);
    EXPECT_EQ(sceneFrame(), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s425_zoom fx"});
    release("lvl_425.z_her");  // the spread's own release does nothing
    EXPECT_EQ(sceneFrame(), 3);
    EXPECT_TRUE(node("lvl_425.z_her")->buttonMode);
    // wait counts from the step before: with the spread at tick 0 the taps fall at 20, 110 and
    // 170, and the fourth at 270. The scene shows frame 4 for all three rows, so herFrom, the
    // frame of lvl_425.her right after the press, tells them apart.
    struct Tap {
        int wait;  // ticks until idle
        int frame;
        int herFrom;
        const char* sound;
    };
    const Tap taps[] = {{20, 4, 2, "sound s425_fig1 fx"},
                        {90, 4, 90, "sound s425_fig2 fx"},
                        {60, 4, 147, "sound s425_fig3 fx"}};
    for (const Tap& t : taps) {
        tick(t.wait - 1);
        press("lvl_425.z_her");
        EXPECT_TRUE(sounds().empty()) << t.sound;
        tick(1);
        press("lvl_425.z_her");
        EXPECT_EQ(sceneFrame(), t.frame);
        EXPECT_EQ(frameOf("lvl_425.her"), t.herFrom);
        EXPECT_TRUE(clip("lvl_425.her")->isPlaying());
        EXPECT_EQ(sounds(), Sounds{t.sound});
    }
    tick(99);
    press("lvl_425.z_her");
    EXPECT_TRUE(reports.empty());
    tick(1);
    press("lvl_425.z_her");
    int fourth = now;
    EXPECT_EQ(ticksOf("AchInLevel"), Ticks{fourth});
    EXPECT_EQ(sceneFrame(), 5);
    EXPECT_EQ(sounds(), Sounds{"sound s425_final music"});
    tick(60);
    EXPECT_EQ(sounds(), Sounds{"sound s425_salut fx"});
    tick(39);
    // 60 + 39 = 99 ticks after the fourth tap, one too few for the ending to take a press.
    press("lvl_425.back");
    EXPECT_TRUE(ticksOf("Win").empty());
    tick(1);
    // Win does not come by itself, however long the ending is left.
    tick(300);
    press("lvl_425.back");
    EXPECT_EQ(ticksOf("Win"), Ticks{now});
    press("lvl_425.back");
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(Level425Test, AReleaseOnTheFigureBeforeTheSpreadLoses) {
    start();
    tick(80);
    release("lvl_425.z_her");
    EXPECT_EQ(sceneFrame(), 2);
    EXPECT_EQ(sounds(), Sounds{"sound s425_upal fx"});
    zoom("lvl_425.z_her", 1.5, 1.5);
    EXPECT_EQ(sceneFrame(), 2);
    tick(114);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Loose"), Ticks{80 + 115});
}

TEST_F(Level425Test, LeavingAfterTheFourthTapKeepsTheAchievement) {
    start();
    zoom("lvl_425.z_her", 1, 1.5);
    // These are the idle waits of the test above; a shorter one would lose its tap, and AchInLevel
    // would not come.
    for (int wait : {20, 90, 60, 100}) {
        tick(wait);
        press("lvl_425.z_her");
    }
    EXPECT_EQ(ticksOf("AchInLevel").size(), 1u);
    scene->destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    tick(500);
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
