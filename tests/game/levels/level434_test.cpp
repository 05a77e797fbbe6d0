/*
 * Checks a Level434 scene in which a tap on the pocket opens the way to five television taps, each
 * accepted only after the animation before it has settled. The winning test and the hint and
 * destroy tests share the TV_TAPS table, whose waits are counted from the tap before. The figure
 * can lose the level up to the first television tap and is switched off from then on. start()
 * builds a new scene with the clock at 0, tap() presses a zone, and live() tells whether a zone
 * takes input.
 */
#include "game/levels/level434.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;

class Level434Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level434>(*layer);
        watch(*scene);
        takeTrace();
    }
    void until(int tick) { this->tick(tick - now); }
    void tap(const std::string& zone) { press("lvl_434." + zone); }
    // Both signs are required, the hand cursor and a handler, so a zone that has lost just one of
    // them already counts as not live.
    bool live(const std::string& zone) const {
        rt::DisplayObject* z = node("lvl_434." + zone);
        return z->buttonMode && z->listenerCount() > 0;
    }

    std::shared_ptr<game::Level434> scene;
};

// Each television tap: the wait before it (since the tap before), the picture and the sound.
struct TvTap {
    int wait;
    int frame;
    const char* sound;
};
// With the pocket tapped at tick 3 the taps fall at 23, 143, 263, 383 and 553, and Win comes 275
// ticks later, at 828. The last wait is longer than the others, 170 ticks against 120.
const TvTap TV_TAPS[] = {
    {20, 4, "sound s434_up1 fx"},    {120, 5, "sound s434_up2 fx"},   {120, 6, "sound s434_up3 fx"},
    {120, 7, "sound s434_up4 once"}, {170, 8, "sound s434_up5 once"},
};

TEST_F(Level434Test, ThePocketThenFiveSettledTelevisionTapsWin) {
    start();
    EXPECT_TRUE(live("z_karman"));
    EXPECT_TRUE(live("z_her"));
    EXPECT_FALSE(live("z_tv"));
    tick(3);
    tap("z_tv");  // not live yet
    tap("z_karman");
    EXPECT_EQ(frameOf("lvl_434"), 2);
    EXPECT_EQ(sounds(), Sounds{"sound s434_wow fx"});
    EXPECT_FALSE(live("z_karman"));
    EXPECT_TRUE(live("z_tv"));

    for (const TvTap& t : TV_TAPS) {
        int before = frameOf("lvl_434");
        // Stops one tick short of the wait, so the first tap must be refused and the second, a
        // tick later, accepted. The single sound expected below also shows that the refused tap
        // played nothing.
        tick(t.wait - 1);
        tap("z_tv");  // the animation of the one before still runs: ignored
        EXPECT_EQ(frameOf("lvl_434"), before) << t.frame;
        tick(1);
        tap("z_tv");
        EXPECT_EQ(frameOf("lvl_434"), t.frame);
        EXPECT_EQ(sounds(), Sounds{t.sound}) << t.frame;
    }
    int last = now;
    EXPECT_FALSE(live("z_tv"));
    EXPECT_FALSE(live("z_her"));
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    until(last + 274);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), std::vector<int>{last + 275});
    tick(1000);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(frameOf("lvl_434"), 8);
}

TEST_F(Level434Test, TheFigureLosesBeforeTheFirstTelevisionTap) {
    struct Case {
        const char* name;
        bool pocketFirst;
        int karmanFrame;
    };
    // Loose comes 200 ticks after the tap: at tick 200 in the first case, and at 220 in the
    // second, where the figure is tapped at 20.
    for (const Case c : {Case{"at start", false, 1}, Case{"after the pocket", true, 2}}) {
        start();
        if (c.pocketFirst) {
            tap("z_karman");
            tick(19);
            tap("z_her");  // not idle yet: ignored
            EXPECT_EQ(frameOf("lvl_434"), 2) << c.name;
            tick(1);
        }
        sounds();
        tap("z_her");
        int lost = now;
        EXPECT_EQ(frameOf("lvl_434"), 3) << c.name;
        EXPECT_TRUE(clip("lvl_434.her")->isPlaying());
        EXPECT_EQ(frameOf("lvl_434.her"), 2);
        // The figure's own clip has a pocket inside it, which must show whether the pocket was
        // tapped before the loss.
        EXPECT_EQ(frameOf("lvl_434.her.karman"), c.karmanFrame) << c.name;
        EXPECT_EQ(sounds(), Sounds{"sound s434_lose fx"});
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        for (const char* zone : {"z_karman", "z_tv", "z_her"})
            EXPECT_FALSE(live(zone)) << zone;
        until(lost + 199);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), std::vector<int>{lost + 200}) << c.name;
    }
}

TEST_F(Level434Test, AfterTheFirstTelevisionTapTheFigureCannotLose) {
    start();
    tap("z_karman");
    tick(20);
    tap("z_tv");
    EXPECT_FALSE(live("z_her"));
    // Lets the television animation settle, so the tap on the figure is refused because its zone
    // is off and not because the scene is busy.
    tick(120);
    tap("z_her");
    EXPECT_EQ(frameOf("lvl_434"), 4);
    // Far longer than the 200 ticks a loss takes to be reported.
    tick(500);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Level434Test, EachTelevisionTapFreesTheHintButtonOnStepOne) {
    start();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_434.hint"), 2);
    tap("z_karman");
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(frameOf("lvl_434.hint"), 1);
    // The first four television taps keep the same hint step, frame 3, yet each still hides the
    // hint and frees the button. The flag is raised again on every pass so that the tap has
    // something to clear.
    for (int i = 0; i < 4; ++i) {
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        EXPECT_EQ(frameOf("lvl_434.hint"), 3);
        tick(TV_TAPS[i].wait);
        tap("z_tv");
        EXPECT_FALSE(PhisicConstants::HINTS_BOO) << i;
        EXPECT_EQ(frameOf("lvl_434.hint"), 1);
    }
    tick(TV_TAPS[4].wait);
    tap("z_tv");  // the sixth step: the hint ending
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    // After the ending a request for the hint shows nothing: the clip stays on frame 1.
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_434.hint"), 1);
}

TEST_F(Level434Test, DestroyStopsTheOnceChannel) {
    start();
    tap("z_karman");
    // Stops after the fourth tap, whose sound plays on the once channel, so destroy() has a sound
    // there to stop.
    for (int i = 0; i < 4; ++i) {
        tick(TV_TAPS[i].wait);
        tap("z_tv");
    }
    std::shared_ptr<rt::DisplayObject> tv = node("lvl_434.z_tv")->shared();
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(tv->listenerCount(), 0);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(context().frames().size(), 0);
}

}  // namespace
