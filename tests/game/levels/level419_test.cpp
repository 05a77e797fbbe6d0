/*
 * Plays a scene where one of three tools is picked and the figure z_her is then pressed, and
 * checks the ending each choice leads to. Tools 1 and 2 are dead ends in which a tap on the figure
 * loses, while tool 3 asks for a 50-tick hold that wins when completed and loses when let go
 * early. The figure takes presses only some ticks after the pick, so tests work with absolute
 * ticks through until(). A key hidden in the scene is kept in PhisicConstants and so outlasts the
 * scene.
 */
#include "game/levels/level419.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level419Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        scene = std::make_shared<game::Level419>(*layer);
        reports.clear();
        now = 0;
        watch(*scene);
        takeTrace();
    }
    // Takes an absolute tick counted from start(), which must not lie before now. The parameter
    // hides the fixture's method of the same name, hence this->.
    void until(int tick) { this->tick(tick - now); }
    void showHint() {
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
    }
    // The zone's buttonMode serves as the sign that the figure can be pressed.
    bool herLive() const { return node("lvl_419.z_her")->buttonMode; }

    std::shared_ptr<game::Level419> scene;
};

TEST_F(Level419Test, AfterToolOneOrTwoTheTapOnTheFigureLoses) {
    // liveAfter counts ticks from the pick until the figure can be pressed; lossSounds lists what
    // is heard from the tap to the report.
    struct Case {
        int tool;
        int frame;
        const char* sound;
        int liveAfter;
        int lossFrame;
        Sounds lossSounds;
        bool earns;
    };
    const Case cases[] = {
        {1,
         2,
         "sound s419_dost1 fx",
         40,
         3,
         {"sound s419_mark once", "sound s419_mark2 fx"},
         false},
        {2, 4, "sound s419_dost2 fx", 70, 5, {"sound s419_skalp once"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        start();
        showHint();
        until(10);
        press("lvl_419.z_inst" + std::to_string(c.tool));
        int picked = now;
        EXPECT_EQ(frameOf("lvl_419"), c.frame);
        EXPECT_EQ(sounds(), Sounds{c.sound});
        EXPECT_EQ(frameOf("lvl_419.hint"), 1);
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        for (int other = 1; other <= 3; ++other)
            press("lvl_419.z_inst" + std::to_string(other));  // all off
        EXPECT_EQ(frameOf("lvl_419"), c.frame);
        // With tool 1, picked at tick 10, this is tick 49: the press is ignored and the figure
        // comes alive at 50.
        until(picked + c.liveAfter - 1);
        EXPECT_FALSE(herLive());
        press("lvl_419.z_her");
        tick(1);
        EXPECT_TRUE(herLive());
        // A dead end: releases do nothing, only the tap on the figure is left.
        release("lvl_419.back");
        tick(500);
        EXPECT_TRUE(reports.empty());
        EXPECT_TRUE(sounds().empty());
        press("lvl_419.z_her");
        int tapped = now;
        EXPECT_EQ(frameOf("lvl_419"), c.lossFrame);
        EXPECT_FALSE(herLive());
        release("lvl_419.back");
        // The loss comes 275 ticks after the tap: for tool 1 the tap is at 10 + 40 + 500 = 550 and
        // "Loose" at 825.
        until(tapped + 274);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{tapped + 275});
        EXPECT_EQ(ticksOf("AchInLevel"), c.earns ? Ticks{tapped + 275} : Ticks{});
        EXPECT_EQ(sounds(), c.lossSounds);
        EXPECT_EQ(frameOf("lvl_419"), c.lossFrame);
    }
}

TEST_F(Level419Test, AfterToolThreeAFiftyTickHoldOnTheFigureWins) {
    start();
    showHint();
    until(5);
    press("lvl_419.z_inst3");
    EXPECT_EQ(frameOf("lvl_419"), 6);
    EXPECT_EQ(sounds(), Sounds{"sound s419_dost1 fx"});
    // Next step 1: the hint hidden and the button free.
    EXPECT_EQ(frameOf("lvl_419.hint"), 1);
    // Unlike tools 1 and 2, this pick is no ending, so the flag is cleared and the hint can be
    // asked for again.
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    showHint();
    EXPECT_EQ(frameOf("lvl_419.hint"), 3);
    // Picked at tick 5 and live 70 ticks later, at 75.
    until(74);
    EXPECT_FALSE(herLive());
    tick(1);
    EXPECT_TRUE(herLive());
    release("lvl_419.back");  // idle: nothing
    until(100);
    press("lvl_419.z_her");
    // Pressed at 100, the hold is complete at 150. Frame 9 follows 250 ticks later at 400, and
    // "Win" another 110 later at 510.
    until(149);
    EXPECT_EQ(frameOf("lvl_419"), 6);
    tick(1);  // the hold is done
    EXPECT_EQ(frameOf("lvl_419"), 8);
    EXPECT_EQ(sounds(), Sounds{"sound s419_fin2 once"});
    EXPECT_EQ(frameOf("lvl_419.hint"), 1);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    release("lvl_419.back");  // the pointer let go after the hold: nothing
    EXPECT_EQ(layer->listenerCount(), 0);
    until(399);
    EXPECT_EQ(frameOf("lvl_419"), 8);
    tick(1);
    EXPECT_EQ(frameOf("lvl_419"), 9);
    EXPECT_EQ(sounds(), Sounds{"sound s419_smeh fx"});
    until(509);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{510});
    EXPECT_TRUE(ticksOf("AchInLevel").empty());
}

TEST_F(Level419Test, AReleaseBeforeTheHoldIsDoneLoses) {
    // The shortest holds and the longest that still fails; 50 ticks would win.
    for (int heldFor : {0, 1, 49}) {
        SCOPED_TRACE(heldFor);
        start();
        press("lvl_419.z_inst3");
        until(70);
        press("lvl_419.z_her");
        until(70 + heldFor);
        release("lvl_419.back");
        int released = now;
        EXPECT_EQ(frameOf("lvl_419"), 7);
        EXPECT_FALSE(herLive());
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        until(released + 233);
        // Nothing has read the sounds since start(), so the list opens with the one from picking
        // the tool.
        EXPECT_EQ(sounds(),
                  (Sounds{"sound s419_dost1 fx", "sound s419_fin1 once", "sound s419_fin1a fx"}));
        until(released + 314);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{released + 315});
        EXPECT_EQ(frameOf("lvl_419"), 7);
        tick(300);
        EXPECT_EQ(reports.size(), 1u);  // the hold's cue never comes
    }
}

TEST_F(Level419Test, TheHiddenKeyAndTheCleanUp) {
    start();
    press("lvl_419.z_inst2");
    press("lvl_419.z_skov");  // also during the tool's animation
    EXPECT_EQ(ticksOf("TakeKey"), Ticks{0});
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[6], 1);
    until(70);
    press("lvl_419.z_her");
    // Empties the recorded sounds, so the check after destroy() sees only the stop of the once
    // channel.
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    EXPECT_EQ(context().frames().size(), 0);
    // Clears the pointer so that start() below does not destroy the same scene a second time.
    scene.reset();

    start();  // taken before: shown taken, its zone dead
    EXPECT_EQ(frameOf("lvl_419.skov"), 101);
    EXPECT_EQ(node("lvl_419.z_skov")->listenerCount(), 0);
}

}  // namespace
