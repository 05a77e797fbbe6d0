/*
 * Checks scene 429, where one zone serves two tasks in turn: a hold of 100 ticks, then five taps
 * within a window. The window opens 85 ticks after the hold ends and closes 220 ticks later, which
 * loses if fewer than five taps came. Letting go of the hold early is forgiven once, with a pause
 * of 130 ticks, and loses the second time. The tests join these stretches by adding up their ticks
 * from the end of the hold. A hidden key and the hint steps are checked alongside.
 */
#include "game/levels/level429.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level429Test : public levels_test::LevelFixture {
  protected:
    // The key record in PhisicConstants is left alone here, so a key taken before a second start()
    // is still taken in the new scene.
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level429>(*layer);
        watch(*scene);
        takeTrace();
    }
    // No tick passes within or between the taps, so a caller's tick sums stay unchanged.
    void tapAll(int count = 1) {
        for (int i = 0; i < count; ++i) {
            press("lvl_429.z_all");
            release("lvl_429.z_all");
        }
    }
    // A full hold; returns the tick of its end. The window opens 85 ticks later.
    int hold() {
        press("lvl_429.z_all");
        // The 100th tick completes the hold, so the release after it is not an early one.
        tick(100);
        release("lvl_429.z_all");
        return now;
    }
    // Stops one tick short of a full hold. The release lands on the background, not on the zone,
    // and must count all the same.
    void earlyRelease() {
        press("lvl_429.z_all");
        tick(99);
        release("lvl_429.back");
    }

    std::shared_ptr<game::Level429> scene;
};

TEST_F(Level429Test, AHoldThenFiveTapsInTheWindowWin) {
    start();
    press("lvl_429.z_all");
    tick(99);
    EXPECT_EQ(frameOf("lvl_429"), 1);
    tick(1);
    int held = now;
    EXPECT_EQ(frameOf("lvl_429"), 4);
    EXPECT_EQ(sounds(), Sounds{"sound s429_all fx"});
    release("lvl_429.back");  // after the hold: nothing
    // Taps before the window opens are ignored.
    for (int i = 0; i < 84; i += 12) {
        // Seven rounds of 12 ticks bring the scene to 84 ticks after the hold, one before the
        // window opens.
        tapAll(5);
        tick(12);
    }
    tick(held + 84 - now);
    tapAll(5);
    EXPECT_EQ(frameOf("lvl_429"), 4);
    tick(1);
    tapAll(4);
    EXPECT_EQ(frameOf("lvl_429"), 4);
    // Inside the window the pause between taps does not matter: the fifth tap still counts 200
    // ticks after the fourth.
    tick(200);
    tapAll(1);
    int fifth = now;
    EXPECT_EQ(frameOf("lvl_429"), 5);
    EXPECT_EQ(sounds(), Sounds{"sound s429_final once"});
    EXPECT_EQ(node("lvl_429.z_all")->listenerCount(), 0);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    tick(93);
    EXPECT_EQ(sounds(), Sounds{"sound s429_final2 fx"});
    // 93 + 141 + 1 makes the 235 ticks from the fifth tap to the report.
    tick(141);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{fifth + 235});
    tick(2000);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Level429Test, TheWindowClosingWithFewerTapsLosesAtOnceKeepingThePicture) {
    struct Case {
        int taps;
        int wait;  // ticks after the window opened before the taps
    };
    for (const Case c : {Case{0, 0}, Case{4, 0}, Case{4, 219}}) {
        SCOPED_TRACE(c.taps);
        start();
        int held = hold();
        // The two waits add up to 85 + 219 whatever c.wait is. In the last case the four taps fall
        // on the final tick before the closing one, and the second wait is zero.
        tick(85 + c.wait);
        tapAll(c.taps);
        tick(219 - c.wait);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{held + 85 + 220});
        // This loss changes no picture, unlike the one by a second early release, which shows 3.
        EXPECT_EQ(frameOf("lvl_429"), 4);
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        EXPECT_EQ(node("lvl_429.z_all")->listenerCount(), 0);
        tapAll(5);
        tick(2000);
        EXPECT_EQ(reports.size(), 1u);
        EXPECT_EQ(frameOf("lvl_429"), 4);
    }
}

