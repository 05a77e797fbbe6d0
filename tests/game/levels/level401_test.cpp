/*
 * Plays Level401 tick by tick: two holds of 50 ticks on z_baba, then a tap on z_pelko. The frame
 * of lvl_401 tells how far the level has come: 3 and 5 after the holds, 6 to 8 through the ending,
 * 2 or 4 after a hold let go too early. Each sounds() check sees only what was played since the
 * trace was last read, so the order of the checks matters.
 */
#include "game/levels/level401.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level401Test : public levels_test::LevelFixture {
  protected:
    // May be called repeatedly in one test: the old scene goes first, and reports, clock and trace
    // are emptied so that each attempt is measured from its own start.
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level401>(*layer);
        watch(*scene);
        takeTrace();
    }
    // A zone counts as live while it has a listener, whatever its buttonMode says.
    bool live(const char* zone) const {
        return node(std::string("lvl_401.") + zone)->listenerCount() > 0;
    }
    // The first hold done and its pause over: the second hold may start.
    void firstHold() {
        press("lvl_401.z_baba");
        tick(50);
        release("lvl_401.z_baba");
        tick(50);
        // Drops the first hold's sound, so that the caller's next check sees only its own.
        takeTrace();
    }

    std::shared_ptr<game::Level401> scene;
};

TEST_F(Level401Test, TwoHoldsThenTheTapOnThePillowWin) {
    start();
    EXPECT_TRUE(live("z_baba"));
    EXPECT_FALSE(live("z_pelko"));
    press("lvl_401.z_baba");
    tick(49);
    EXPECT_EQ(frameOf("lvl_401"), 1);
    tick(1);
    int first = now;
    EXPECT_EQ(frameOf("lvl_401"), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s401_sis1 fx"});
    tick(30);
    release("lvl_401.back");  // the pointer kept down after the hold: its release does nothing

    // The second hold starts only at the 50th tick after the first completed.
    tick(first + 49 - now);
    // One tick too early, so this press starts nothing. Had it started the hold, the achievement
    // would already be reported when the reports are checked for being empty, 50 ticks later.
    press("lvl_401.z_baba");
    tick(1);
    EXPECT_EQ(frameOf("lvl_401"), 3);
    press("lvl_401.z_baba");
    tick(49);
    EXPECT_TRUE(reports.empty());
    tick(1);
    int second = now;
    EXPECT_EQ(frameOf("lvl_401"), 5);
    EXPECT_EQ(sounds(), Sounds{"sound s401_sis2 fx"});
    // The achievement is sent on the very tick that completes the second hold.
    EXPECT_EQ(ticksOf("AchInLevel"), Ticks{second});
    EXPECT_FALSE(live("z_baba"));
    EXPECT_TRUE(live("z_pelko"));
    EXPECT_TRUE(node("lvl_401.z_pelko")->buttonMode);
    EXPECT_EQ(layer->listenerCount(), 0);  // the release handler is off
    release("lvl_401.back");

    // The tap on the pillow only at the 70th tick after the second hold.
    tick(69);
    // After 69 ticks the pillow is already live but the tap is still ignored; one tick later the
    // same press works.
    press("lvl_401.z_pelko");
    EXPECT_EQ(frameOf("lvl_401"), 5);
    tick(1);
    press("lvl_401.z_pelko");
    int tap = now;
    EXPECT_EQ(frameOf("lvl_401"), 6);
    EXPECT_EQ(sounds(), Sounds{"sound s401_final1 fx"});
    EXPECT_FALSE(live("z_pelko"));
    tick(80);
    EXPECT_EQ(frameOf("lvl_401"), 7);
    EXPECT_EQ(sounds(), Sounds{"sound s401_final2 fx"});
    tick(110);
    EXPECT_EQ(frameOf("lvl_401"), 8);
    EXPECT_EQ(sounds(), Sounds{"sound s401_final3 fx"});
    tick(139);
    EXPECT_TRUE(ticksOf("Win").empty());
    tick(1);
    // The ending takes 80 + 110 + 140 = 330 ticks from the tap.
    EXPECT_EQ(ticksOf("Win"), Ticks{tap + 330});
    tick(1000);
    // The two are AchInLevel and Win; nothing more follows in 1000 further ticks.
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(frameOf("lvl_401"), 8);
}

TEST_F(Level401Test, AReleaseBeforeThe50thTickLoses) {
    struct Case {
        bool secondHold;
        int frame;
        const char* sound;
        int looseAfter;
    };
    for (const Case c :
         {Case{false, 2, "sound s401_jump1 fx", 90}, Case{true, 4, "sound s401_jump2 fx", 120}}) {
        SCOPED_TRACE(c.secondHold ? "second hold" : "first hold");
        start();
        if (c.secondHold) firstHold();
        // A hint is put on show so that the loss can be seen to hide it.
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        press("lvl_401.z_baba");
        tick(49);
        // Let go over the background and not over z_baba: the release ends the hold wherever the
        // pointer is.
        release("lvl_401.back");
        int released = now;
        EXPECT_EQ(frameOf("lvl_401"), c.frame);
        EXPECT_EQ(sounds(), Sounds{c.sound});
        EXPECT_EQ(frameOf("lvl_401.hint"), 1);
        EXPECT_FALSE(live("z_baba"));
        // The zone is off after the loss, so a new press can neither start a hold nor delay the
        // Loose.
        press("lvl_401.z_baba");
        tick(c.looseAfter - 1);
        EXPECT_TRUE(ticksOf("Loose").empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{released + c.looseAfter});
        tick(2000);
        EXPECT_EQ(reports.size(), 1u);
        EXPECT_EQ(frameOf("lvl_401"), c.frame);
    }
}

TEST_F(Level401Test, BothHoldsShareStepZerosHintAndTheSecondLeadsToThePillowsHint) {
    start();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_401.hint"), 2);
    press("lvl_401.z_baba");
    tick(50);
    // The first hold hides a shown hint and frees the button, still for step 0.
    EXPECT_EQ(frameOf("lvl_401.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    // Frame 2 again: the step did not advance with the first hold.
    EXPECT_EQ(frameOf("lvl_401.hint"), 2);
    tick(50);
    press("lvl_401.z_baba");
    tick(50);
    EXPECT_EQ(frameOf("lvl_401.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_401.hint"), 3);
    tick(70);
    press("lvl_401.z_pelko");
    EXPECT_EQ(frameOf("lvl_401.hint"), 1);
    // The tap hides the hint but leaves the flag up, unlike the holds, which lower it.
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
}

TEST_F(Level401Test, DestroyLeavesNothingAndSendsNothingMore) {
    start();
    firstHold();
    // Destroyed in the middle of the second hold, whose count would complete after 50 ticks if it
    // were still running.
    press("lvl_401.z_baba");
    scene->destroy();
    EXPECT_TRUE(sounds().empty());  // the level plays on no channel it must stop
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    tick(2000);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
