/*
 * Tests a game of four frogs in which the number of quick taps decides what happens. Five taps in
 * one series pick a frog; a shorter series turns its frog to the other colour once 15 ticks pass
 * without a tap. If the turns leave all four alike, the level is lost. A picked frog must be
 * tapped again after 175 ticks, and a last tap anywhere on the scene, 100 ticks later, reports the
 * win. The helpers tap in series and read colours and figures from clip frames.
 */
#include "game/levels/level408.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;

class Level408Test : public levels_test::LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level408>(*layer);
        watch(*scene);
        takeTrace();
    }
    void until(int tick) { this->tick(tick - now); }
    static std::string frog(int n) { return "lvl_408.frog" + std::to_string(n); }
    // The gap runs only between taps, with no tick before the first or after the last: tapFrog(3,
    // 5, 2) taps on ticks 0, 2, 4, 6 and 8 and returns on tick 8.
    void tapFrog(int n, int count = 1, int gap = 1) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) tick(gap);
            press("lvl_408.z_frog" + std::to_string(n));
        }
    }
    // A short series of one tap on frog n, played out until the scene is idle again.
    void flip(int n) {
        tapFrog(n);
        // 15 ticks for the window to run out and 5 more until taps count again. The turn may still
        // be playing then, so a test that reads the colour ticks on first.
        tick(20);
    }
    // The colour a frog shows: frame 1 or the end of its turn back shows 0, frame 20 shows 1.
    int colourOf(int n) const { return frameOf(frog(n)) == 20 ? 1 : 0; }
    // A frog holds one figure for each colour, and the caller names the colour it expects to be
    // showing. Frog 2 starts at colour 1, so figureFrame(2, 1) reads its fr2. The tests meet frame
    // 1 at rest, 2 in the loss, 3 when picked and 4 on the others in the win.
    int figureFrame(int n, int colour) const {
        return frameOf(frog(n) + (colour == 0 ? ".fr1" : ".fr2"));
    }

    std::shared_ptr<game::Level408> scene;
};

TEST_F(Level408Test, FramesOfTheFrogsAtStart) {
    start();
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(frameOf(frog(n)), n % 2 == 1 ? 1 : 20) << n;
        EXPECT_TRUE(node("lvl_408.z_frog" + std::to_string(n))->buttonMode) << n;
    }
}

