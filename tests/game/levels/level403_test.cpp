#include "game/levels/level403.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

// The gauge counts from the first tick, so after tick t it stands at t mod 90: power 0 for 75 to
// 14, 1 for 15 to 29 and 60 to 74, 2 for 30 to 59.
class Level403Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        scene = std::make_shared<game::Level403>(*layer);
        reports.clear();
        now = 0;
        watch(*scene);
        takeTrace();
    }
    void until(int tick) { this->tick(tick - now); }
    void pointer(const char* type, double x, double y) {
        rt::PointerEvent event(type, x, y);
        node("lvl_403.back")->dispatch(event);
    }
    // A press on the figure at stage y 10 (the fixture's press point), pulled down to y.
    void drag(double toY = 111) {
        press("lvl_403.z_her");
        pointer(rt::PointerEvent::MOVE, 10, toY);
    }
    void showHint() {
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
    }

    std::shared_ptr<game::Level403> scene;
};

TEST_F(Level403Test, AfterTheDragAKickAtPowerZeroLosesAndAboveItGoesOn) {
    struct Case {
        int kickAt;  // the tick after which the kick comes; the drag comes after tick 1
        bool good;
    };
    const Case cases[] = {{14, false}, {15, true},  {29, true},   {30, true},  {59, true},
                          {74, true},  {75, false}, {89, false},  {90, false}, {104, false},
                          {105, true}, {164, true}, {165, false}, {195, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kickAt);
        start();
        until(1);
        drag();
        EXPECT_EQ(frameOf("lvl_403"), 5);
        EXPECT_EQ(sounds(), Sounds{"sound s403_nagib fx"});
        until(c.kickAt);
        press("lvl_403.z_kick");
        int kick = now;
        if (c.good) {
            EXPECT_EQ(frameOf("lvl_403"), 7);
            EXPECT_EQ(sounds(), Sounds{"sound s403_max2 fx"});
            EXPECT_FALSE(node("lvl_403.z_kick")->buttonMode);
            tick(400);
            EXPECT_TRUE(reports.empty());  // the figure's tap is still awaited
        } else {
            EXPECT_EQ(frameOf("lvl_403"), 6);
            EXPECT_EQ(sounds(), Sounds{"sound s403_fail fx"});
            EXPECT_TRUE(PhisicConstants::HINTS_BOO);
            until(kick + 129);
            press("lvl_403.z_her");
            EXPECT_TRUE(reports.empty());
            tick(1);
            EXPECT_EQ(ticksOf("Loose"), Ticks{kick + 130});
            EXPECT_EQ(frameOf("lvl_403"), 6);
        }
    }
}

TEST_F(Level403Test, AfterTheGoodKickTheFigureTakesTheWinningTapFrom120TicksOn) {
    start();
    until(1);
    drag();
    until(40);
    press("lvl_403.z_kick");
    int kick = now;
    press("lvl_403.z_kick");  // the kick zone is off
    until(kick + 119);
    press("lvl_403.z_her");
    EXPECT_EQ(frameOf("lvl_403"), 7);
    sounds();
    tick(1);
    press("lvl_403.z_her");
    int win = now;
    EXPECT_EQ(frameOf("lvl_403"), 8);
    EXPECT_EQ(sounds(), Sounds{"sound s403_final fx"});
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    for (const char* zone : {"z_her", "z_kick"})
        EXPECT_EQ(node(std::string("lvl_403.") + zone)->listenerCount(), 0) << zone;
    until(win + 169);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{win + 170});
    tick(500);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Level403Test, AKickBeforeTheDragLosesWithThePictureOfThePower) {
    struct Case {
        int kickAt;
        int frame;
        Sounds sounds;  // the kick's, then the ones on the way
        int looseAfter;
    };
    const Case cases[] = {
        {5, 2, {"sound s403_fail fx"}, 130},
        {80, 2, {"sound s403_fail fx"}, 130},
        {20, 3, {"sound s403_pinok fx", "sound s403_pinok2 fx"}, 160},
        {65, 3, {"sound s403_pinok fx", "sound s403_pinok2 fx"}, 160},
        {40, 4, {"sound s403_max fx"}, 145},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kickAt);
        start();
        until(c.kickAt);
        press("lvl_403.z_kick");
        int kick = now;
        EXPECT_EQ(frameOf("lvl_403"), c.frame);
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        drag();  // input is off
        EXPECT_EQ(frameOf("lvl_403"), c.frame);
        until(kick + c.looseAfter - 1);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{kick + c.looseAfter});
        EXPECT_EQ(sounds(), c.sounds);
        // The gauge stopped with the kick: it is not started again at its count of 90.
        EXPECT_EQ(frameOf("lvl_403.shkala"), 90);
    }
}

