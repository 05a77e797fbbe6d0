/*
 * Takes the level through its three steps and its losses: a vertical drag on the sleeper, a spread
 * of two fingers, then a tap on the spider. After the drag and after the spread, input rests for
 * 25 ticks, so the tests try the next action on tick 24 and again on tick 25. What the same input
 * brings depends on the step reached, and each loss has its own frame, sound and delay, which is
 * how the tests tell them apart.
 */
#include "game/levels/level405.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level405Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level405>(*layer);
        watch(*scene);
        takeTrace();
    }
    void send(const std::string& path, const char* type, double y) {
        rt::PointerEvent event(type, 400, y);
        node(path)->dispatch(event);
    }
    // A press on the sleeper at y 400 pulled to 400 + dy.
    void drag(double dy) {
        // The pointer stays down afterwards, so a test can choose the node on which the release
        // lands.
        send("lvl_405.z_her", rt::PointerEvent::DOWN, 400);
        send("lvl_405.back", rt::PointerEvent::MOVE, 400 + dy);
    }
    // Both halves are needed: before the drag, it is a release over z_pauk that brings the
    // spider's loss, even when the press was on the sleeper.
    void tapPauk() {
        press("lvl_405.z_pauk");
        release("lvl_405.z_pauk");
    }
    int sceneFrame() { return frameOf("lvl_405"); }

    std::shared_ptr<game::Level405> scene;
};

TEST_F(Level405Test, DragSpreadAndTheSpiderWin) {
    start();
    zoom("lvl_405.back", 1.5, 1.5);  // no zoom before the drag
    EXPECT_EQ(sceneFrame(), 1);
    drag(-51);
    EXPECT_EQ(sceneFrame(), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s405_her2 fx"});
    release("lvl_405.back");  // the drag's own release does nothing
    EXPECT_EQ(sceneFrame(), 4);
    tick(24);
    zoom("lvl_405.back", 1.5, 1.5);
    EXPECT_EQ(sceneFrame(), 4);
    tick(1);
    zoom("lvl_405.back", 1.2, 1.2);
    EXPECT_EQ(sceneFrame(), 4);
    // One factor may stay at 1: 1.25 on the other is enough.
    zoom("lvl_405.z_her", 1, 1.25);
    EXPECT_EQ(sceneFrame(), 6);
    EXPECT_EQ(sounds(), Sounds{"sound s405_her3 fx"});
    tick(24);
    tapPauk();
    EXPECT_EQ(sceneFrame(), 6);
    tick(1);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_405.hint"), 4);
    tapPauk();
    int tap = now;
    EXPECT_EQ(sceneFrame(), 7);
    EXPECT_EQ(frameOf("lvl_405.hint"), 1);
    EXPECT_EQ(sounds(), Sounds{"sound s405_pauk3 once"});
    tick(219);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{tap + 220});
}

TEST_F(Level405Test, ADragOfMoreThan50PxEitherWayPasses) {
    // The limit is strict in both directions: 50 and -50 leave frame 1, 51 and -51 pass.
    for (double dy : {-50.0, 50.0, -51.0, 51.0, 200.0}) {
        SCOPED_TRACE(dy);
        start();
        drag(dy);
        EXPECT_EQ(sceneFrame(), std::abs(dy) > 50 ? 4 : 1);
    }
}

TEST_F(Level405Test, EachLossPlaysItsOwnFrameAndSound) {
    struct Case {
        const char* name;
        int step;  // the step reached before
        bool overPauk;
        int frame;
        const char* sound;
        int looseAfter;
    };
    for (const Case& c :
         {Case{"letting go", 0, false, 2, "sound s405_her1 fx", 140},
          Case{"the spider at once", 0, true, 3, "sound s405_pauk1 once", 200},
          Case{"the spider after the drag", 1, true, 5, "sound s405_pauk2 once", 260}}) {
        SCOPED_TRACE(c.name);
        start();
        if (c.step == 1) {
            drag(60);
            // Waits out the rest after the drag, then drops the drag's sound so that only the
            // loss's own is compared.
            tick(25);
            takeTrace();
        }
        if (c.overPauk) {
            tapPauk();
        } else {
            // 50 px is one short of passing, so the release counts as letting go.
            drag(50);
            release("lvl_405.back");
        }
        int lost = now;
        EXPECT_EQ(sceneFrame(), c.frame);
        EXPECT_EQ(sounds(), Sounds{c.sound});
        tick(c.looseAfter - 1);
        EXPECT_TRUE(ticksOf("Loose").empty());
        tick(1);
        // For the case after the drag, lost is 25 and the report is due at 25 + 260 = 285; the
        // other two are lost at tick 0.
        EXPECT_EQ(ticksOf("Loose"), Ticks{lost + c.looseAfter});
        EXPECT_EQ(sceneFrame(), c.frame);
    }
}

TEST_F(Level405Test, APressOnTheSleeperReleasedOverTheSpiderIsTheSpidersLoss) {
    start();
    drag(30);
    release("lvl_405.z_pauk");
    EXPECT_EQ(sceneFrame(), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s405_pauk1 once"});
    tick(200);
    // Letting go would have reported at tick 140, so the single entry at 200 shows that only the
    // spider's loss ran.
    EXPECT_EQ(ticksOf("Loose"), Ticks{200});
}

TEST_F(Level405Test, TheKeyAndTheCleanUp) {
    start();
    press("lvl_405.z_skov");
    EXPECT_EQ(ticksOf("TakeKey"), Ticks{0});
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[3], 1);
    // Starts a loss whose sound plays on the once channel, which destroy() then has to stop.
    tapPauk();
    takeTrace();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    // start() calls destroy() on the scene destroyed above, so a second call has to be harmless.
    start();
    EXPECT_EQ(frameOf("lvl_405.skov"), 101);
}

}  // namespace
