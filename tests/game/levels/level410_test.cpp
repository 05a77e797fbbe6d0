/*
 * Plays a level of three swipes, a burst of five quick taps and three closing taps, checking
 * frames, sounds, hints and reports on exact ticks. Each swipe opens a band of ticks in which new
 * swipes are not followed, so the helpers wait it out before the next gesture. From the burst the
 * path forks: finishing it leads to the win, while a vertical swipe leaves only a press that
 * loses.
 */
#include "game/levels/level410.h"

#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "game/state/phisic_constants.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

constexpr double X = 640, Y = 400;

class Level410Test : public levels_test::DragFixture {
  protected:
    // Neither destroys an earlier scene nor resets the clock or the reports, so tests that loop
    // must destroy the scene themselves, and outcomes are compared with a tick saved from now.
    void start() {
        scene = std::make_shared<game::Level410>(*layer);
        watch(*scene);
        takeTrace();
    }
    void press() { pressAt("lvl_410.z_all", X, Y); }
    void tap() {
        press();
        releaseAt("lvl_410.z_all", X, Y);
    }
    void swipe(double dx, double dy) {
        press();
        // The press goes to the zone, but the move and release go to the background: once a press
        // is followed, the drag no longer depends on the node under the pointer.
        moveTo("lvl_410.back", X + dx, Y + dy);
        releaseAt("lvl_410.back", X + dx, Y + dy);
    }
    // Steps 0 to 2 done: the scene waits for the burst, the band of the last swipe run out.
    void toBurst() {
        swipe(150, 0);
        tick(35);
        swipe(0, -150);
        tick(30);
        swipe(-150, 0);
        tick(65);
    }
    int frame() const { return frameOf("lvl_410"); }

    std::shared_ptr<game::Level410> scene;
};

TEST_F(Level410Test, ThreeSwipesABurstAndThreeTapsWin) {
    start();
    swipe(101, 0);
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(sounds(), Sounds{"sound s410_sgib1 fx"});
    // A press during the band is not followed.
    tick(34);
    press();
    moveTo("lvl_410.back", X, Y + 300);
    EXPECT_EQ(frame(), 2);
    releaseAt("lvl_410.back", X, Y);
    tick(1);
    swipe(0, 101);
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s410_sgib2 fx"});
    tick(30);
    swipe(-101, 0);
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s410_sgib3 fx"});
    tick(65);
    // Taps 19 ticks apart keep the burst alive, as it breaks on the 20th. Four leave the frame at
    // 4, and the fifth jumps to 7, since frames 5 and 6 belong to the losing branch.
    for (int i = 0; i < 4; ++i) {
        tap();
        tick(19);
    }
    EXPECT_EQ(frame(), 4);
    tap();
    EXPECT_EQ(frame(), 7);
    EXPECT_EQ(sounds(), Sounds{"sound s410_perd fx"});
    EXPECT_EQ(layer->listenerCount(), 0);  // the release and move handlers are off
    tick(39);
    tap();  // during the band: ignored
    EXPECT_EQ(frame(), 7);
    tick(1);
    // Each of these taps opens a band of 40 ticks; the third tap after the burst, below, is the
    // one that wins.
    for (int f : {8, 9}) {
        tap();
        EXPECT_EQ(frame(), f);
        EXPECT_EQ(sounds(), Sounds{"sound s410_perd fx"});
        tick(40);
    }
    tap();
    int last = now;
    EXPECT_EQ(frame(), 10);
    EXPECT_EQ(sounds(), Sounds{"sound s410_final fx"});
    EXPECT_EQ(node("lvl_410.z_all")->listenerCount(), 0);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    tick(104);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{last + 105});
    tick(3000);
    EXPECT_EQ(reports.size(), 1u);
}

// Each swipe is judged on its step's axis only, either way, past 100 px.
TEST_F(Level410Test, EachSwipeFiresPastOneHundredPixelsAlongItsStepsAxis) {
    struct Case {
        int step;  // 0, 1 or 2
        double dx, dy;
        bool fires;
    };
    // Exactly 100 px never fires and 101 does, in either direction. Movement across the axis
    // neither helps nor hinders: (0, 300) fails step 0, while (101, -300) passes it.
    const Case cases[] = {
        {0, 100, 0, false}, {0, -100, 0, false},  {0, 101, 0, true},   {0, -101, 0, true},
        {0, 0, 300, false}, {0, 101, -300, true}, {1, 0, 100, false},  {1, 0, -100, false},
        {1, 0, 101, true},  {1, 0, -101, true},   {1, 300, 0, false},  {1, -300, 101, true},
        {2, 100, 0, false}, {2, -101, 0, true},   {2, 0, -300, false}, {2, 101, 101, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " " << c.dx << "," << c.dy);
        start();
        if (c.step >= 1) {
            swipe(150, 0);
            tick(35);
        }
        if (c.step >= 2) {
            swipe(0, 150);
            tick(30);
        }
        // Frames 1, 2 and 3 belong to steps 0, 1 and 2, so a fired swipe moves on by exactly one.
        int before = frame();
        press();
        moveTo("lvl_410.back", X + c.dx, Y + c.dy);
        EXPECT_EQ(frame(), c.fires ? before + 1 : before);
        // A fired swipe ends the press: a further move does nothing.
        if (c.fires) {
            // For the row (101, -300) at step 0 this move goes 900 px up, far enough for the
            // vertical swipe of step 1 if the press were still followed.
            moveTo("lvl_410.back", X + 3 * c.dx, Y + 3 * c.dy);
            EXPECT_EQ(frame(), before + 1);
        }
        scene->destroy();
    }
}