TEST_F(Level403Test, OnlyAPullOfMoreThan100PxDownDrags) {
    struct Case {
        const char* name;
        double x, y;
        bool drags;
    };
    const Case cases[] = {
        {"100 px down", 10, 110, false}, {"101 px down", 10, 111, true}, {"up", 10, -300, false},
        {"sideways", 600, 10, false},    {"far down", 10, 700, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        press("lvl_403.z_her");
        pointer(rt::PointerEvent::MOVE, c.x, c.y);
        EXPECT_EQ(frameOf("lvl_403"), c.drags ? 5 : 1);
    }
}

TEST_F(Level403Test, AReleaseBeforeTheDragOnlyEndsThePress) {
    start();
    pointer(rt::PointerEvent::MOVE, 10, 500);  // no press yet
    EXPECT_EQ(frameOf("lvl_403"), 1);
    press("lvl_403.z_her");
    release("lvl_403.back");
    pointer(rt::PointerEvent::MOVE, 10, 500);
    EXPECT_EQ(frameOf("lvl_403"), 1);
    tick(200);
    EXPECT_TRUE(reports.empty());
    drag();
    EXPECT_EQ(frameOf("lvl_403"), 5);
    // Dragged: the release and move handlers are off, and a press on the figure does nothing.
    EXPECT_EQ(layer->listenerCount(), 0);
    sounds();
    press("lvl_403.z_her");
    pointer(rt::PointerEvent::MOVE, 10, 700);
    EXPECT_EQ(frameOf("lvl_403"), 5);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Level403Test, AfterTheDragTheHintFollowsThePower) {
    start();
    showHint();
    EXPECT_EQ(frameOf("lvl_403.hint"), 2);
    until(1);
    drag();  // at power 0: step 2, the hint hidden and the button free
    EXPECT_EQ(frameOf("lvl_403.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    showHint();
    EXPECT_EQ(frameOf("lvl_403.hint"), 4);
    until(15);  // the power rises: the shown hint turns to step 1
    EXPECT_EQ(frameOf("lvl_403.hint"), 3);
    until(75);  // and falls: step 2 again
    EXPECT_EQ(frameOf("lvl_403.hint"), 4);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);  // a re-target keeps the button blocked
    until(105);
    press("lvl_403.z_kick");  // the good kick: step 3, the button free again
    EXPECT_EQ(frameOf("lvl_403.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    showHint();
    EXPECT_EQ(frameOf("lvl_403.hint"), 5);
}

TEST_F(Level403Test, WithNoHintShownTheGaugeOnlyMovesTheHintStep) {
    struct Case {
        int dragAt;
        int stepAfterDrag;  // its hint frame is the step + 2
        int lookAt;
        int stepThen;
    };
    const Case cases[] = {{1, 2, 20, 1}, {40, 1, 50, 1}, {40, 1, 80, 2}, {80, 2, 110, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragAt);
        start();
        until(c.dragAt);
        drag();
        EXPECT_FALSE(PhisicConstants::HINTS_BOO);
        until(c.lookAt);
        EXPECT_EQ(frameOf("lvl_403.hint"), 1);
        showHint();
        EXPECT_EQ(frameOf("lvl_403.hint"), c.stepThen + 2);
    }
    start();
    until(40);
    drag();
    showHint();
    EXPECT_EQ(frameOf("lvl_403.hint"), 3);  // kick now
}

TEST_F(Level403Test, TheHiddenKeyIsTakenOnceAlsoDuringAnEnding) {
    start();
    press("lvl_403.z_kick");
    press("lvl_403.z_skov");
    EXPECT_EQ(ticksOf("TakeKey"), Ticks{0});
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[1], 1);
    press("lvl_403.z_skov");
    EXPECT_EQ(ticksOf("TakeKey").size(), 1u);
    tick(200);
    EXPECT_EQ(ticksOf("Loose").size(), 1u);

    start();  // taken before: shown taken, its zone dead
    EXPECT_EQ(frameOf("lvl_403.skov"), 101);
    EXPECT_EQ(node("lvl_403.z_skov")->listenerCount(), 0);
}

TEST_F(Level403Test, DestroyLeavesNothing) {
    start();
    std::shared_ptr<rt::DisplayObject> key = node("lvl_403.z_skov")->shared();
    press("lvl_403.z_her");
    scene->destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    EXPECT_EQ(key->listenerCount(), 0);
    EXPECT_EQ(context().frames().size(), 0);
    scene.reset();
}

}  // namespace
