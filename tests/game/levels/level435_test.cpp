/*
 * Covers a Level435 scene that is won by a tap on the figure, a press held for 100 ticks and one
 * more tap at least 40 ticks later. Releasing early cancels the hold without losing, while a tap
 * on granny loses if the scene is idle and the hold is not yet done. Further tests follow the hint
 * steps, the hidden key and the cleanup. start() gives each case a new scene at tick 0, but
 * PhisicConstants is shared state that outlives a scene, and the key test relies on that.
 */
#include "game/levels/level435.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level435Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level435>(*layer);
        watch(*scene);
        takeTrace();
    }
    void her() { press("lvl_435.z_her"); }
    // Looks at the handlers alone and ignores the hand cursor.
    bool live(const char* zone) const {
        return node(std::string("lvl_435.") + zone)->listenerCount() > 0;
    }

    std::shared_ptr<game::Level435> scene;
};

TEST_F(Level435Test, TapHoldAndTapWin) {
    // Comes before start(), whose takeTrace() drops anything traced here, so the first look at the
    // sounds begins with the tap.
    game::Zvuki::CHANGE_FON_MUSIC(1);
    start();
    her();
    EXPECT_EQ(frameOf("lvl_435"), 2);
    EXPECT_EQ(sounds(), Sounds{"sound s435_hlop fx"});
    tick(3);
    her();  // the hold may start during the pause after the first tap
    tick(99);
    EXPECT_EQ(frameOf("lvl_435"), 2);
    tick(1);
    int held = now;
    EXPECT_EQ(frameOf("lvl_435"), 5);
    EXPECT_EQ(sounds(), Sounds{"sound s435_vdoh fx"});
    EXPECT_FALSE(live("z_baba"));
    EXPECT_FALSE(clip("lvl_435")->hasListener(rt::PointerEvent::UP));
    // The hold is complete by now and the scene clip no longer listens for a release, so letting
    // go changes nothing.
    release("lvl_435.back");
    tick(39);
    her();
    EXPECT_EQ(frameOf("lvl_435"), 5);
    tick(1);
    her();
    int tap = now;
    EXPECT_EQ(tap, held + 40);
    EXPECT_EQ(frameOf("lvl_435"), 6);
    EXPECT_EQ(sounds(), Sounds{"sound s435_blow once"});
    EXPECT_FALSE(live("z_her"));
    // The hold began at 3 and was done at 103. A tap at 142 is refused, the one at 143 is taken,
    // the music stops at 178 and Win comes at 353.
    tick(35);
    EXPECT_EQ(sounds(), Sounds{"stopsound music"});
    tick(95);
    EXPECT_EQ(sounds(), Sounds{"sound s435_blow2 fx"});
    tick(79);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{tap + 210});
    tick(2000);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(frameOf("lvl_435"), 6);
}

TEST_F(Level435Test, ReleasingDuringTheHoldOnlyCancelsIt) {
    start();
    her();
    tick(35);
    her();
    tick(99);
    // Lets go after 99 of the 100 ticks. The 200 ticks that follow show that the cancelled hold
    // does not finish by itself.
    release("lvl_435.back");
    tick(200);
    EXPECT_EQ(frameOf("lvl_435"), 2);
    EXPECT_TRUE(reports.empty());
    her();  // a new hold needs its full 100 ticks
    tick(99);
    EXPECT_EQ(frameOf("lvl_435"), 2);
    tick(1);
    EXPECT_EQ(frameOf("lvl_435"), 5);
}

TEST_F(Level435Test, OnlyAReleaseOverTheSceneCountsNotOneOnTheContainerBeside) {
    start();
    her();
    tick(35);
    her();
    tick(50);
    // Sent to the container itself: events bubble upwards, so the scene clip below it does not
    // hear this release and the hold finishes after 50 + 50 ticks.
    rt::PointerEvent outside(rt::PointerEvent::UP, 10, 10);
    layer->dispatch(outside);
    tick(50);
    EXPECT_EQ(frameOf("lvl_435"), 5);
}

TEST_F(Level435Test, ATapOnGrannyLosesWhileIdleBeforeTheHoldIsDone) {
    struct Case {
        const char* name;
        int step;
        int frame;
    };
    // The tap on granny comes at tick 0, 35 or 85, and Loose 280 ticks later at 280, 315 or 365.
    // The picture is frame 3 before the first tap on the figure and frame 4 after it.
    for (const Case c : {Case{"at the start", 0, 3}, Case{"after the first tap", 1, 4},
                         Case{"after a cancelled hold", 2, 4}}) {
        SCOPED_TRACE(c.name);
        start();
        if (c.step >= 1) {
            her();
            tick(34);
            press("lvl_435.z_baba");  // the pause after the tap: ignored
            tick(1);
        }
        if (c.step == 2) {
            her();
            tick(50);
            press("lvl_435.z_baba");  // during the hold: ignored
            release("lvl_435.back");
        }
        takeTrace();
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        press("lvl_435.z_baba");
        int lost = now;
        EXPECT_EQ(frameOf("lvl_435"), c.frame);
        EXPECT_EQ(sounds(), Sounds{"sound s435_final once"});
        EXPECT_EQ(frameOf("lvl_435.hint"), 1);
        EXPECT_FALSE(live("z_her"));
        her();
        tick(200);
        EXPECT_EQ(sounds(), Sounds{"sound s435_final2 fx"});
        tick(79);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{lost + 280});
        EXPECT_EQ(frameOf("lvl_435"), c.frame);
    }
}

TEST_F(Level435Test, TheHintAtTheStartIsStepOnesThenTheHoldsThenStepOnesAgain) {
    start();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_435.hint"), 3);
    her();
    EXPECT_EQ(frameOf("lvl_435.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_435.hint"), 2);
    // Pressed in the same tick as the first tap: the hold may begin at once, so 100 ticks are
    // enough to complete it.
    her();
    tick(100);
    EXPECT_EQ(frameOf("lvl_435.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_435.hint"), 3);
}

TEST_F(Level435Test, TheHiddenKeyNineIsTakenAlsoDuringAnEnding) {
    start();
    press("lvl_435.z_baba");
    // Granny's tap has already started the loss, yet the key is reported in the same tick and
    // Loose still arrives on time at 280.
    press("lvl_435.z_skov");
    EXPECT_EQ(ticksOf("TakeKey"), Ticks{0});
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[9], 1);
    tick(280);
    EXPECT_EQ(ticksOf("Loose"), Ticks{280});

    // The key stays taken in the shared array, so the new scene starts with the hiding place on
    // frame 101 and without a handler.
    start();
    EXPECT_EQ(frameOf("lvl_435.skov"), 101);
    EXPECT_EQ(node("lvl_435.z_skov")->listenerCount(), 0);
}

TEST_F(Level435Test, DestroyStopsTheOnceChannelAndLeavesNothing) {
    start();
    press("lvl_435.z_baba");
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    // Runs well past the 280 ticks after which the loss would have been reported.
    tick(2000);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