TEST_F(Level408Test, ABurstPicksAFrogAndTheFinishingTapsWin) {
    start();
    tapFrog(3, 5, 2);
    int burst = now;
    EXPECT_EQ(figureFrame(3, 0), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s408_blev once"});
    for (int n : {1, 2, 4}) {
        EXPECT_FALSE(node("lvl_408.z_frog" + std::to_string(n))->buttonMode) << n;
        EXPECT_EQ(node("lvl_408.z_frog" + std::to_string(n))->listenerCount(), 0) << n;
    }
    tapFrog(1);  // off
    until(burst + 130);
    EXPECT_EQ(sounds(), Sounds{"sound s408_corona fx"});
    // One tick short of the 175 after which the picked frog takes its tap again.
    until(burst + 174);
    tapFrog(3);  // before cue 675: ignored
    EXPECT_EQ(figureFrame(1, 0), 1);
    tick(1);
    press("lvl_408");  // not yet the finishing tap
    tapFrog(3);
    int picked = now;
    EXPECT_EQ(figureFrame(1, 0), 4);
    // Each of the others changes in the figure of its own colour, so frogs 2 and 4 are read at
    // colour 1, while the picked one keeps frame 3.
    EXPECT_EQ(figureFrame(2, 1), 4);
    EXPECT_EQ(figureFrame(4, 1), 4);
    EXPECT_EQ(figureFrame(3, 0), 3);
    EXPECT_EQ(sounds(), Sounds{"sound s408_final music"});
    EXPECT_EQ(node("lvl_408.z_frog3")->listenerCount(), 0);

    until(picked + 99);
    press("lvl_408");
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_TRUE(reports.empty());  // the last tap sends it, not a cue
    tick(500);
    EXPECT_TRUE(reports.empty());
    // The finishing tap was armed on lvl_408, and a press on its child back counts as well.
    press("lvl_408.back");
    EXPECT_EQ(ticksOf("Win"), std::vector<int>{now});
    press("lvl_408.back");
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
}

TEST_F(Level408Test, AShortSeriesTurnsItsFrogWhenTheWindowRunsOut) {
    struct Case {
        int frog;
        int taps;
        int playsFrom;
    };
    // From the starting colours 0, 1, 0, 1 no single series can make them all alike.
    for (const Case c : {Case{1, 1, 2}, Case{2, 4, 21}, Case{3, 2, 2}, Case{4, 3, 21}}) {
        start();
        tapFrog(c.frog, c.taps);
        tick(14);
        EXPECT_FALSE(clip(frog(c.frog))->isPlaying());
        tick(1);
        EXPECT_TRUE(clip(frog(c.frog))->isPlaying()) << c.frog;
        // A turn from colour 0 plays from frame 2 and comes to rest at 20; a turn from colour 1
        // plays from frame 21 on to the end.
        EXPECT_EQ(frameOf(frog(c.frog)), c.playsFrom) << c.frog;
        EXPECT_EQ(sounds(), Sounds{"sound s408_color fx"});
        tapFrog(c.frog);  // from cue 115 until idle: ignored
        tick(4);
        // n % 4 + 1 is the next frog, with 4 going round to 1. This tap comes 19 ticks after the
        // series' last one, still one too early.
        tapFrog(c.frog % 4 + 1);
        tick(1);  // idle: a new series takes taps
        tapFrog(c.frog % 4 + 1);
        tick(50);
        EXPECT_EQ(colourOf(c.frog), c.playsFrom == 2 ? 1 : 0) << c.frog;
        EXPECT_TRUE(reports.empty());
    }
}

TEST_F(Level408Test, TheFifthTapMustComeBeforeThe15thTick) {
    struct Case {
        int gap;
        bool picked;
    };
    // The window starts again at each tap. With a gap of 14 the fifth tap comes on tick 17, later
    // than 15 ticks after the first tap, and still counts; with 15 the turn has begun and the tap
    // is ignored.
    for (const Case c : {Case{14, true}, Case{15, false}}) {
        start();
        tapFrog(2, 4);
        tick(c.gap);
        tapFrog(2);
        EXPECT_EQ(figureFrame(2, 1) == 3, c.picked) << c.gap;
        EXPECT_EQ(clip(frog(2))->isPlaying(), !c.picked) << c.gap;
    }
}

TEST_F(Level408Test, TapsOnAnotherFrogDuringASeriesAreIgnored) {
    start();
    tapFrog(1, 2);
    tapFrog(2, 3);
    // Frog 1 is tapped on ticks 0, 1, 3, 4 and 5, so its own gaps stay well inside the window.
    tapFrog(1, 3);  // frog 1's series reaches five: the other taps did not count or break it
    EXPECT_EQ(figureFrame(1, 0), 3);
    EXPECT_EQ(colourOf(2), 1);
}

TEST_F(Level408Test, TwoSeriesThatMakeAllAlikeLose) {
    start();
    // The colours go from 0, 1, 0, 1 to 0, 0, 0, 1, which is still mixed; the second flip makes
    // them all 0.
    flip(2);
    flip(4);
    int alike = now;  // cue 120 of the second series
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(node("lvl_408.z_frog" + std::to_string(n))->listenerCount(), 0) << n;
    sounds();
    until(alike + 15);
    EXPECT_EQ(sounds(), Sounds{"sound s408_smeh fx"});
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(figureFrame(n, 0), 2) << n;
    until(alike + 109);
    EXPECT_TRUE(reports.empty());
    tick(1);
    // Each flip takes 20 ticks, so alike is 40 and the loss is due on tick 150.
    EXPECT_EQ(ticksOf("Loose"), std::vector<int>{alike + 110});
}

TEST_F(Level408Test, AFrogThatChangedColourIsPickedInItsNewColour) {
    start();
    flip(1);
    tick(30);  // its turn has played out
    ASSERT_EQ(colourOf(1), 1);
    tapFrog(1, 5);
    EXPECT_EQ(figureFrame(1, 1), 3);
    EXPECT_EQ(figureFrame(1, 0), 1);
    tick(175);
    tapFrog(1);
    EXPECT_EQ(figureFrame(2, 1), 4);
    EXPECT_EQ(figureFrame(3, 0), 4);
}

TEST_F(Level408Test, HintStepsNameThePickedFrogAndFreeTheButtonForTheWin) {
    for (int n = 1; n <= 4; ++n) {
        start();
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        EXPECT_EQ(frameOf("lvl_408.hint"), 2);
        tapFrog(n, 5);
        EXPECT_EQ(frameOf("lvl_408.hint"), 1);
        EXPECT_FALSE(PhisicConstants::HINTS_BOO);
        // The step change hid the hint and cleared this flag, so the next hint has to be asked for
        // anew.
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        // The picked frog has its own hint, frames 3 to 6 for frogs 1 to 4, between 2 at the start
        // and 7 for the finishing tap.
        EXPECT_EQ(frameOf("lvl_408.hint"), n + 2) << n;
        tick(175);
        tapFrog(n);
        EXPECT_FALSE(PhisicConstants::HINTS_BOO);
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        EXPECT_EQ(frameOf("lvl_408.hint"), 7);
        tick(100);
        press("lvl_408.back");
        EXPECT_EQ(frameOf("lvl_408.hint"), 1);
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    }
}

TEST_F(Level408Test, DestroyBeforeTheFinishingTapLeavesNoHandler) {
    start();
    tapFrog(4, 5);
    // 100 ticks more than the frog needs: the tap that follows may come late.
    tick(275);
    tapFrog(4);
    tick(100);
    // Keeps the sprite alive past destroy(), so its listeners can still be counted once it is off
    // the layer.
    std::shared_ptr<rt::DisplayObject> sprite = node("lvl_408")->shared();
    ASSERT_GT(sprite->listenerCount(), 0);
    sounds();
    scene->destroy();
    EXPECT_EQ(sprite->listenerCount(), 0);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(context().frames().size(), 0);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
