/*
 * Checks scene 431, won by five taps that each follow the last by fewer than 20 ticks. The first
 * broken burst just changes the picture and locks the zone for 100 ticks; the second one loses.
 * Either ending turns the tap zone off at once and reports later, 370 ticks after the fifth tap or
 * 135 after the break. The hidden key has a zone of its own and works beside all this, even during
 * an ending. The last tests cover the clean-up and the layout of the scene's frames.
 */
#include "game/levels/level431.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;

class Level431Test : public levels_test::LevelFixture {
  protected:
    // Neither destroys an earlier scene nor resets now. Tests that loop destroy the scene
    // themselves, and expected ticks are worked out from a value of now saved on the way.
    void start() {
        scene = std::make_shared<game::Level431>(*layer);
        watch(*scene);
        takeTrace();
    }

    // A press without a release is enough, since the taps are counted on the press.
    void tapAll() { press("lvl_431.z_all"); }
    // Taps with `gap` ticks before each one after the first.
    void taps(int count, int gap = 1) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) tick(gap);
            tapAll();
        }
    }
    // The first try broken: one tap, then the window runs out; returns the tick of the break.
    int breakOnce() {
        tapAll();
        // On the 20th tick after the tap the window runs out. Called a second time, after the
        // lock, the same steps produce the losing break.
        tick(20);
        return now;
    }

    std::shared_ptr<game::Level431> scene;
};

TEST_F(Level431Test, FiveQuickTapsWinWithWin370TicksAfterTheFifth) {
    start();
    EXPECT_EQ(frameOf("lvl_431"), 1);
    EXPECT_TRUE(node("lvl_431.z_all")->buttonMode);
    tick(3);
    taps(5, 2);
    int fifth = now;
    EXPECT_EQ(frameOf("lvl_431"), 4);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sound s431_final once"}));
    EXPECT_FALSE(node("lvl_431.z_all")->buttonMode);

    tick(74);
    EXPECT_TRUE(sounds().empty());
    tick(1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sound s431_final2 fx"}));
    // 75 ticks have already passed, so this stops at 369, one tick before the report.
    tick(369 - 75);
    EXPECT_TRUE(ticksOf("Win").empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), (std::vector<int>{fifth + 370}));
    tick(2000);
    EXPECT_EQ(ticksOf("Win").size(), 1u);
    EXPECT_TRUE(ticksOf("Loose").empty());
    EXPECT_EQ(frameOf("lvl_431"), 4);  // the last picture stays until destroy()
}

TEST_F(Level431Test, TheFifthTapMustComeBeforeThe20thTick) {
    struct Case {
        int gap;
        int frameAfter;
    };
    for (const Case c : {Case{19, 4}, Case{20, 2}}) {
        start();
        taps(4);
        tick(c.gap);
        // With a gap of 20 the burst broke on the last tick of the wait, so this tap falls into
        // the lock and picture 2 stays.
        tapAll();
        EXPECT_EQ(frameOf("lvl_431"), c.frameAfter) << "fifth tap after " << c.gap << " ticks";
        // The scene has to go before the next case starts its own on the same layer, because
        // start() leaves it in place.
        scene->destroy();
        scene.reset();
        reports.clear();
    }
}

TEST_F(Level431Test, TheFirstBreakIsAGagAndTapsDuringTheLockAreIgnored) {
    start();
    taps(3);
    tick(20);
    EXPECT_EQ(frameOf("lvl_431"), 2);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sound s431_tuj1 fx"}));

    // Taps all through the 100-tick lock neither count nor restart the window.
    for (int i = 0; i < 99; i += 9) {
        // Eleven rounds of 9 ticks: the last tap comes 90 ticks after the break and the loop ends
        // at 99, still inside the lock.
        tapAll();
        tick(9);
    }
    // Had one of those taps been counted, its window would have run out by now and shown the
    // losing picture 3.
    tick(300);
    EXPECT_EQ(frameOf("lvl_431"), 2);
    EXPECT_TRUE(reports.empty());

    // Counting from zero: four quick taps are not yet the win, the fifth is.
    taps(4);
    EXPECT_EQ(frameOf("lvl_431"), 2);
    tick(1);
    tapAll();
    EXPECT_EQ(frameOf("lvl_431"), 4);
    int fifth = now;
    tick(400);
    EXPECT_EQ(ticksOf("Win"), (std::vector<int>{fifth + 370}));
    EXPECT_TRUE(ticksOf("Loose").empty());
}

