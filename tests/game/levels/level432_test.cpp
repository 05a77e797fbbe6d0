/*
 * Drives a Level432 scene through winning, losing and ignored taps and checks frames, sounds, hint
 * state and reports at exact ticks. A test calls start(); her() and crow() then run the clock to
 * an absolute tick and press a zone, so most expected times read as offsets from the crow tap at
 * tick 10. sounds() empties the trace at each look, so a comparison covers just what was heard
 * since the look before. Time limits are checked from both sides, the last refused tick beside the
 * first accepted one.
 */
#include "game/levels/level432.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

// The crow is tapped after tick 10 in each case: its window is open after ticks 45 to 109, and the
// scene is idle again from tick 240.
class Level432Test : public levels_test::LevelFixture {
  protected:
    static constexpr int CROW = 10;

    // Loops call this once per case, so the old scene is destroyed first: make_shared builds the
    // new one before the old pointer is let go, and both would otherwise sit on the same layer.
    // takeTrace() drops whatever building the scene traced.
    void start() {
        if (scene) scene->destroy();
        scene = std::make_shared<game::Level432>(*layer);
        reports.clear();
        now = 0;
        watch(*scene);
        takeTrace();
    }
    // Takes an absolute tick; one already reached gives a count of 0 or less and runs nothing. The
    // this-> is needed because the parameter hides the method tick().
    void until(int tick) { this->tick(tick - now); }
    void her(int at) {
        until(at);
        press("lvl_432.z_her");
    }
    void crow(int at = CROW) {
        until(at);
        press("lvl_432.z_crow");
    }
    // The flag is raised by hand, so a false read later shows that the scene itself freed the
    // button.
    void showHint() {
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
    }

    std::shared_ptr<game::Level432> scene;
};

TEST_F(Level432Test, ATapOnTheFigureInsideTheWindowThenTwoMoreWin) {
    // Ticks 45 and 109, the two ends of the window. The rest is the same for both: second tap at
    // 240, last tap at 320, Win at 580.
    for (int rightAt : {CROW + 35, CROW + 99}) {
        SCOPED_TRACE(rightAt);
        start();
        crow();
        EXPECT_EQ(frameOf("lvl_432"), 3);
        EXPECT_EQ(frameOf("lvl_432.voron.voron_m"), 2);
        EXPECT_EQ(sounds(), Sounds{"sound s432_crow once"});
        her(rightAt);
        EXPECT_EQ(frameOf("lvl_432.voron"), 2);
        EXPECT_TRUE(clip("lvl_432.voron")->isPlaying());
        EXPECT_EQ(sounds(), Sounds{"sound s432_her2 fx"});
        EXPECT_FALSE(node("lvl_432.z_crow")->buttonMode);
        her(rightAt + 1);  // the crow still flies: ignored
        until(CROW + 205);
        EXPECT_EQ(sounds(), Sounds{"sound s432_crow2 fx"});
        her(CROW + 229);  // the crow band has not ended: ignored
        EXPECT_EQ(frameOf("lvl_432"), 3);
        her(CROW + 230);
        int second = now;
        EXPECT_EQ(frameOf("lvl_432"), 4);
        EXPECT_EQ(sounds(), Sounds{"sound s432_her3 fx"});
        her(second + 79);
        EXPECT_EQ(frameOf("lvl_432"), 4);
        her(second + 80);
        int last = now;
        EXPECT_EQ(frameOf("lvl_432"), 5);
        EXPECT_EQ(sounds(), Sounds{"sound s432_her4 once"});
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        EXPECT_EQ(node("lvl_432.z_her")->listenerCount(), 0);
        until(last + 259);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Win"), Ticks{last + 260});
        EXPECT_TRUE(ticksOf("Loose").empty());
    }
}

