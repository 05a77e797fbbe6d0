/*
 * Checks the two steps of the level, a pinch and then a hold of 50 ticks on z_but, and the loss
 * that belongs to each. Before the pinch a press and release on z_but loses; after it a hold let
 * go too early does. Either loss makes z_lop1 and z_lop2 take presses until Loose is reported.
 * pinched() brings a scene to the second step, and sounds() empties the trace as it reads, so each
 * check covers what came since the last.
 */
#include "game/levels/level423.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level423Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level423>(*layer);
        watch(*scene);
        takeTrace();
    }
    bool live(const char* zone) const {
        return node(std::string("lvl_423.") + zone)->listenerCount() > 0;
    }
    // The pinch and its 25 ticks: the hold may start.
    void pinched() {
        // One axis under the border is enough, so the other stays at 1. The trace is emptied
        // afterwards to keep the pinch's sound out of the caller's checks.
        zoom("lvl_423.back", 1, 0.5);
        tick(25);
        takeTrace();
    }
    int sceneFrame() { return frameOf("lvl_423"); }

    std::shared_ptr<game::Level423> scene;
};

TEST_F(Level423Test, ThePinchThenAHoldOf50TicksWin) {
    start();
    // The music must be on for its stop, 25 ticks after the hold is done, to show in the trace.
    game::Zvuki::CHANGE_FON_MUSIC(1);
    takeTrace();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_423.hint"), 2);
    press("lvl_423.z_but");  // no hold before the pinch
    zoom("lvl_423.back", 0.92, 1);
    EXPECT_EQ(sceneFrame(), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s423_zoom fx"});
    EXPECT_EQ(frameOf("lvl_423.hint"), 1);
    release("lvl_423.z_but");  // the release tap is off now
    tick(24);
    press("lvl_423.z_but");
    EXPECT_FALSE(live("z_but"));
    tick(1);
    EXPECT_TRUE(node("lvl_423.z_but")->buttonMode);
    press("lvl_423.z_but");
    tick(30);
    // The first press is 30 ticks old. Without a new count frame 5 would show after 20 more ticks,
    // which the check at 49 rules out.
    press("lvl_423.z_but");  // a second press counts the 50 ticks again
    int pressed = now;
    tick(49);
    EXPECT_EQ(sceneFrame(), 3);
    tick(1);
    EXPECT_EQ(now, pressed + 50);
    EXPECT_EQ(sceneFrame(), 5);
    EXPECT_EQ(sounds(), Sounds{"sound s423_final once"});
    release("lvl_423.back");  // later releases do nothing
    EXPECT_EQ(sceneFrame(), 5);
    tick(25);
    EXPECT_EQ(sounds(), Sounds{"stopsound music"});
    tick(179);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{pressed + 50 + 205});
    EXPECT_EQ(sceneFrame(), 5);
}

TEST_F(Level423Test, EachLossTurnsTheMolesOnUntilLoose) {
    // hold picks the step in which the loss is made, and looseAfter is counted from the release
    // that loses.
    struct Case {
        bool hold;
        int frame;
        const char* pole;
        const char* sound;
        int looseAfter;
    };
    for (const Case c : {Case{false, 2, "pole1", "sound s423_zapusk1 fx", 170},
                         Case{true, 4, "pole2", "sound s423_zapusk2 once", 220}}) {
        SCOPED_TRACE(c.pole);
        start();
        EXPECT_FALSE(live("z_lop1"));
        if (c.hold) {
            pinched();
            press("lvl_423.z_but");
            // One tick short of the 50, so letting go still loses.
            tick(49);
            release("lvl_423.back");
        } else {
            press("lvl_423.z_but");
            EXPECT_EQ(sceneFrame(), 1);
            release("lvl_423.z_but");
        }
        int lost = now;
        EXPECT_EQ(sceneFrame(), c.frame);
        EXPECT_EQ(sounds(), Sounds{c.sound});
        EXPECT_TRUE(clip(std::string("lvl_423.") + c.pole)->isPlaying());
        EXPECT_TRUE(node("lvl_423.z_lop1")->buttonMode);
        // In a running attempt this pinch would bring frame 3; after the loss it must change
        // nothing.
        zoom("lvl_423.back", 0.5, 0.5);
        EXPECT_EQ(sceneFrame(), c.frame);
        for (const char* lop : {"lop1", "lop2"}) {
            press(std::string("lvl_423.z_") + lop);
            EXPECT_TRUE(clip(std::string("lvl_423.") + c.pole + "." + lop)->isPlaying()) << lop;
            EXPECT_EQ(sounds(), Sounds{"sound s423_lop fx"});
        }
        tick(c.looseAfter - 1);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{lost + c.looseAfter});
        EXPECT_FALSE(live("z_lop1"));
        EXPECT_FALSE(live("z_lop2"));
        tick(1000);
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(Level423Test, APinchNeedsAFactorBelowTheBorder) {
    // 0.93 is not yet a pinch, while 0.92 in the first test is. With 1.3 on one axis, 0.9 on the
    // other still counts.
    for (auto [sx, sy] : {std::pair{0.93, 1.0}, std::pair{1.0, 0.93}, std::pair{1.3, 1.3}}) {
        start();
        zoom("lvl_423.z_but", sx, sy);
        EXPECT_EQ(sceneFrame(), 1);
        zoom("lvl_423.z_but", sx, 0.9);
        EXPECT_EQ(sceneFrame(), 3);
    }
}

TEST_F(Level423Test, DestroyStopsTheOnceChannelAndLeavesNothing) {
    start();
    pinched();
    press("lvl_423.z_but");
    tick(10);
    // This loss plays its sound on the once channel, unlike the one before the pinch, so destroy()
    // has something to stop there.
    release("lvl_423.back");
    takeTrace();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    tick(1000);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
