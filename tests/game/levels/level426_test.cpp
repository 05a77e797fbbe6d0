/*
 * Walks the level through its chain of a spread, a burst of five pokes, a pinch and two taps on
 * z_her, and through its two losses. A release on z_wc loses before the spread; later a series of
 * pokes that breaks loses once the attempt has three pokes or more. The first loss reports Loose
 * by itself after 125 ticks, the second waits for a press on lvl_426.back. Gestures made before
 * the scene takes them are dropped, so the tests try both sides of those limits.
 */
#include "game/levels/level426.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level426Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level426>(*layer);
        watch(*scene);
        takeTrace();
    }
    // The spread, and the 20 ticks until the pokes are taken.
    void spread() {
        zoom("lvl_426.z_her", 1.3, 1);
        tick(20);
        takeTrace();
    }
    // No wait follows the last poke, so the caller decides what becomes of the series: 19 more
    // ticks keep it open, the 20th breaks it.
    void pokes(int count, int gap) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) tick(gap);
            press("lvl_426.z_her");
        }
    }
    int sceneFrame() { return frameOf("lvl_426"); }
    void showHint() {
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
    }

    std::shared_ptr<game::Level426> scene;
};

TEST_F(Level426Test, SpreadBurstPinchAndTwoTapsWin) {
    start();
    showHint();
    EXPECT_EQ(frameOf("lvl_426.hint"), 2);
    zoom("lvl_426.back", 1.5, 1.5);  // not on the figure
    EXPECT_EQ(sceneFrame(), 1);
    zoom("lvl_426.z_her", 1.3, 1);
    EXPECT_EQ(sceneFrame(), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s426_zoom fx"});
    EXPECT_EQ(frameOf("lvl_426.hint"), 1);
    release("lvl_426.z_wc");  // the decoy is off after the spread
    tick(19);
    press("lvl_426.z_her");
    EXPECT_EQ(sceneFrame(), 3);
    tick(1);
    showHint();
    EXPECT_EQ(frameOf("lvl_426.hint"), 3);
    std::vector<int> frames;
    // Each poke swaps the frame between 9 and 10, and gaps of 19 ticks are the longest that keep
    // the burst whole.
    for (int i = 0; i < 4; ++i) {
        if (i > 0) tick(19);
        press("lvl_426.z_her");
        frames.push_back(sceneFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{9, 10, 9, 10}));
    tick(19);
    press("lvl_426.z_her");
    int burst = now;
    EXPECT_EQ(sceneFrame(), 4);
    EXPECT_EQ(frameOf("lvl_426.hint"), 1);
    takeTrace();
    press("lvl_426.z_her");
    EXPECT_TRUE(sounds().empty());
    // A pinch is taken from the 25th tick after the burst, so the one at 24 leaves frame 4.
    tick(24);
    zoom("lvl_426.z_her", 0.5, 0.5);
    EXPECT_EQ(sceneFrame(), 4);
    tick(1);
    EXPECT_EQ(now, burst + 25);
    zoom("lvl_426.z_her", 1.5, 1.5);  // a spread now does nothing
    EXPECT_EQ(sceneFrame(), 4);
    zoom("lvl_426.z_her", 1, 0.9);
    int pinch = now;
    EXPECT_EQ(sceneFrame(), 5);
    EXPECT_EQ(sounds(), Sounds{"sound s426_zoom fx"});
    tick(19);
    press("lvl_426.z_her");
    EXPECT_EQ(sceneFrame(), 5);
    tick(1);
    press("lvl_426.z_her");  // taken from the 20th tick, the band running on
    EXPECT_EQ(sceneFrame(), 6);
    EXPECT_EQ(sounds(), Sounds{"sound s426_oruj fx"});
    // 20 + 34 = 54 ticks after the pinch, one too few for the final tap.
    tick(34);
    press("lvl_426.z_her");  // the final tap waits for idle
    EXPECT_EQ(sceneFrame(), 6);
    tick(1);
    EXPECT_EQ(now, pinch + 55);
    press("lvl_426.z_her");
    int tap = now;
    EXPECT_EQ(sceneFrame(), 7);
    EXPECT_EQ(sounds(), Sounds{"sound s426_final once"});
    tick(210);
    EXPECT_EQ(sceneFrame(), 8);
    EXPECT_EQ(sounds(), Sounds{"sound s426_smeh fx"});
    // Win falls 210 + 109 + 1 = 320 ticks after the final tap.
    tick(109);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{tap + 320});
}