TEST_F(Level431Test, TheLockLastsExactly100TicksAfterTheBreak) {
    struct Case {
        int wait;        // ticks after the break before the tap
        int frameAfter;  // 20 ticks after the tap: 2 ignored, 3 taken (and broken again)
    };
    for (const Case c : {Case{99, 2}, Case{100, 3}}) {
        start();
        breakOnce();
        tick(c.wait);
        tapAll();
        // Twenty ticks make the outcome visible: a tap that was taken has broken its burst again
        // and shows 3, while an ignored one leaves 2.
        tick(20);
        EXPECT_EQ(frameOf("lvl_431"), c.frameAfter) << "tap " << c.wait << " ticks after the break";
        scene->destroy();
    }
}

TEST_F(Level431Test, TheSecondBrokenBurstLosesWithLoose135TicksLater) {
    start();
    breakOnce();
    tick(100);
    // Clears the first break's sound, so the losing sound can be checked on its own.
    sounds();
    taps(4, 3);
    // The window is measured from the latest tap, not the first: 28 ticks after the first tap the
    // burst is still alive.
    tick(19);
    EXPECT_EQ(frameOf("lvl_431"), 2);
    tick(1);
    int broke = now;
    EXPECT_EQ(frameOf("lvl_431"), 3);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sound s431_tuj2 fx"}));
    EXPECT_FALSE(node("lvl_431.z_all")->buttonMode);
    EXPECT_EQ(node("lvl_431.z_all")->listenerCount(), 0);

    taps(5);  // input is off: nothing wins now
    // The five taps used up 4 ticks, so this brings the scene to 134 ticks after the break.
    tick(134 - 4);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Loose"), (std::vector<int>{broke + 135}));
    tick(1500);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(frameOf("lvl_431"), 3);
}

TEST_F(Level431Test, AHintShownInTheFirstTryStaysThroughTheBreakAndTheEndingHidesIt) {
    start();
    EXPECT_EQ(frameOf("lvl_431.hint"), 1);
    PhisicConstants::HINTS_BOO = true;  // the bar took a hint press
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_431.hint"), 2);

    breakOnce();
    tick(100);
    taps(2);
    // Neither the break nor the new try is a new hint step, so the open hint stays where it was.
    EXPECT_EQ(frameOf("lvl_431.hint"), 2);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);

    tick(1);
    // Together with the two taps before them these make five in one burst.
    taps(3);  // the win: the hint ending hides it and keeps the button blocked
    EXPECT_EQ(frameOf("lvl_431"), 4);
    EXPECT_EQ(frameOf("lvl_431.hint"), 1);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    scene->START_HINT();  // the hint step is -1 now: nothing to show
    EXPECT_EQ(frameOf("lvl_431.hint"), 1);
}

TEST_F(Level431Test, TheLossEndingBlocksTheHintButtonToo) {
    start();
    breakOnce();
    tick(100);
    // A second break, this time after the lock has ended, so it loses.
    breakOnce();
    EXPECT_EQ(frameOf("lvl_431"), 3);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(frameOf("lvl_431.hint"), 1);
}

TEST_F(Level431Test, TheHiddenKeyIsTakenOnceAndAlsoDuringAnEnding) {
    start();
    // The key's zone takes presses but is not in button mode, unlike z_all.
    EXPECT_FALSE(node("lvl_431.z_skov")->buttonMode);
    taps(5);  // the win band runs
    // The win turned off z_all but not this zone.
    press("lvl_431.z_skov");
    EXPECT_EQ(ticksOf("TakeKey"), (std::vector<int>{now}));
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[8], 1);
    EXPECT_EQ(PhisicConstants::KEYS_SUMMA, 1);
    // Nothing has read the sounds since start(), so the win's sound comes first and the key's
    // second.
    EXPECT_EQ(sounds(),
              (std::vector<std::string>{"sound s431_final once", "sound s_found_kaka fx"}));
    EXPECT_TRUE(clip("lvl_431.skov")->isPlaying());
    EXPECT_EQ(frameOf("lvl_431.skov"), 2);

    // The key's listener has done its work, so neither the report nor the sum may grow.
    press("lvl_431.z_skov");
    EXPECT_EQ(ticksOf("TakeKey").size(), 1u);
    EXPECT_EQ(PhisicConstants::KEYS_SUMMA, 1);
    // Long enough both for the key's clip to run to its last frame, 101, and for the win to be
    // reported at 370.
    tick(400);
    EXPECT_EQ(frameOf("lvl_431.skov"), 101);
    EXPECT_EQ(ticksOf("Win").size(), 1u);
}

