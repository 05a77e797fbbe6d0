/*
 * Plays the level tap by tap and checks the way to win and the dead end that leads to the loss.
 * Five taps on z_all win if each comes at most 19 ticks after the one before; a wait of 20 breaks
 * the burst, and once the scene is idle again a press on z_atm loses. Before a break z_atm is just
 * a gag. The tests keep the tick of the deciding event in a local and count later deadlines from
 * it.
 */
#include "game/levels/level422.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;

class Level422Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level422>(*layer);
        watch(*scene);
        takeTrace();
    }
    // Runs the clock to an absolute tick counted from start(), so pass one that is not before now.
    // The parameter hides the method of the same name, hence this->.
    void until(int tick) { this->tick(tick - now); }
    // The gap is waited between taps and not after the last, so on return now is the tick of the
    // last tap: tapAll(4, 19) from tick 0 taps at 0, 19, 38 and 57.
    void tapAll(int count = 1, int gap = 1) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) tick(gap);
            press("lvl_422.z_all");
        }
    }
    // A burst let run out: the dead end, idle 45 ticks after the break. Answers the break's tick.
    int deadEnd(int taps = 2) {
        tapAll(taps);
        tick(20);
        return now;
    }

    std::shared_ptr<game::Level422> scene;
};

TEST_F(Level422Test, FiveQuickTapsOnTheSceneWin) {
    start();
    tapAll(4, 19);
    EXPECT_EQ(frameOf("lvl_422"), 1);
    tick(19);
    tapAll();
    int fifth = now;
    EXPECT_EQ(frameOf("lvl_422"), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s422_final once"});
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(node("lvl_422.z_all")->listenerCount(), 0);
    EXPECT_EQ(node("lvl_422.z_atm")->listenerCount(), 0);
    until(fifth + 120);
    EXPECT_EQ(sounds(), Sounds{"sound s422_ahuy fx"});
    until(fifth + 349);
    EXPECT_EQ(frameOf("lvl_422"), 4);
    tick(1);
    EXPECT_EQ(frameOf("lvl_422"), 5);
    EXPECT_EQ(sounds(), Sounds{"sound s422_smeh fx"});
    until(fifth + 449);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), std::vector<int>{fifth + 450});
    tick(1000);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Level422Test, TheWinSwitchesTheMusicOff) {
    game::Zvuki::CHANGE_FON_MUSIC(1);
    start();
    tapAll(5);
    EXPECT_EQ(sounds(), (Sounds{"stopsound music", "sound s422_final once"}));
}

TEST_F(Level422Test, TheCashMachineIsAGagWhileIdleAndTheBurstMayStartDuringIt) {
    start();
    press("lvl_422.z_atm");
    EXPECT_TRUE(clip("lvl_422.kingsmeh")->isPlaying());
    EXPECT_EQ(frameOf("lvl_422.kingsmeh"), 2);
    EXPECT_EQ(sounds(), Sounds{"sound s422_smeh fx"});
    tick(10);
    press("lvl_422.z_atm");  // the gag runs: ignored
    EXPECT_TRUE(sounds().empty());
    tick(10);
    press("lvl_422.z_atm");  // idle again
    EXPECT_EQ(sounds(), Sounds{"sound s422_smeh fx"});
    tick(5);
    // The second gag began only 5 ticks ago, so all five taps, at ticks 25 to 29, fall inside it.
    tapAll(5);
    EXPECT_EQ(frameOf("lvl_422"), 4);
}

TEST_F(Level422Test, ABrokenBurstIsADeadEndWhereOnlyTheCashMachineLoses) {
    // One tap is the shortest burst that can break and four the longest, as a fifth in time wins.
    for (int taps : {1, 4}) {
        start();
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        int broke = deadEnd(taps);
        EXPECT_EQ(frameOf("lvl_422"), 2);
        EXPECT_EQ(sounds(), Sounds{"sound s422_dost fx"});
        EXPECT_EQ(frameOf("lvl_422.hint"), 1);
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        EXPECT_FALSE(node("lvl_422.z_all")->buttonMode);

        tapAll(5);
        // The five taps above took 4 ticks, so this runs the 40 that are left.
        until(broke + 44);
        press("lvl_422.z_atm");  // before idle: ignored
        EXPECT_EQ(frameOf("lvl_422"), 2);
        tick(1);
        tapAll(5);
        press("lvl_422.back");
        tick(500);
        EXPECT_EQ(frameOf("lvl_422"), 2);
        EXPECT_TRUE(reports.empty());
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);  // the button stays blocked
        sounds();

        press("lvl_422.z_atm");
        int lost = now;
        EXPECT_EQ(frameOf("lvl_422"), 3);
        EXPECT_EQ(sounds(), Sounds{"sound s422_ins once"});
        // The clip may be absent in this frame, so a null passes just as a stopped clip does.
        EXPECT_FALSE(clip("lvl_422.kingsmeh") != nullptr && clip("lvl_422.kingsmeh")->isPlaying());
        until(lost + 329);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), std::vector<int>{lost + 330});
    }
}

TEST_F(Level422Test, DestroyStopsTheOnceChannel) {
    start();
    tapAll(5);
    // Holds the node past destroy(), which empties the layer, so that its listeners can still be
    // counted.
    std::shared_ptr<rt::DisplayObject> all = node("lvl_422.z_all")->shared();
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(all->listenerCount(), 0);
    EXPECT_EQ(context().frames().size(), 0);
}

}  // namespace