TEST_F(Level426Test, TheDecoyLosesBeforeTheSpreadWhateverTheCue) {
    // Two moments, to show that the loss does not hang on when the decoy is touched: Loose comes
    // at tick 125 and at tick 262.
    for (int at : {0, 137}) {
        SCOPED_TRACE(at);
        start();
        tick(at);
        press("lvl_426.z_wc");
        // The press alone changes nothing; the release is what loses.
        EXPECT_EQ(sceneFrame(), 1);
        release("lvl_426.z_wc");
        EXPECT_EQ(sceneFrame(), 2);
        EXPECT_EQ(sounds(), Sounds{"sound s426_fontan fx"});
        zoom("lvl_426.z_her", 1.5, 1.5);
        EXPECT_EQ(sceneFrame(), 2);
        tick(124);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{at + 125});
    }
}

TEST_F(Level426Test, OnlyAFactorAboveTheBorderOnEitherAxisSpreads) {
    struct Case {
        double sx, sy;
        bool spread;
    };
    // The border of 1.2 itself does not count. 0.5 by 1.5 does, as one axis above the border is
    // enough even when the other shrinks.
    for (const Case c : {Case{1.2, 1.2, false}, Case{1.2, 1, false}, Case{0.5, 0.5, false},
                         Case{1.21, 1, true}, Case{1, 1.2001, true}, Case{0.5, 1.5, true}}) {
        SCOPED_TRACE(std::to_string(c.sx) + " x " + std::to_string(c.sy));
        start();
        zoom("lvl_426.z_her", c.sx, c.sy);
        EXPECT_EQ(sceneFrame(), c.spread ? 3 : 1);
    }
}

TEST_F(Level426Test, PokesCountOverTheAttemptAndABrokenSeriesWithThreeLosesByTapToLose) {
    struct Case {
        std::vector<int> series;  // pokes of each series, each series left to break
        bool lost;
    };
    // A break looks at the sum over the attempt: {2, 1} breaks without harm at 2 pokes and loses
    // at 3, while {1, 1} gets no further than 2.
    for (const Case& c : {Case{{2}, false}, Case{{3}, true}, Case{{2, 1}, true},
                          Case{{1, 1}, false}, Case{{4}, true}}) {
        // Gives each row its own number: {2, 1} becomes 2 * 10 + 2 = 22 and {1, 1} becomes 21.
        SCOPED_TRACE(c.series.size() * 10 + c.series[0]);
        start();
        spread();
        for (int n : c.series) {
            pokes(n, 5);
            tick(19);
            EXPECT_NE(sceneFrame(), 11);
            tick(1);
        }
        if (!c.lost) {
            EXPECT_NE(sceneFrame(), 11);
            // Five quick pokes at any time still complete the burst.
            pokes(5, 19);
            EXPECT_EQ(sceneFrame(), 4);
            continue;
        }
        int broke = now;
        EXPECT_EQ(sceneFrame(), 11);
        press("lvl_426.z_her");
        EXPECT_EQ(sceneFrame(), 11);
        takeTrace();
        tick(15);
        EXPECT_EQ(sounds(), Sounds{"sound s426_bebebe loop"});
        tick(80);
        EXPECT_EQ(now, broke + 95);
        // Frame 11 does not end by itself: the report has to wait for the press on lvl_426.back.
        tick(1000);
        EXPECT_TRUE(reports.empty());
        press("lvl_426.back");
        EXPECT_EQ(ticksOf("Loose"), Ticks{now});
        press("lvl_426.back");
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(Level426Test, AFifthPokeOnThe20thTickComesTooLate) {
    // Four pokes are enough for a break to lose, so a gap of 20 shows frame 11 before the fifth
    // poke arrives, while at 19 that poke completes the burst.
    for (int gap : {19, 20}) {
        SCOPED_TRACE(gap);
        start();
        spread();
        pokes(4, 19);
        tick(gap);
        press("lvl_426.z_her");
        EXPECT_EQ(sceneFrame(), gap == 19 ? 4 : 11);
    }
}

TEST_F(Level426Test, DestroyStopsBothChannelsAndLeavesNothing) {
    start();
    spread();
    pokes(3, 5);
    // The series breaks at the 20th tick and the loop sound starts 15 ticks later, so at 40 it is
    // running and destroy() has to stop it.
    tick(40);
    takeTrace();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound loop"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    tick(2000);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
