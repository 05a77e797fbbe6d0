/*
 * Checks scene 430, won by dragging first the wardrobe and then the iron down by more than 100 px
 * and then pressing once more. Each step has a time when it is not yet idle and ignores presses,
 * and a drag that falls short leads to a loss. The pointer helpers take no ticks, so waits are
 * counted from the moment a drag or press took effect. Expected sounds include the loops, which
 * must be stopped when the scene changes or is destroyed.
 */
#include "game/levels/level430.h"

#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "game/state/phisic_constants.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

// The point where the test drags begin; their length is measured down from Y.
constexpr double X = 900, Y = 300;

class Level430Test : public levels_test::DragFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level430>(*layer);
        watch(*scene);
        takeTrace();
    }
    int frame() const { return frameOf("lvl_430"); }
    // The pointer also goes 200 px sideways, which must not count: with dy = 100 it travels about
    // 224 px in all and the drag still fails.
    void drag(const char* zone, double dy) {
        pressAt(std::string("lvl_430.") + zone, X, Y);
        moveTo("lvl_430.back", X + 200, Y + dy);
        releaseAt("lvl_430.back", X + 200, Y + dy);
    }

    std::shared_ptr<game::Level430> scene;
};

TEST_F(Level430Test, TheWardrobeThenTheIronDraggedDownAndATapWin) {
    start();
    pressAt("lvl_430.z_kast", X, Y);
    moveTo("lvl_430.back", X, Y + 100);
    EXPECT_EQ(frame(), 1);
    // The drag takes effect during the move, as soon as it passes 100 px, without waiting for the
    // release.
    moveTo("lvl_430.back", X, Y + 101);
    int pulled = now;
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s430_kast fx"});
    releaseAt("lvl_430.back", X, Y + 101);  // the drag's own release: nothing
    EXPECT_EQ(frame(), 4);
    EXPECT_EQ(node("lvl_430.z_kast")->listenerCount(), 0);
    tick(84);
    pressAt("lvl_430.z_utug", X, Y);  // not yet idle: ignored
    moveTo("lvl_430.back", X, Y + 300);
    releaseAt("lvl_430.back", X, Y + 300);
    EXPECT_EQ(frame(), 4);
    // The 85th tick plays the second sound; the scene becomes idle 20 ticks later, at 105, when
    // the loop starts.
    tick(1);
    EXPECT_EQ(sounds(), Sounds{"sound s430_kast2 fx"});
    tick(20);
    EXPECT_EQ(now, pulled + 105);
    EXPECT_EQ(sounds(), Sounds{"sound s430_pomesh loop"});
    drag("z_utug", 101);
    int won = now;
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(sounds(), Sounds{"sound s430_utug fx"});
    EXPECT_EQ(layer->listenerCount(), 0);
    tick(20);
    // The order matters: the old loop has to stop before the new one starts on the same channel.
    EXPECT_EQ(sounds(), (Sounds{"stopsound loop", "sound s430_final loop"}));
    tick(70);
    // With the 20 and 70 before it, this makes 290 ticks without a report: the win waits for a
    // press and does not come by itself.
    tick(200);
    EXPECT_TRUE(reports.empty());
    pressAt("lvl_430.back", 10, 10);
    EXPECT_EQ(ticksOf("Win"), Ticks{won + 290});
    pressAt("lvl_430.back", 10, 10);
    tick(100);
    EXPECT_EQ(reports.size(), 1u);
    scene->destroy();
    // The final loop is still playing after the win, so destroy() has to stop it.
    EXPECT_EQ(sounds(), Sounds{"stopsound loop"});
    EXPECT_EQ(layer->numChildren(), 0);
}

// The iron pressed first, or the wardrobe released before its drag: a dead end where only the
// iron is left, and its press once idle loses.
TEST_F(Level430Test, AWrongFirstMoveLeavesOnlyTheLosingIron) {
    struct Case {
        const char* what;
        double dy;  // the wardrobe pulled by; a negative value: the iron pressed
    };
    const Case cases[] = {{"the iron first", -1},
                          {"a tap on the wardrobe", 0},
                          {"the wardrobe pulled exactly 100 px", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        if (c.dy < 0) {
            pressAt("lvl_430.z_utug", X, Y);
        } else {
            // Both lengths fall short: 0 is a plain tap and 100 is the limit itself, which a drag
            // must exceed.
            drag("z_kast", c.dy);
        }
        EXPECT_EQ(frame(), 2);
        EXPECT_EQ(sounds(), Sounds{"sound s430_battle fx"});
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        EXPECT_EQ(node("lvl_430.z_kast")->listenerCount(), 0);
        EXPECT_EQ(layer->listenerCount(), 0);
        drag("z_kast", 300);
        tick(99);
        // Pressed on the 99th tick, the iron is not yet idle and the picture stays; one tick later
        // the same press loses.
        pressAt("lvl_430.z_utug", X, Y);
        EXPECT_EQ(frame(), 2);
        tick(1);
        drag("z_utug", 300);  // the press loses; the drag is no more
        int lost = now;
        EXPECT_EQ(frame(), 3);
        EXPECT_EQ(sounds(), Sounds{"sound s430_lose fx"});
        EXPECT_EQ(node("lvl_430.z_utug")->listenerCount(), 0);
        tick(139);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{lost + 140});
        tick(2000);
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(Level430Test, TheIronReleasedBeforeItsDragLoses) {
    start();
    drag("z_kast", 150);
    // Waits out the 105 ticks until the iron takes presses; the next line then clears the sounds
    // heard so far.
    tick(105);
    sounds();
    drag("z_utug", 100);
    int lost = now;
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(sounds(), Sounds{"sound s430_smeh fx"});
    // A failed drag of the iron loses at once on release, with no second chance, and keeps the
    // hint button blocked.
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(layer->listenerCount(), 0);
    tick(89);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Loose"), Ticks{lost + 90});
}

TEST_F(Level430Test, TheHintStepsFollowTheTwoDrags) {
    start();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_430.hint"), 2);
    drag("z_kast", 150);
    EXPECT_EQ(frameOf("lvl_430.hint"), 1);
    // A successful drag is a step forward, so the open hint closes and the button is freed for the
    // next one.
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_430.hint"), 3);
    tick(105);
    drag("z_utug", 150);
    EXPECT_EQ(frameOf("lvl_430.hint"), 1);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    // The win is a further step here: a hint can still be opened while the scene waits for the
    // closing press.
    EXPECT_EQ(frameOf("lvl_430.hint"), 4);
}

}  // namespace
