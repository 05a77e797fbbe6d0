/*
 * Drives one level scene by drags and taps on an injected tick clock and checks the frames, sounds
 * and reports that follow. A drag opens a tap window that lasts from 100 to 300 ticks after it,
 * and the seventh tap inside it wins. Tests begin with start(), and expected times are counted
 * from the value of now saved at the deciding input.
 */
#include "game/levels/level415.h"

#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "game/state/phisic_constants.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

constexpr double X = 800, Y = 300;

class Level415Test : public levels_test::DragFixture {
  protected:
    // The old scene is destroyed before its successor is built on the same layer, so a test can
    // call this in a loop. takeTrace() comes last, so the first sounds() check sees only what the
    // test itself causes.
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level415>(*layer);
        watch(*scene);
        takeTrace();
    }
    int frame() const { return frameOf("lvl_415"); }
    // The pointer also goes 300 px left, yet drag(50) does nothing and drag(51) passes: only the
    // vertical distance counts.
    void drag(double dy) {
        pressAt("lvl_415.z_baba", X, Y);
        moveTo("lvl_415.back", X - 300, Y + dy);
        releaseAt("lvl_415.back", X - 300, Y + dy);
    }
    void tapBaba(int count = 1) {
        for (int i = 0; i < count; ++i) {
            pressAt("lvl_415.z_baba", X, Y);
            releaseAt("lvl_415.z_baba", X, Y);
        }
    }

    std::shared_ptr<game::Level415> scene;
};

TEST_F(Level415Test, TheDragThenSevenTapsInTheWindowWin) {
    start();
    drag(50);  // exactly 50 px: no drag
    EXPECT_EQ(frame(), 1);
    drag(51);
    int dragged = now;
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(sounds(), Sounds{"sound s415_lenta fx"});
    EXPECT_EQ(node("lvl_415.z_her")->listenerCount(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    // Presses before the window opens are not counted.
    for (int i = 0; i < 99; i += 10) {
        tapBaba(3);
        tick(10);
    }
    // Ten rounds of 10 ticks have already reached dragged + 100, so this advances by 0 and only
    // pins the window's first tick.
    tick(dragged + 100 - now);
    tapBaba(6);
    EXPECT_EQ(frame(), 2);
    // This reaches dragged + 299, the last tick on which a seventh tap still wins.
    tick(199);
    tapBaba();
    int seventh = now;
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s415_final fx"});
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(node("lvl_415.z_baba")->listenerCount(), 0);
    tick(154);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{seventh + 155});
    tick(2000);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Level415Test, AWindowClosingShortOfSevenLosesOnTheRibbon) {
    for (int taps : {0, 6}) {
        SCOPED_TRACE(taps);
        start();
        drag(200);
        int dragged = now;
        // The waits add up to 100 + 199 + 1 = 300 ticks after the drag, when the window closes.
        tick(100);
        tapBaba(taps);
        tick(199);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{dragged + 300});
        EXPECT_EQ(frame(), 2);
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        EXPECT_EQ(node("lvl_415.z_baba")->listenerCount(), 0);
        tick(2000);
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(Level415Test, TwoTapsOnTheCoachAreGagsAndTheThirdLoses) {
    start();
    for (int i = 0; i < 2; ++i) {
        pressAt("lvl_415.z_her", 300, 300);
        EXPECT_EQ(frameOf("lvl_415.her"), 2);
        EXPECT_EQ(sounds(), Sounds{"sound s415_voet fx"});
        // A gag blocks input for 60 ticks, so at the 59th neither the press nor the drag may
        // count; the last tick(1) makes the scene idle for the next round.
        tick(59);
        pressAt("lvl_415.z_her", 300, 300);  // paused: ignored
        drag(300);
        EXPECT_EQ(frame(), 1);
        EXPECT_TRUE(sounds().empty());
        tick(1);
    }
    pressAt("lvl_415.z_her", 300, 300);
    int lost = now;
    EXPECT_EQ(sounds(), Sounds{"sound s415_voet fx"});
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(layer->listenerCount(), 0);
    EXPECT_EQ(node("lvl_415.z_baba")->listenerCount(), 0);
    tick(89);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Loose"), Ticks{lost + 90});
}

TEST_F(Level415Test, AfterAGagTheDragStillWins) {
    start();
    pressAt("lvl_415.z_her", 300, 300);
    tick(60);
    drag(100);
    EXPECT_EQ(frame(), 2);
    tick(100);
    tapBaba(7);
    EXPECT_EQ(frame(), 3);
}

TEST_F(Level415Test, TheHintMovesToTheTapsWithTheDrag) {
    start();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_415.hint"), 2);
    drag(100);
    EXPECT_EQ(frameOf("lvl_415.hint"), 3);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
}

}  // namespace