TEST_F(Level432Test, ATapOnTheFigureWhileIdleBeforeTheRightMoveLoses) {
    struct Case {
        const char* name;
        bool crowFirst;
        int tapAt;
    };
    // The first case taps at tick 5 and gets Loose at 235; the second taps at 240, as soon as the
    // crow's 230 ticks are over, and gets it at 470.
    const Case cases[] = {
        {"before the crow", false, 5},
        {"after a missed window", true, CROW + 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        showHint();
        if (c.crowFirst) crow();
        her(c.tapAt);
        int tapped = now;
        EXPECT_EQ(frameOf("lvl_432"), 2);
        EXPECT_EQ(sounds().back(), "sound s432_her1 once");
        EXPECT_EQ(frameOf("lvl_432.hint"), 1);
        // The loss hides the hint but leaves the flag up, unlike a step change, which hides the
        // hint and clears it.
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        crow(tapped + 1);  // input off
        EXPECT_EQ(frameOf("lvl_432"), 2);
        until(tapped + 229);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{tapped + 230});
    }
}

TEST_F(Level432Test, OutsideTheWindowATapOnTheFigureIsIgnored) {
    // Ticks 10, 44, 110 and 239. The wait to tick 510 outlasts the 230 ticks a loss takes, even
    // one counted from the last of them (469).
    for (int at : {CROW, CROW + 34, CROW + 100, CROW + 229}) {
        SCOPED_TRACE(at);
        start();
        crow();
        her(at);
        EXPECT_EQ(frameOf("lvl_432"), 3);
        EXPECT_EQ(frameOf("lvl_432.voron"), 1);
        until(CROW + 500);
        EXPECT_TRUE(reports.empty());
    }
}

TEST_F(Level432Test, AMissedWindowTurnsTheHintBackAndTheCrowMayBeTappedAgain) {
    start();
    showHint();
    EXPECT_EQ(frameOf("lvl_432.hint"), 2);
    crow();  // re-target 1: the shown hint turns
    EXPECT_EQ(frameOf("lvl_432.hint"), 3);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    crow(CROW + 50);  // not idle: ignored
    EXPECT_EQ(sounds(), Sounds{"sound s432_crow once"});
    until(CROW + 99);
    EXPECT_EQ(frameOf("lvl_432.hint"), 3);
    tick(1);  // the window was missed: next step 0
    EXPECT_EQ(frameOf("lvl_432.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    crow(CROW + 229);
    EXPECT_EQ(sounds(), Sounds{"sound s432_crow2 fx"});  // not idle yet: no new crow
    crow(CROW + 230);
    EXPECT_EQ(sounds().back(), "sound s432_crow once");
    // Times now count from the second crow tap at 240: the hit at 275, the next taps at 470 and
    // 550, Win at 810.
    int again = now;
    showHint();
    EXPECT_EQ(frameOf("lvl_432.hint"), 3);
    her(again + 35);                        // the new window
    EXPECT_EQ(frameOf("lvl_432.hint"), 1);  // next step 2
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    showHint();
    EXPECT_EQ(frameOf("lvl_432.hint"), 4);
    her(again + 230);  // next step 2 again: the hint hidden, the button free
    EXPECT_EQ(frameOf("lvl_432.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    her(again + 310);
    until(again + 310 + 260);
    EXPECT_EQ(ticksOf("Win"), Ticks{again + 570});
}

TEST_F(Level432Test, WithNoHintShownTheCrowTapOnlyMovesTheHintStep) {
    start();
    // The step moves although the hint stays hidden on frame 1, so the hint asked for afterwards
    // opens on frame 3 instead of 2.
    crow();
    EXPECT_EQ(frameOf("lvl_432.hint"), 1);
    showHint();
    EXPECT_EQ(frameOf("lvl_432.hint"), 3);
}

TEST_F(Level432Test, DestroyStopsTheOnceChannelAndLeavesNothing) {
    start();
    crow();
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(context().frames().size(), 0);
    scene.reset();
}

}  // namespace
