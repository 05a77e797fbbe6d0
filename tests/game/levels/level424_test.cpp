#include "game/levels/level424.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "swipe_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level424Test : public levels_test::SwipeFixture<game::Level424> {
  protected:
    void swipeRight() {
        pressAt("lvl_424.z_her", 640, 380);
        moveTo("lvl_424.back", 741, 380);
        releaseAt("lvl_424.back", 741, 380);
    }
    // The swipe and the two taps, each once the scene is idle; returns the tick of the second
    // tap, which opens the series' window.
    int toTheSeries() {
        swipeRight();
        tick(190);
        tapOn("lvl_424.z_her");
        tick(100);
        tapOn("lvl_424.z_her");
        takeTrace();
        return now;
    }
};

TEST_F(Level424Test, TheSwipeTwoTapsAndFiveQuickOnesWin) {
    game::Zvuki::CHANGE_FON_MUSIC(420);
    start();
    pressAt("lvl_424.z_her", 640, 380);
    moveTo("lvl_424.back", 740, 200);  // exactly 100 px to the right: not yet
    EXPECT_EQ(frameOf("lvl_424"), 1);
    moveTo("lvl_424.back", 741, 600);
    int swiped = now;
    EXPECT_EQ(frameOf("lvl_424"), 3);
    EXPECT_EQ(sounds(), (Sounds{"stopsound music", "sound s424_bd1 once"}));
    EXPECT_EQ(layer->listenerCount(), 0);
    releaseAt("lvl_424.back", 741, 600);

    tick(185);
    EXPECT_EQ(sounds(), Sounds{"sound s424_bd1a fx"});
    tick(4);
    tapOn("lvl_424.z_her");  // the 189th tick: not yet idle
    EXPECT_EQ(frameOf("lvl_424"), 3);
    tick(1);
    EXPECT_EQ(now, swiped + 190);
    tapOn("lvl_424.z_her");
    EXPECT_EQ(frameOf("lvl_424"), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s424_perelez fx"});
    tick(99);
    tapOn("lvl_424.z_her");
    EXPECT_EQ(frameOf("lvl_424"), 4);
    tick(1);
    tapOn("lvl_424.z_her");
    int opened = now;
    EXPECT_EQ(frameOf("lvl_424"), 5);
    EXPECT_EQ(sounds(), Sounds{"sound s424_bd2 fx"});

    // Five presses within the window, the last at its 79th tick.
    tapOn("lvl_424.z_her");
    tick(1);
    for (int i = 0; i < 3; ++i)
        tapOn("lvl_424.z_her");
    tick(78);
    tapOn("lvl_424.z_her");
    EXPECT_EQ(frameOf("lvl_424"), 5);
    tick(1);
    EXPECT_EQ(now, opened + 80);
    EXPECT_EQ(frameOf("lvl_424"), 7);
    EXPECT_EQ(sounds(), Sounds{"sound s424_fin2 once"});
    EXPECT_FALSE(live("lvl_424.z_her"));
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    tick(200);
    EXPECT_EQ(sounds(), Sounds{"sound s424_fin2a fx"});
    tick(94);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{opened + 80 + 295});
}

// The window is judged when it closes at its 80th tick: four presses lose, five or more win,
// whenever in the window they came; presses at the close count no more.
TEST_F(Level424Test, TheSeriesIsJudgedWhenItsWindowCloses) {
    struct Case {
        int early;  // presses on the tick the window opened
        int late;   // presses at its 79th tick
        bool wins;
    };
    for (const Case c : {Case{4, 0, false}, Case{0, 4, false}, Case{2, 3, true}, Case{9, 0, true},
                         Case{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.early << "+" << c.late);
        start();
        int opened = toTheSeries();
        for (int i = 0; i < c.early; ++i)
            tapOn("lvl_424.z_her");
        tick(79);
        for (int i = 0; i < c.late; ++i)
            tapOn("lvl_424.z_her");
        tick(1);
        EXPECT_EQ(frameOf("lvl_424"), c.wins ? 7 : 6);
        EXPECT_EQ(sounds(), Sounds{c.wins ? "sound s424_fin2 once" : "sound s424_fin1 fx"});
        tapOn("lvl_424.z_her");
        int end = opened + 80 + (c.wins ? 295 : 135);
        tick(end - now - 1);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf(c.wins ? "Win" : "Loose"), Ticks{end});
        tick(500);
        EXPECT_EQ(reports.size(), 1u);
    }
}

// Before the swipe a release of the followed press loses, however far it got.
TEST_F(Level424Test, AReleaseBeforeTheSwipeLoses) {
    for (double dx : {0.0, 100.0, -250.0}) {
        SCOPED_TRACE(dx);
        start();
        pressAt("lvl_424.back", 100, 100);  // a press beside the figure is not followed
        releaseAt("lvl_424.back", 100, 100);
        EXPECT_EQ(frameOf("lvl_424"), 1);
        tick(5);
        pressAt("lvl_424.z_her", 640, 380);
        moveTo("lvl_424.back", 640 + dx, 380);
        releaseAt("lvl_424.back", 640 + dx, 380);
        EXPECT_EQ(frameOf("lvl_424"), 2);
        EXPECT_EQ(sounds(), Sounds{"sound s424_try fx"});
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        EXPECT_FALSE(live("lvl_424.z_her"));
        EXPECT_EQ(layer->listenerCount(), 0);
        tick(99);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{5 + 100});
    }
}

// A player looking at the hint for the two taps sees the quick taps' at once, and the button
// stays blocked; without a hint shown the step simply moves on.
TEST_F(Level424Test, TheQuickTapsHintReplacesAShownOneAtOnce) {
    start();
    swipeRight();
    tick(190);
    showHint();
    EXPECT_EQ(frameOf("lvl_424.hint"), 3);
    tapOn("lvl_424.z_her");
    EXPECT_EQ(frameOf("lvl_424.hint"), 1);  // next step 1: hidden, the button free
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    showHint();
    EXPECT_EQ(frameOf("lvl_424.hint"), 3);
    tick(100);
    tapOn("lvl_424.z_her");
    EXPECT_EQ(frameOf("lvl_424.hint"), 4);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);

    start();
    PhisicConstants::HINTS_BOO = false;
    toTheSeries();
    EXPECT_EQ(frameOf("lvl_424.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    showHint();
    EXPECT_EQ(frameOf("lvl_424.hint"), 4);
}

TEST_F(Level424Test, DestroyStopsTheOnceChannelAndLeavesNothing) {
    start();
    swipeRight();
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    tick(500);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
