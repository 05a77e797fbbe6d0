/*
 * Plays the level with simulated presses, moves, releases and ticks, and compares the frame,
 * sounds and reports with what each input should bring. A test calls start() for a scene at tick
 * 0, sends input, then runs the clock to one tick before a report is due and one tick further.
 * sounds() gives only what came since it was last read, so the order of the reads matters. A long
 * drag down wins, two gags only pause input, and two zones lose after a delay.
 */
#include "game/levels/level404.h"

#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "game/state/phisic_constants.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

constexpr double X = 280, Y = 300;

class Level404Test : public levels_test::DragFixture {
  protected:
    // The old scene leaves the shared layer before the next one is built on it. The trace is taken
    // last, so the first sounds() of a test holds nothing from the construction.
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level404>(*layer);
        watch(*scene);
        takeTrace();
    }
    int frame() const { return frameOf("lvl_404"); }
    // Sends no release: a test that needs one sends it itself. The 200 px sideways must make no
    // difference, so drag(101) ends at (480, 401) and counts as 101.
    void drag(double dy) {
        pressAt("lvl_404.z_her", X, Y);
        moveTo("lvl_404.back", X + 200, Y + dy);
    }

    std::shared_ptr<game::Level404> scene;
};

TEST_F(Level404Test, DraggingTheFigureMoreThanOneHundredPixelsDownWins) {
    start();
    pressAt("lvl_404.z_her", X, Y);
    moveTo("lvl_404.back", X, Y - 300);  // up: nothing
    // Exactly 100 px down is still short, and the 300 px sideways add nothing to it.
    moveTo("lvl_404.back", X + 300, Y + 100);
    EXPECT_EQ(frame(), 1);
    moveTo("lvl_404.back", X, Y + 101);
    int won = now;
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(sounds(), Sounds{"sound s404_final fx"});
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    for (const char* z : {"z_her", "z_baba", "z_holod", "z_wc"})
        EXPECT_EQ(node(std::string("lvl_404.") + z)->listenerCount(), 0) << z;
    releaseAt("lvl_404.back", X, Y + 101);  // the drag's own release is no gag
    EXPECT_EQ(frame(), 6);
    tick(149);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{won + 150});
    tick(2000);
    EXPECT_EQ(reports.size(), 1u);
}

// Both gags pause input for 55 ticks and may be played again and again before the win.
TEST_F(Level404Test, TheGagsPauseInputAndMayBePlayedAnyNumberOfTimes) {
    struct Gag {
        const char* name;
        int frame;
        const char* child;
        const char* sound;
    };
    const Gag gags[] = {{"figure released", 2, "her", "sound s404_her fx"},
                        {"woman", 3, "baba", "sound s404_baba fx"}};
    start();
    for (int round = 0; round < 3; ++round)
        for (const Gag& g : gags) {
            SCOPED_TRACE(testing::Message() << g.name << " round " << round);
            if (g.frame == 2) {
                // The pull stops at 100 px, the longest that does not win, so the release plays
                // the gag instead.
                pressAt("lvl_404.z_her", X, Y);
                moveTo("lvl_404.back", X, Y + 100);
                releaseAt("lvl_404.back", X, Y + 100);
            } else {
                pressAt("lvl_404.z_baba", 500, 300);
            }
            EXPECT_EQ(frame(), g.frame);
            EXPECT_EQ(frameOf(std::string("lvl_404.") + g.child), 2);
            EXPECT_TRUE(clip(std::string("lvl_404.") + g.child)->isPlaying());
            EXPECT_EQ(sounds(), Sounds{g.sound});
            // Paused: neither a loss nor the drag is taken.
            tick(54);
            // On tick 54 of 55 this press would otherwise lose and the drag of 200 px would win.
            pressAt("lvl_404.z_wc", 1050, 400);
            drag(200);
            EXPECT_EQ(frame(), g.frame);
            // Ends the ignored drag; its release must not play the figure's gag either.
            releaseAt("lvl_404.back", X, Y);
            EXPECT_TRUE(sounds().empty());
            tick(1);
        }
    drag(101);
    EXPECT_EQ(frame(), 6);
    tick(150);
    EXPECT_EQ(ticksOf("Win"), Ticks{now});
}

TEST_F(Level404Test, TheFridgeAndTheToiletLose) {
    struct Case {
        const char* zone;
        int frame;
        Sounds atPress;
        int effectAfter;  // ticks to the late effect, 0 for none
        int looseAfter;
    };
    const Case cases[] = {
        {"z_holod", 4, {"sound s404_holod once"}, 0, 170},
        {"z_wc", 5, {"sound s404_wc once"}, 110, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        start();
        pressAt(std::string("lvl_404.") + c.zone, 900, 400);
        int lost = now;
        EXPECT_EQ(frame(), c.frame);
        EXPECT_EQ(sounds(), c.atPress);
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        EXPECT_EQ(layer->listenerCount(), 0);
        drag(300);
        EXPECT_EQ(frame(), c.frame);
        if (c.effectAfter > 0) {
            tick(c.effectAfter);
            EXPECT_EQ(sounds(), Sounds{"sound s404_wc2 fx"});
        }
        // The ticks already spent on the late effect are taken off: 170 - 0 - 1 = 169 for z_holod,
        // 200 - 110 - 1 = 89 for z_wc.
        tick(c.looseAfter - (now - lost) - 1);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{lost + c.looseAfter});
        tick(2000);
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(Level404Test, TheHiddenKeyTwoIsTakenOnceOrShownTaken) {
    start();
    pressAt("lvl_404.z_skov", 1190, 570);
    EXPECT_EQ(ticksOf("TakeKey"), Ticks{0});
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[2], 1);
    EXPECT_EQ(frameOf("lvl_404.skov"), 2);
    EXPECT_EQ(frame(), 1);
    // KEYS_ARRAY outlives the scene, so the new one starts with the key at frame 101, not at the 2
    // it shows when just taken.
    start();
    EXPECT_EQ(frameOf("lvl_404.skov"), 101);
    EXPECT_EQ(node("lvl_404.z_skov")->listenerCount(), 0);
}

TEST_F(Level404Test, DestroyStopsTheOnceChannelAndLeavesNothing) {
    start();
    pressAt("lvl_404.z_holod", 900, 400);
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    // Runs well past the 170 ticks after which the loss would have been reported.
    tick(1000);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
