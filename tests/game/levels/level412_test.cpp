/*
 * Checks a level of four spaced taps followed by one swipe up, with music and a loop that start on
 * the fourth tap. The swipe wins; releasing a followed press without it loses. Taps need 60 ticks
 * between them and the swipe is accepted 50 ticks after the last tap, so the tests probe both
 * sides of these limits. A hidden key is tested apart, as its state outlives the scene.
 */
#include "game/levels/level412.h"

#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "game/state/phisic_constants.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

constexpr double X = 640, Y = 500;

class Level412Test : public levels_test::DragFixture {
  protected:
    // Replaces the scene and resets reports and clock, but not the keys already taken, which the
    // key test relies on when it starts twice.
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level412>(*layer);
        watch(*scene);
        takeTrace();
    }
    int frame() const { return frameOf("lvl_412"); }
    void tap() {
        pressAt("lvl_412.z_all", X, Y);
        releaseAt("lvl_412.z_all", X, Y);
    }
    // The four taps, each once the one before has settled; the swipe is wanted after.
    void fourTaps() {
        for (int i = 0; i < 3; ++i) {
            tap();
            tick(60);
        }
        tap();
        tick(50);
        sounds();
    }

    std::shared_ptr<game::Level412> scene;
};

TEST_F(Level412Test, FourTapsThenASwipeUpWin) {
    start();
    for (int f : {2, 3, 4}) {
        tap();
        EXPECT_EQ(frame(), f);
        EXPECT_EQ(sounds(), Sounds{"sound s412_fill fx"});
        tick(59);
        tap();  // one tick early: ignored
        EXPECT_EQ(frame(), f);
        tick(1);
    }
    // During the taps nothing listens on the layer, so no drag is followed and releasing a tap
    // cannot lose.
    EXPECT_EQ(layer->listenerCount(), 0);
    pressAt("lvl_412.z_all", X, Y);
    EXPECT_EQ(frame(), 5);
    EXPECT_EQ(sounds(), (Sounds{"sound track04 music", "sound s412_moyka loop"}));
    // The release of the fourth tap itself is no losing release.
    releaseAt("lvl_412.z_all", X, Y);
    // One tick short of 50, a press is not followed at all: its 300 px upward do not win and its
    // release does not lose.
    tick(49);
    pressAt("lvl_412.z_all", X, Y);
    moveTo("lvl_412.back", X, Y - 300);
    EXPECT_EQ(frame(), 5);
    releaseAt("lvl_412.back", X, Y - 300);
    tick(1);
    tick(500);
    EXPECT_TRUE(reports.empty());
    pressAt("lvl_412.z_all", X, Y);
    // Moving right and down does not end the attempt. The same press can still win once it is more
    // than 100 px above its starting point.
    moveTo("lvl_412.back", X + 300, Y + 200);
    moveTo("lvl_412.back", X, Y - 100);
    EXPECT_EQ(frame(), 5);
    moveTo("lvl_412.back", X, Y - 101);
    int won = now;
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(sounds(), (Sounds{"stopsound loop", "sound s412_final once"}));
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(layer->listenerCount(), 0);
    // The win has two delays: music stops at 65 ticks, and 180 more bring the report at 245.
    tick(65);
    EXPECT_EQ(sounds(), Sounds{"stopsound music"});
    tick(179);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{won + 245});
    tick(2000);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Level412Test, AReleaseInsteadOfTheSwipeLosesWhileTheLoopPlaysOn) {
    start();
    fourTaps();
    pressAt("lvl_412.z_all", X, Y);
    moveTo("lvl_412.back", X, Y - 100);
    releaseAt("lvl_412.back", X, Y - 100);
    int released = now;
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(layer->listenerCount(), 0);
    EXPECT_EQ(node("lvl_412.z_all")->listenerCount(), 0);
    tick(24);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Loose"), Ticks{released + 25});
    EXPECT_EQ(frame(), 5);
    tick(2000);
    EXPECT_TRUE(sounds().empty());  // neither music nor loop stops with the loss
    EXPECT_EQ(reports.size(), 1u);
    scene->destroy();
    // The loop still sounding after the loss is stopped by destroy(); the music is not.
    EXPECT_EQ(sounds(), Sounds{"stopsound loop"});
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(Level412Test, TheHintStepsAreTheTapsAndThenTheSwipe) {
    start();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_412.hint"), 2);
    tap();
    EXPECT_EQ(frameOf("lvl_412.hint"), 1);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    // Its first tap falls on the same tick as the one above and is ignored, so the three that
    // follow complete the four.
    fourTaps();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_412.hint"), 3);
}

TEST_F(Level412Test, TheHiddenKeyFourIsTakenOnceOrShownTaken) {
    start();
    pressAt("lvl_412.z_skov", 1190, 570);
    EXPECT_EQ(ticksOf("TakeKey"), Ticks{0});
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[4], 1);
    // The key taken above is still recorded, so the new scene shows it as taken and its zone
    // listens for nothing.
    start();
    EXPECT_EQ(frameOf("lvl_412.skov"), 101);
    EXPECT_EQ(node("lvl_412.z_skov")->listenerCount(), 0);
}

}  // namespace
