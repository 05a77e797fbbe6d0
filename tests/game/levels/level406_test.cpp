/*
 * Checks a level that is decided only at the end of a repeating cycle. A press on z_all still held
 * when the cycle ends wins, a press released before then loses at that end, and with no press the
 * cycle starts again. The win needs one more tap after its pictures, while the loss reports by
 * itself. Times are therefore given from the cycle's end, not from the press.
 */
#include "game/levels/level406.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

// A cycle ends every 135 ticks from the start: at ticks 135, 270, 405...
class Level406Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        // The level's own music, as the level driver starts it.
        game::Zvuki::CHANGE_FON_MUSIC(403);
        // Taken before the scene is built, because the constructor itself plays the first cycle's
        // sound, which the tests expect to find. Only the start of the music is dropped here.
        takeTrace();
        scene = std::make_shared<game::Level406>(*layer);
        reports.clear();
        now = 0;
        watch(*scene);
    }
    // The parameter hides the fixture's tick(), hence this->. The target is counted from start()
    // and must not lie before now; until(now) advances by 0.
    void until(int tick) { this->tick(tick - now); }

    std::shared_ptr<game::Level406> scene;
};

TEST_F(Level406Test, TheCycleRunsFromTheStartAndAgainAtEachEndWithNothingPressed) {
    start();
    EXPECT_EQ(sounds(), Sounds{"sound s406_gamplay once"});
    EXPECT_EQ(frameOf("lvl_406.gamplay"), 2);
    EXPECT_TRUE(clip("lvl_406.gamplay")->isPlaying());
    release("lvl_406.back");  // a release with no press is nothing
    until(134);
    EXPECT_TRUE(sounds().empty());
    tick(1);
    EXPECT_EQ(sounds(), Sounds{"sound s406_gamplay once"});
    EXPECT_EQ(frameOf("lvl_406.gamplay"), 2);
    until(269);
    EXPECT_TRUE(sounds().empty());
    tick(1);
    EXPECT_EQ(sounds(), Sounds{"sound s406_gamplay once"});
    EXPECT_EQ(frameOf("lvl_406"), 1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Level406Test, PressingAtACycleEndWinsWithATapToFinish) {
    struct Case {
        int pressAt;
        int endAt;  // the cycle end it is held over
    };
    // One tick of holding is enough (134 to 135), while a press on tick 135 comes after that end
    // and is held to 270.
    for (const Case c : {Case{0, 135}, Case{134, 135}, Case{135, 270}, Case{200, 270}}) {
        SCOPED_TRACE(c.pressAt);
        start();
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        EXPECT_EQ(frameOf("lvl_406.hint"), 2);
        until(c.pressAt);
        press("lvl_406.z_all");
        until(c.endAt);
        EXPECT_EQ(frameOf("lvl_406"), 3);
        // Next step 1: the hint hidden and the button free during the win.
        EXPECT_EQ(frameOf("lvl_406.hint"), 1);
        EXPECT_FALSE(PhisicConstants::HINTS_BOO);
        // Only the last entry is compared, as the trace also holds the cycle sounds from tick 0
        // and, where the end is 270, from tick 135.
        EXPECT_EQ(sounds().back(), "sound s406_final2 once");
        EXPECT_EQ(layer->listenerCount(), 0);  // the release is off
        release("lvl_406.back");
        until(c.endAt + 139);
        EXPECT_EQ(frameOf("lvl_406"), 3);
        tick(1);
        EXPECT_EQ(frameOf("lvl_406"), 4);
        EXPECT_EQ(sounds(), (Sounds{"stopsound music", "sound s406_final3 music"}));
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        EXPECT_EQ(frameOf("lvl_406.hint"), 3);
        until(c.endAt + 259);
        press("lvl_406.back");  // too soon for the finishing tap
        tick(1);
        // With the tick before it, 301 ticks pass: the early tap was not remembered, and the win
        // does not come without a tap.
        tick(300);
        EXPECT_TRUE(reports.empty());
        press("lvl_406.back");
        EXPECT_EQ(ticksOf("Win"), Ticks{now});
        EXPECT_EQ(frameOf("lvl_406.hint"), 1);
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        press("lvl_406.back");
        EXPECT_EQ(reports.size(), 1u);
        EXPECT_TRUE(ticksOf("Loose").empty());
    }
}

TEST_F(Level406Test, AReleaseSwitchesInputOffAndLosesAtTheCycleEnd) {
    struct Case {
        int pressAt;
        int releaseAt;
        int endAt;
    };
    // Covers a release one tick before the end, one on the very tick of the press, and one in the
    // second cycle.
    const Case cases[] = {{0, 134, 135}, {10, 11, 135}, {10, 10, 135}, {136, 269, 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releaseAt);
        start();
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        until(c.pressAt);
        press("lvl_406.z_all");
        until(c.releaseAt);
        release("lvl_406.back");
        EXPECT_EQ(frameOf("lvl_406.hint"), 1);
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        EXPECT_FALSE(node("lvl_406.z_all")->buttonMode);
        press("lvl_406.z_all");  // off: it cannot win any more
        // Drops the cycle sounds so far, so that the loss's sound stands alone below.
        sounds();
        until(c.endAt - 1);
        EXPECT_EQ(frameOf("lvl_406"), 1);
        tick(1);
        EXPECT_EQ(frameOf("lvl_406"), 2);
        EXPECT_EQ(sounds(), Sounds{"sound s406_final1 once"});
        until(c.endAt + 120);
        // The music keeps playing when the loss begins and has to be stopped by 120 ticks after
        // it.
        EXPECT_EQ(sounds(), Sounds{"stopsound music"});
        until(c.endAt + 179);
        EXPECT_TRUE(reports.empty());
        tick(1);
        // For the ends at 135 and 270 this is tick 315 and tick 450.
        EXPECT_EQ(ticksOf("Loose"), Ticks{c.endAt + 180});
        tick(400);
        // The 400 ticks are longer than two cycles, so a cycle that ran on after the loss would
        // show here as a second report.
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(Level406Test, DestroyStopsTheOnceChannelAndLeavesNothing) {
    start();
    press("lvl_406.z_all");
    sounds();
    scene->destroy();
    // The cycle's sound is cut off, but the trace shows no stop for the music, which is left
    // running.
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    EXPECT_EQ(context().frames().size(), 0);
    scene.reset();
}

}  // namespace