TEST_F(Level431Test, AKeyTakenBeforeShowsTakenAndItsZoneIsDead) {
    // Must be set before start(), because the scene decides while it is built whether to show the
    // key as taken.
    PhisicConstants::KEYS_ARRAY[8] = 1;
    PhisicConstants::KEYS_SUMMA = 1;
    start();
    EXPECT_EQ(frameOf("lvl_431.skov"), 101);
    EXPECT_FALSE(clip("lvl_431.skov")->isPlaying());
    EXPECT_EQ(node("lvl_431.z_skov")->listenerCount(), 0);
    press("lvl_431.z_skov");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(PhisicConstants::KEYS_SUMMA, 1);
}

TEST_F(Level431Test, DestroyLeavesNoListenerNoClipAndNoSound) {
    start();
    taps(5);  // input already off: DEL_LIS runs again in the clean-up
    ASSERT_GT(context().frames().size(), 0);
    // Throws away the winning sound, so the stop made by destroy() is all that is left to read.
    takeTrace();
    scene->destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(context().frames().size(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"stopsound once"}));
    // A second call must do nothing; another stop would show up in the sounds.
    scene->destroy();  // once only
    EXPECT_TRUE(sounds().empty());
    tick(500);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Level431Test, DestroyBeforeTheKeyIsTakenDisarmsItsZone) {
    start();
    // Both zones are held by shared pointers because node() could not find them once the scene has
    // left the layer.
    std::shared_ptr<rt::DisplayObject> keyZone = node("lvl_431.z_skov")->shared();
    std::shared_ptr<rt::DisplayObject> zAll = node("lvl_431.z_all")->shared();
    ASSERT_EQ(keyZone->listenerCount(), 1);
    scene->destroy();
    EXPECT_EQ(keyZone->listenerCount(), 0);
    EXPECT_EQ(zAll->listenerCount(), 0);
    EXPECT_FALSE(zAll->buttonMode);
    EXPECT_EQ(PhisicConstants::KEYS_SUMMA, 0);
}

TEST_F(Level431Test, EveryFrameOfTheSceneHasItsZonesHintAndKey) {
    start();
    // The clip is moved by hand through its frames, since play reaches each one in a different way
    // and a child missing on one would go unnoticed.
    rt::Clip* sprite = clip("lvl_431");
    ASSERT_EQ(sprite->totalFrames(), 4);
    for (int f = 1; f <= 4; ++f) {
        sprite->gotoAndStop(f);
        for (const char* name : {"z_all", "z_skov", "hint", "skov"})
            EXPECT_NE(sprite->lookup(name), nullptr) << name << " on frame " << f;
        // The background takes presses over the whole stage, the key zone lies above z_all,
        // and the hint lets presses through.
        for (rt::Point corner :
             {rt::Point{1, 1}, rt::Point{stage().width() - 1, stage().height() - 1}})
            EXPECT_NE(rt::hitTarget(stage(), corner), nullptr) << "frame " << f;
        rt::DisplayObject* key = sprite->lookup("z_skov");
        rt::Rect r = *key->stageBounds();
        // The centre of the key's rectangle must hit the key itself; if z_all lay above it, the
        // key could not be taken.
        EXPECT_EQ(rt::hitTarget(stage(), {r.x + r.width / 2, r.y + r.height / 2}), key);
        auto* hint = sprite->find<rt::Clip>("hint");
        // Frame 1 is the hidden state, so the hint is opened before testing that presses pass
        // through it.
        hint->gotoAndStop(2);
        rt::Rect h = *hint->stageBounds();
        EXPECT_FALSE(hint->contains(rt::hitTarget(stage(), {h.x + 5, h.y + 5})));
        // Hidden again, so the next frame is examined from the same state.
        hint->gotoAndStop(1);
    }
    EXPECT_EQ(clip("lvl_431.hint")->totalFrames(), 2);
    EXPECT_NE(clip("lvl_431.hint")->symbol().labelAt(2), nullptr);
    // The scene shows a taken key on frame 101, so the clip must have exactly that many frames for
    // it to stop there.
    EXPECT_EQ(clip("lvl_431.skov")->totalFrames(), 101);
}

}  // namespace