TEST_F(Level410Test, AReleaseOnlyEndsTheFollowedPress) {
    start();
    press();
    releaseAt("lvl_410.back", X, Y);
    moveTo("lvl_410.back", X + 300, Y);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(sounds().empty());
    tick(500);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Level410Test, ABrokenBurstBeginsAgainAtOne) {
    start();
    toBurst();
    for (int i = 0; i < 4; ++i) {
        tap();
        tick(19);
    }
    tick(1);  // the 20th tick after the fourth press: broken
    tap();
    // Had the count survived the break, the tap just made would have been the fifth and the frame
    // would be 7 here.
    tick(19);
    EXPECT_EQ(frame(), 4);
    for (int i = 0; i < 3; ++i) {
        tap();
        tick(19);
    }
    EXPECT_EQ(frame(), 4);  // one, then four more would be five; here only four
    tap();
    EXPECT_EQ(frame(), 7);
}

TEST_F(Level410Test, APressDuringTheBandOfTheLastSwipeIsTheFirstOfTheBurst) {
    start();
    swipe(150, 0);
    tick(35);
    swipe(0, 150);
    tick(30);
    swipe(150, 0);
    tick(1);
    // The taps come 1, 11, 21, 31 and 41 ticks after the swipe, all inside its 65-tick band, so
    // that band holds back swipes but not burst presses.
    for (int i = 0; i < 4; ++i) {
        tap();
        tick(10);
    }
    tap();
    EXPECT_EQ(frame(), 7);
}

TEST_F(Level410Test, AVerticalSwipeInTheBurstLeavesOnlyTheLosingPress) {
    struct Case {
        int taps;  // burst presses before the swiping one
    };
    // The swiping press counts towards the burst too, so three taps before it make it the fourth,
    // still one short of completing the burst.
    for (const Case c : {Case{0}, Case{3}}) {
        SCOPED_TRACE(c.taps);
        start();
        toBurst();
        sounds();
        for (int i = 0; i < c.taps; ++i) {
            tap();
            tick(5);
        }
        press();
        // The 300 px sideways are ignored in the burst; only the vertical distance counts, and it
        // must exceed 100.
        moveTo("lvl_410.back", X + 300, Y - 100);
        EXPECT_EQ(frame(), 4);
        moveTo("lvl_410.back", X + 300, Y - 101);
        EXPECT_EQ(frame(), 5);
        EXPECT_EQ(sounds(), Sounds{"sound s410_sgib4 fx"});
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        // Once the losing swipe is made, asking for a hint leaves it on frame 1, so no hint leads
        // to the losing press.
        scene->START_HINT();
        EXPECT_EQ(frameOf("lvl_410.hint"), 1);
        EXPECT_EQ(layer->listenerCount(), 0);
        // The band of this swipe lasts 70 ticks: a tap after 69 is ignored, one after 70 starts
        // the loss.
        tick(69);
        tap();
        EXPECT_EQ(frame(), 5);
        tick(1);
        tap();
        int lost = now;
        EXPECT_EQ(frame(), 6);
        EXPECT_EQ(sounds(), Sounds{"sound s410_smeh fx"});
        EXPECT_EQ(node("lvl_410.z_all")->listenerCount(), 0);
        tick(79);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{lost + 80});
        tick(3000);
        EXPECT_EQ(reports.size(), 1u);
        // Cleared by hand because start() does not do it; a leftover report would break the
        // emptiness check of the next round.
        scene->destroy();
        reports.clear();
        EXPECT_EQ(layer->numChildren(), 0);
    }
}

TEST_F(Level410Test, TheHintFollowsTheGestureOfEachStep) {
    start();
    const int expected[] = {2, 3, 2, 4};  // hint frames of steps 0, 1, 2 and the burst
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        EXPECT_EQ(frameOf("lvl_410.hint"), expected[i]);
        if (i == 0) swipe(150, 0), tick(35);
        if (i == 1) swipe(0, 150), tick(30);
        if (i == 2) swipe(150, 0), tick(65);
        // A completed swipe hides the hint and clears HINTS_BOO. In the last round no gesture
        // follows, so the burst hint stays up with the flag set.
        EXPECT_EQ(frameOf("lvl_410.hint"), i < 3 ? 1 : 4);
        EXPECT_EQ(PhisicConstants::HINTS_BOO, i == 3);
    }
    // No ticks pass between these taps: the burst sets a longest gap between presses, not a
    // shortest one.
    for (int i = 0; i < 5; ++i)
        tap();
    EXPECT_EQ(frameOf("lvl_410.hint"), 1);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_410.hint"), 5);
}

}  // namespace
