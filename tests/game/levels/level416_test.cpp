#include "game/levels/level416.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

// Presses are taken from tick 20 on; the beats fall at ticks 60, 100, 140... while the beat runs.
class Level416Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        game::Zvuki::CHANGE_FON_MUSIC(4);  // some music, as the level driver starts it
        scene = std::make_shared<game::Level416>(*layer);
        reports.clear();
        now = 0;
        watch(*scene);
        takeTrace();
    }
    void until(int tick) { this->tick(tick - now); }
    void tap(int at) {
        until(at);
        press("lvl_416.z_all");
    }
    void showHint() {
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
    }
    // A press after tick 20 let go after tick 30: frame 2 at the beat at 60, the dead end's taps
    // after ticks 150 and 250 resolved at the beats at 169 and 278, "Loose" at 443.
    void intoTheDeadEnd() {
        tap(20);
        until(30);
        release("lvl_416.back");
    }

    std::shared_ptr<game::Level416> scene;
};

TEST_F(Level416Test, AFiftyTickHoldWinsAtTheNextBeat) {
    struct Case {
        int pressAt;
        int beatAt;  // the win shows at this beat
    };
    const Case cases[] = {{20, 100}, {50, 100}, {51, 140}, {89, 140}, {90, 140}, {91, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressAt);
        start();
        showHint();
        EXPECT_EQ(frameOf("lvl_416.hint"), 2);
        tap(c.pressAt);
        until(c.pressAt + 49);
        EXPECT_EQ(frameOf("lvl_416.hint"), 2);
        tick(1);  // the hold is done: input off, the hint ended
        EXPECT_EQ(frameOf("lvl_416.hint"), 1);
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        EXPECT_FALSE(node("lvl_416.z_all")->buttonMode);
        EXPECT_EQ(layer->listenerCount(), 0);
        release("lvl_416.back");  // the pointer let go after the hold: nothing
        if (c.beatAt > now) {
            until(c.beatAt - 1);
            EXPECT_EQ(frameOf("lvl_416"), 1);
            EXPECT_TRUE(sounds().empty());
            tick(1);
        }
        EXPECT_EQ(frameOf("lvl_416"), 5);
        EXPECT_EQ(sounds(), Sounds{"sound s416_pobeda fx"});
        until(c.beatAt + 40);
        EXPECT_EQ(sounds(), Sounds{"stopsound music"});
        until(c.beatAt + 124);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Win"), Ticks{c.beatAt + 125});
        tick(300);
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(Level416Test, PressesAreTakenOnlyWhileTheBeatRunsAndTheSceneIsIdle) {
    start();
    for (int t = 0; t < 20; ++t)
        tap(t);  // before the beat runs: each ignored
    until(69);
    EXPECT_EQ(frameOf("lvl_416"), 1);
    tap(70);  // taken: 50 ticks, then the next beat
    tap(90);  // inside the hold: ignored, the hold is not restarted
    until(140);
    EXPECT_EQ(frameOf("lvl_416"), 5);
}

TEST_F(Level416Test, AReleaseBeforeTheFiftiethTickLeadsThroughTheDeadEndToTheLoss) {
    start();
    showHint();
    tap(20);
    until(69);
    release("lvl_416.back");  // one tick early
    EXPECT_EQ(frameOf("lvl_416.hint"), 1);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(layer->listenerCount(), 0);
    tap(80);  // nothing until the beat
    until(99);
    EXPECT_EQ(frameOf("lvl_416"), 1);
    EXPECT_TRUE(sounds().empty());
    tick(1);
    EXPECT_EQ(frameOf("lvl_416"), 2);
    EXPECT_EQ(sounds(), Sounds{"sound s416_chpok fx"});
    tap(169);  // the beat stands still until the cue at tick 170, which counts it from 1
    until(400);
    EXPECT_EQ(frameOf("lvl_416"), 2);  // beats at 209, 249...: nothing new
    tap(410);
    until(448);
    EXPECT_EQ(frameOf("lvl_416"), 2);
    tick(1);  // the beat after the tap
    EXPECT_EQ(frameOf("lvl_416"), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s416_chpok fx"});
    tap(518);  // still in the band
    tap(519);  // idle again: the dead end's second tap, input off
    EXPECT_FALSE(node("lvl_416.z_all")->buttonMode);
    until(557);
    EXPECT_EQ(frameOf("lvl_416"), 3);
    tick(1);
    EXPECT_EQ(frameOf("lvl_416"), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s416_final fx"});
    until(623);
    EXPECT_EQ(sounds(), Sounds{"stopsound music"});
    until(722);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Loose"), Ticks{723});
    EXPECT_TRUE(ticksOf("Win").empty());
}

TEST_F(Level416Test, TheThirdLossSinceTheAppStartedEarnsTheAchievementOnce) {
    struct Case {
        int lossesBefore;
        bool earns;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.lossesBefore);
        PhisicConstants::LEVEL_16_ACH = c.lossesBefore;
        start();
        intoTheDeadEnd();
        tap(150);
        tap(250);
        until(442);
        EXPECT_EQ(PhisicConstants::LEVEL_16_ACH, c.lossesBefore);
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{443});
        EXPECT_EQ(PhisicConstants::LEVEL_16_ACH, c.lossesBefore + 1);
        EXPECT_EQ(ticksOf("AchInLevel"), c.earns ? Ticks{443} : Ticks{});
    }
    // A win counts nothing.
    PhisicConstants::LEVEL_16_ACH = 2;
    start();
    tap(20);
    until(300);
    EXPECT_EQ(ticksOf("Win"), Ticks{225});
    EXPECT_EQ(PhisicConstants::LEVEL_16_ACH, 2);
}

TEST_F(Level416Test, DestroyLeavesNothing) {
    start();
    tap(20);
    scene->destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    EXPECT_EQ(context().frames().size(), 0);
    scene.reset();
}

}  // namespace
