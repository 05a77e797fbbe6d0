/*
 * Tests a level where the first tap opens a chance of 100 ticks for a swipe up, and the verdict
 * falls only when that time is over. A swipe in time leads through a timed finish to a win that
 * waits for one more press; otherwise a loss follows by itself, with a caption chosen by language.
 * Expected ticks count from the first tap, made at tick 0 after start() resets the clock.
 */
#include "game/levels/level414.h"

#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

constexpr double X = 640, Y = 500;

class Level414Test : public levels_test::DragFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        game::Zvuki::STOP_MUSIC();  // the track of an earlier round would play on
        scene = std::make_shared<game::Level414>(*layer);
        watch(*scene);
        takeTrace();
    }
    int frame() const { return frameOf("lvl_414"); }
    // A positive dy moves up, as y grows downward, and a negative one moves down. The fixed 200 px
    // to the left show that sideways drift does not matter.
    void swipeUp(double dy) {
        pressAt("lvl_414.z_all", X, Y);
        moveTo("lvl_414.back", X - 200, Y - dy);
        releaseAt("lvl_414.back", X - 200, Y - dy);
    }

    std::shared_ptr<game::Level414> scene;
};

// The verdict falls 100 ticks after the first tap, whenever the swipe came.
TEST_F(Level414Test, ASwipeUpWithinTheChanceWinsAtTheEndOfIt) {
    // An early, a middle and the last possible tick for the swipe, all of which must give the same
    // verdict tick.
    for (int after : {1, 50, 99}) {
        SCOPED_TRACE(after);
        start();
        pressAt("lvl_414.z_all", X, Y);
        EXPECT_EQ(frame(), 2);
        EXPECT_EQ(sounds(), Sounds{"sound s414_ride fx"});
        releaseAt("lvl_414.z_all", X, Y);
        tick(after);
        swipeUp(101);
        // The swipe is only noted: listeners go at once, but the frame waits for the verdict.
        EXPECT_EQ(frame(), 2);
        EXPECT_EQ(layer->listenerCount(), 0);
        EXPECT_EQ(node("lvl_414.z_all")->listenerCount(), 0);
        // Fills up to tick 99 whatever came before: after a swipe at 50 it is 49 more, and the
        // next single tick brings the verdict at 100.
        tick(100 - after - 1);
        EXPECT_EQ(frame(), 2);
        tick(1);
        EXPECT_EQ(frame(), 4);
        EXPECT_EQ(sounds(), Sounds{"sound s414_fin1 fx"});
        tick(99);
        EXPECT_EQ(frame(), 4);
        tick(1);
        EXPECT_EQ(frame(), 5);
        EXPECT_TRUE(clip("lvl_414")->isPlaying());
        tick(10);
        EXPECT_EQ(sounds(), Sounds{"sound s414_fonmus music"});
        tick(50);
        EXPECT_EQ(frameOf("lvl_414.her_fin.her"), 2);
        EXPECT_TRUE(clip("lvl_414.her_fin.her")->isPlaying());
        EXPECT_EQ(sounds(), Sounds{"sound s414_smeh fx"});
        tick(50);
        int finish = now;
        // Waiting alone never reports the win here; it comes on the tick of the press below, which
        // may land anywhere on the background.
        tick(300);
        EXPECT_TRUE(reports.empty());
        pressAt("lvl_414.back", 10, 10);
        EXPECT_EQ(ticksOf("Win"), Ticks{finish + 300});
        EXPECT_EQ(finish, 310);  // the first tap came at tick 0
        pressAt("lvl_414.back", 10, 10);
        tick(100);
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(Level414Test, WithoutASwipeTheFigureFallsAndTheCaptionFollowsTheLanguage) {
    struct Case {
        const char* what;
        int language;
        double dy;  // 0: a tap only
        int captionFrame;
    };
    // Of the languages tried, 0, 1 and 10 show caption frame 2 and 11 shows frame 20. The gestures
    // all fail: none, no movement, exactly the limit, and the wrong direction.
    const Case cases[] = {
        {"no second press", 0, -1, 2},
        {"a tap", 11, 0, 20},
        {"exactly 100 px up", 10, 100, 2},
        {"down instead", 1, -300, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhisicConstants::LANGUAGE_GAME = c.language;
        start();
        pressAt("lvl_414.z_all", X, Y);
        // A dy of -1 marks the row without a second press; -300 is a real downward swipe and must
        // pass this test.
        if (c.dy >= 0 || c.dy < -1) {
            tick(30);
            swipeUp(c.dy);
            // A failed attempt leaves both layer listeners on, so it does not use up the chance.
            EXPECT_EQ(layer->listenerCount(), 2);
            tick(70);
        } else {
            tick(100);
        }
        EXPECT_EQ(frame(), 3);
        EXPECT_EQ(frameOf("lvl_414.her_toi"), 2);
        EXPECT_EQ(layer->listenerCount(), 0);
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        sounds();
        swipeUp(300);  // too late
        EXPECT_EQ(frame(), 3);
        // The verdict came at 100, the caption appears 150 ticks later at 250, and the loss is
        // reported after 75 more, at 325.
        tick(149);
        EXPECT_EQ(frameOf("lvl_414.her_toi.wasted"), 1);
        tick(1);
        EXPECT_EQ(sounds(), Sounds{"sound s414_wasted fx"});
        EXPECT_EQ(frameOf("lvl_414.her_toi.wasted"), c.captionFrame);
        tick(74);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{325});
        tick(1000);
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(Level414Test, TheHintFollowsTheTapTheSwipeAndTheFinish) {
    start();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_414.hint"), 2);
    pressAt("lvl_414.z_all", X, Y);
    EXPECT_EQ(frameOf("lvl_414.hint"), 3);  // re-targeted, the button still blocked
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    swipeUp(150);
    EXPECT_EQ(frameOf("lvl_414.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    // No tick has passed since the first tap, so the hint already points to the finish before the
    // verdict falls.
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_414.hint"), 4);
}

TEST_F(Level414Test, DestroyDuringTheFinishLeavesNothing) {
    start();
    pressAt("lvl_414.z_all", X, Y);
    swipeUp(150);
    // Stops inside the finish, after frame 5 at tick 200 but before the cues at 260 and 310, so
    // destroy() is called with steps still to come.
    tick(210);
    scene->destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    tick(100);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
