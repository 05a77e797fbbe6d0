/*
 * Plays the level with simulated presses, releases and ticks, and checks frames, sounds and
 * reports against exact tick counts. Each test calls start() for a fresh scene at tick 0, makes
 * its moves, and tries most deadlines one tick early and then on their tick. sounds() empties the
 * list as it reads it, so the order of those checks matters. A hold of 100 ticks and a later tap
 * on z_pelko win; a fourth early release or a second tap on z_her loses.
 */
#include "game/levels/level421.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level421Test : public levels_test::LevelFixture {
  protected:
    // A test may call this several times, so the old scene is destroyed before its reports are
    // dropped and the clock goes back to 0. takeTrace() comes last, to keep whatever the building
    // of the scene traced out of the first sounds() check.
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level421>(*layer);
        watch(*scene);
        takeTrace();
    }
    bool live(const char* zone) const {
        return node(std::string("lvl_421.") + zone)->listenerCount() > 0;
    }
    // Lets go after 99 ticks, one short of the full hold. The release lands on lvl_421.back and
    // not on the pressed zone, as it counts there too.
    void earlyRelease() {
        press("lvl_421.z_pelko");
        tick(99);
        release("lvl_421.back");
    }
    void her() { press("lvl_421.z_her"); }

    std::shared_ptr<game::Level421> scene;
};

TEST_F(Level421Test, AFullHoldThenATapOnTheCushionWin) {
    start();
    press("lvl_421.z_pelko");
    tick(99);
    EXPECT_EQ(frameOf("lvl_421"), 1);
    tick(1);
    int held = now;
    EXPECT_EQ(frameOf("lvl_421"), 8);
    EXPECT_EQ(sounds(), Sounds{"sound s421_fin1 once"});
    EXPECT_FALSE(live("z_her"));
    EXPECT_EQ(layer->listenerCount(), 0);
    release("lvl_421.back");
    her();
    // The closing tap is taken from the 140th tick after the hold: the press at 139 leaves frame
    // 8, the one at 140 gives frame 9.
    tick(139);
    press("lvl_421.z_pelko");
    EXPECT_EQ(frameOf("lvl_421"), 8);
    tick(1);
    press("lvl_421.z_pelko");
    int tap = now;
    EXPECT_EQ(tap, held + 140);
    EXPECT_EQ(frameOf("lvl_421"), 9);
    EXPECT_EQ(sounds(), Sounds{"sound s421_fin2 once"});
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    tick(150);
    EXPECT_EQ(sounds(), Sounds{"sound s421_smeh fx"});
    tick(109);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{tap + 260});
    tick(2000);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Level421Test, ThreeEarlyReleasesAreGagsAndTheFourthLoses) {
    struct Gag {
        int frame;
        const char* sound;
        int idleAfter;  // 0: the loss
    };
    // The rows follow the order of the releases, and one scene runs through them all, so they
    // can't be reordered.
    const Gag gags[] = {{4, "sound s421_ud1 fx", 50},
                        {5, "sound s421_ud2 fx", 75},
                        {6, "sound s421_ud3 fx", 100},
                        {7, "sound s421_ud4 fx", 0}};
    start();
    for (const Gag& g : gags) {
        SCOPED_TRACE(g.frame);
        earlyRelease();
        int released = now;
        EXPECT_EQ(frameOf("lvl_421"), g.frame);
        EXPECT_EQ(sounds(), Sounds{g.sound});
        if (g.idleAfter == 0) break;
        // A press before the gag is over is ignored, and so is its release.
        tick(g.idleAfter - 1);
        // Were this press taken, the release would bring the next gag's frame at once.
        press("lvl_421.z_pelko");
        release("lvl_421.back");
        EXPECT_EQ(frameOf("lvl_421"), g.frame);
        tick(1);
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(now, released + g.idleAfter);
    }
    int lost = now;
    EXPECT_FALSE(live("z_pelko"));
    EXPECT_FALSE(live("z_her"));
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    tick(104);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Loose"), Ticks{lost + 105});
    tick(2000);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(frameOf("lvl_421"), 7);
}

TEST_F(Level421Test, TheSecondTapOnGrandpaLosesWhenever) {
    struct Case {
        const char* name;
        std::string moves;  // h: a tap on z_her, r: an early release; each followed by its gag
    };
    // No row has more than three releases, so the loss can't come from a fourth one. In rhrrh the
    // taps on z_her are the second and fifth moves and give frames 2 and 3.
    const Case cases[] = {
        {"two taps", "hh"},
        {"a release between", "hrh"},
        {"after three releases", "rrrhh"},
        {"releases around the gag", "rhrrh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        int herTaps = 0;
        for (char m : c.moves) {
            tick(110);  // every gag is over
            if (m == 'r') {
                earlyRelease();
                continue;
            }
            her();
            herTaps += 1;
            EXPECT_EQ(frameOf("lvl_421"), herTaps + 1);
            EXPECT_EQ(sounds().back(), herTaps == 1 ? "sound s421_tuj1 fx" : "sound s421_tuj2 fx");
        }
        int lost = now;
        EXPECT_EQ(frameOf("lvl_421"), 3);
        EXPECT_FALSE(live("z_pelko"));
        tick(129);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{lost + 130});
    }
}

TEST_F(Level421Test, GrandpasGagAndTheHoldTakeInputOnlyWhileIdle) {
    start();
    her();
    tick(54);
    press("lvl_421.z_pelko");  // the gag runs: no hold
    her();
    // Longer than a full hold: had the press at tick 54 started one, frame 8 would show by now.
    tick(200);
    EXPECT_EQ(frameOf("lvl_421"), 2);
    tick(1);
    press("lvl_421.z_pelko");
    her();  // during the hold: ignored
    tick(100);
    EXPECT_EQ(frameOf("lvl_421"), 8);
    her();
    // The hold is done but the closing tap on z_pelko is left out, so neither Win nor Loose may
    // come.
    tick(2000);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Level421Test, TheHintMovesToTheLastTapOnceTheHoldIsDone) {
    start();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_421.hint"), 2);
    earlyRelease();  // a gag keeps the step
    EXPECT_EQ(frameOf("lvl_421.hint"), 2);
    // The first gag lasts 50 ticks; a press any sooner would be ignored and the hold would not
    // start.
    tick(50);
    press("lvl_421.z_pelko");
    tick(100);
    EXPECT_EQ(frameOf("lvl_421.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_421.hint"), 3);
}

TEST_F(Level421Test, DestroyStopsTheOnceChannelAndLeavesNothing) {
    start();
    press("lvl_421.z_pelko");
    tick(100);
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    tick(2000);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