TEST_F(Level429Test, TheFirstEarlyReleaseIsForgivenAndTheSecondLoses) {
    start();
    earlyRelease();
    EXPECT_EQ(frameOf("lvl_429"), 2);
    EXPECT_EQ(sounds(), Sounds{"sound s429_try1 fx"});
    // Presses during the 130 ticks of the gag are ignored, and so are their releases.
    tick(129);
    press("lvl_429.z_all");
    // This tick ends the pause, so the press began inside it and its release comes after it. The
    // release must not be taken for the second early one, which would show picture 3.
    tick(1);
    release("lvl_429.back");
    EXPECT_EQ(frameOf("lvl_429"), 2);
    earlyRelease();
    int lost = now;
    EXPECT_EQ(frameOf("lvl_429"), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s429_try2 once"});
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(node("lvl_429.z_all")->listenerCount(), 0);
    tick(319);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Loose"), Ticks{lost + 320});
}

TEST_F(Level429Test, AfterTheForgivenReleaseACompleteHoldLeadsOnToTheWin) {
    start();
    earlyRelease();
    tick(130);
    int held = hold();
    EXPECT_EQ(frameOf("lvl_429"), 4);
    tick(85);
    tapAll(5);
    EXPECT_EQ(frameOf("lvl_429"), 5);
    tick(235);
    // The taps take no ticks, so the win is counted straight from the opening of the window.
    EXPECT_EQ(ticksOf("Win"), Ticks{held + 85 + 235});
}

TEST_F(Level429Test, AHintAskedDuringTheHoldFollowsThePuzzleWithoutFreeingTheButton) {
    start();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_429.hint"), 2);
    hold();
    EXPECT_EQ(frameOf("lvl_429.hint"), 3);
    // The open hint moves to the next step by itself, and the flag stays set because the hint is
    // still on view.
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    tick(85);
    EXPECT_EQ(frameOf("lvl_429.hint"), 4);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    tapAll(5);
    EXPECT_EQ(frameOf("lvl_429.hint"), 1);
}

TEST_F(Level429Test, WithNoHintShownTheStepsMoveOnAndTheButtonShowsTheCurrentOne) {
    start();
    hold();
    EXPECT_EQ(frameOf("lvl_429.hint"), 1);
    tick(85);
    EXPECT_EQ(frameOf("lvl_429.hint"), 1);
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    // The step advanced twice while the hint was hidden, so it opens on frame 4 and not on the
    // first step's frame 2.
    EXPECT_EQ(frameOf("lvl_429.hint"), 4);
}

TEST_F(Level429Test, TheHiddenKeySevenIsTakenOnceOrShownTaken) {
    start();
    press("lvl_429.z_skov");
    EXPECT_EQ(ticksOf("TakeKey"), Ticks{0});
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[7], 1);
    EXPECT_EQ(frameOf("lvl_429"), 1);  // the key's press is no press on the scene
    // Twice the length of a hold: had the key's press also reached z_all, the picture would have
    // changed to 4.
    tick(200);
    EXPECT_EQ(frameOf("lvl_429"), 1);
    press("lvl_429.z_skov");
    EXPECT_EQ(ticksOf("TakeKey").size(), 1u);

    // A fresh scene in the same test finds the key already taken, shows frame 101 at once and
    // gives the zone no listener.
    start();
    EXPECT_EQ(frameOf("lvl_429.skov"), 101);
    EXPECT_EQ(node("lvl_429.z_skov")->listenerCount(), 0);
}

TEST_F(Level429Test, DestroyStopsTheOnceChannelAndLeavesNothing) {
    start();
    earlyRelease();
    tick(130);
    // The second early release starts the sound on the once channel and leaves a loss due in 320
    // ticks, so destroy() has both to clear.
    earlyRelease();
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    tick(2000);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
