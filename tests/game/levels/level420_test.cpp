/*
 * Plays a scene that asks three questions, answered on z_yes or z_no, and checks its two endings
 * and its achievement. Three answers of any kind lose, while five quick presses on z_akin win,
 * with a picture that depends on the question shown. Answers and bursts count only after the
 * 90-tick opening and while the scene is idle, but presses on z_no are counted for the achievement
 * at any time. Most tests therefore call skipOpening() first and then move on by exact tick
 * counts.
 */
#include "game/levels/level420.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;

class Level420Test : public levels_test::LevelFixture {
  protected:
    // Does not remove an earlier scene or reset the clock; tests that play several rounds go
    // through restart().
    void start() {
        scene = std::make_shared<game::Level420>(*layer);
        watch(*scene);
        takeTrace();
    }
    void restart() {
        if (scene) scene->destroy();
        scene.reset();
        reports.clear();
        now = 0;
        start();
    }
    void until(int tick) { this->tick(tick - now); }
    // The opening is over at tick 90: the first question is shown and input is taken.
    void skipOpening() { until(90); }
    // The gap falls between presses, not after the last, so akin(4, 19) takes 57 ticks. The
    // default of 1 matters because two presses within one tick count as one.
    void akin(int count, int gap = 1) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) tick(gap);
            press("lvl_420.z_akin");
        }
    }
    // An answer, then its 50 ticks until the next question is idle.
    void answer(const std::string& zone) {
        press("lvl_420." + zone);
        tick(50);
    }

    std::shared_ptr<game::Level420> scene;
};

TEST_F(Level420Test, TheOpeningShowsTheFirstQuestionAndTakesNoInputFor90Ticks) {
    start();
    EXPECT_EQ(frameOf("lvl_420"), 1);
    // The zones look pressable from the start although the presses below are ignored, so
    // buttonMode is no sign of open input here.
    for (const char* zone : {"z_yes", "z_no", "z_akin"})
        EXPECT_TRUE(node(std::string("lvl_420.") + zone)->buttonMode) << zone;
    until(29);
    EXPECT_EQ(frameOf("lvl_420"), 1);
    until(30);
    EXPECT_EQ(frameOf("lvl_420"), 2);
    EXPECT_EQ(sounds(), Sounds{"sound s420_appear1 fx"});

    // Every tap up to tick 89 is ignored, five quick taps on the guesser too.
    until(84);
    press("lvl_420.z_yes");
    // Five presses from tick 84 to 88: the same burst would win once the opening is over.
    akin(5);
    until(89);
    press("lvl_420.z_yes");
    EXPECT_EQ(frameOf("lvl_420.anim_yes"), 1);
    EXPECT_TRUE(sounds().empty());
    // Long enough for the effect of a wrongly accepted answer or burst to show up in the frame or
    // the reports.
    tick(300);
    EXPECT_EQ(frameOf("lvl_420"), 2);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Level420Test, AQuickBurstOnTheGuesserWinsWithThePictureOfTheQuestionShown) {
    struct Case {
        int answersBefore;
        int question;  // the frame shown when the burst comes
        int win;
    };
    // Question frames 2, 3 and 4 lead to win frames 8, 6 and 7, so the picture does not follow the
    // order of the questions.
    for (const Case c : {Case{0, 2, 8}, Case{1, 3, 6}, Case{2, 4, 7}}) {
        restart();
        skipOpening();
        for (int i = 0; i < c.answersBefore; ++i)
            answer(i % 2 == 0 ? "z_yes" : "z_no");
        ASSERT_EQ(frameOf("lvl_420"), c.question);
        sounds();
        // 19 ticks is the longest gap that keeps a burst alive; at the 20th it is broken. All four
        // gaps here are 19.
        akin(4, 19);
        EXPECT_EQ(frameOf("lvl_420"), c.question);
        tick(19);
        akin(1);
        int fifth = now;
        EXPECT_EQ(frameOf("lvl_420"), c.win) << "after question " << c.question;
        EXPECT_EQ(sounds(), Sounds{"sound s420_final2 fx"});
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        for (const char* zone : {"z_yes", "z_no", "z_akin"})
            EXPECT_EQ(node(std::string("lvl_420.") + zone)->listenerCount(), 0) << zone;
        until(fifth + 164);
        EXPECT_TRUE(reports.empty());
        tick(1);
        EXPECT_EQ(ticksOf("Win"), std::vector<int>{fifth + 165});
        tick(1000);
        EXPECT_EQ(reports.size(), 1u);
        EXPECT_EQ(frameOf("lvl_420"), c.win);
    }
}

TEST_F(Level420Test, TheThirdAnswerInAnyMixLoses) {
    // The mixes show that only the number of answers matters, not which button gave them.
    for (const auto& mix : {std::vector<std::string>{"z_yes", "z_yes", "z_yes"},
                            std::vector<std::string>{"z_no", "z_yes", "z_no"},
                            std::vector<std::string>{"z_yes", "z_no", "z_yes"}}) {
        restart();
        skipOpening();
        sounds();
        press("lvl_420." + mix[0]);
        EXPECT_EQ(frameOf(mix[0] == "z_yes" ? "lvl_420.anim_yes" : "lvl_420.anim_no"), 2);
        // The next question appears 20 ticks after an answer and becomes idle 30 ticks later,
        // which makes up the 50 ticks in answer().
        tick(20);
        EXPECT_EQ(frameOf("lvl_420"), 3);
        EXPECT_EQ(sounds(), (Sounds{"sound s420_click fx", "sound s420_appear2 fx"}));
        tick(30);
        press("lvl_420." + mix[1]);
        tick(20);
        EXPECT_EQ(frameOf("lvl_420"), 4);
        EXPECT_EQ(sounds(), (Sounds{"sound s420_click fx", "sound s420_appear3 fx"}));
        tick(30);
        press("lvl_420." + mix[2]);
        int third = now;
        EXPECT_TRUE(PhisicConstants::HINTS_BOO);
        // Five presses would win if the burst were still counted, so this shows that the third
        // answer is final at once, before frame 5 appears.
        for (int i = 0; i < 5; ++i)
            press("lvl_420.z_akin");  // input is off
        tick(19);
        EXPECT_EQ(frameOf("lvl_420"), 4);
        tick(1);
        EXPECT_EQ(frameOf("lvl_420"), 5);
        EXPECT_EQ(sounds(), (Sounds{"sound s420_click fx", "sound s420_final1 once"}));
        // The 200 ticks run from the third answer, not from frame 5, which came 20 ticks after it.
        until(third + 199);
        EXPECT_TRUE(ticksOf("Loose").empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), std::vector<int>{third + 200});
        EXPECT_TRUE(ticksOf("Win").empty());
    }
}

TEST_F(Level420Test, AnAnswerIsTakenOnlyWhileIdle) {
    start();
    skipOpening();
    press("lvl_420.z_yes");
    // The first answer is at tick 90, so the two presses at 139 are ignored and the one at 140 is
    // taken as the second answer.
    tick(49);  // the next question is not idle before its 50th tick
    press("lvl_420.z_yes");
    press("lvl_420.z_no");
    tick(1);
    press("lvl_420.z_yes");
    tick(50);
    EXPECT_EQ(frameOf("lvl_420"), 4);  // two answers taken, not four
    tick(400);
    EXPECT_TRUE(ticksOf("Loose").empty());
}

TEST_F(Level420Test, TheThirdPressOnNoEarnsTheAchievementWhenever) {
    struct Case {
        const char* name;
        std::vector<int> pressTicks;  // ticks of the presses on z_no
        int looseAt;                  // 0: no loss
    };
    // Presses that answer nothing still count: those at 5, 6 and 7 fall in the opening, and the
    // one at 96 in the animation started at 95. In the last case the presses are 50 ticks apart,
    // so each is an answer, and the third, at 190, loses at 190 + 200 = 390.
    const Case cases[] = {
        {"all in the opening", {5, 6, 7}, 0},
        {"the opening, then an answer's animation", {10, 95, 96}, 0},
        {"three answers", {90, 140, 190}, 390},
    };
    for (const Case& c : cases) {
        restart();
        for (int at : c.pressTicks) {
            until(at);
            press("lvl_420.z_no");
        }
        EXPECT_EQ(ticksOf("AchInLevel"), std::vector<int>{c.pressTicks.back()}) << c.name;
        // Further presses never earn it again.
        for (int i = 0; i < 4; ++i) {
            tick(60);
            press("lvl_420.z_no");
        }
        until(600);
        EXPECT_EQ(ticksOf("AchInLevel").size(), 1u) << c.name;
        if (c.looseAt > 0) {
            EXPECT_EQ(ticksOf("Loose"), std::vector<int>{c.looseAt}) << c.name;
        }
    }
}

TEST_F(Level420Test, PressesOnNoDuringABurstCountButAnswerNothing) {
    start();
    skipOpening();
    akin(2);
    // Both presses count though they share a tick, unlike those on the guesser. The third comes a
    // tick later and earns the achievement.
    press("lvl_420.z_no");
    press("lvl_420.z_no");
    tick(1);
    press("lvl_420.z_no");
    EXPECT_EQ(ticksOf("AchInLevel"), std::vector<int>{now});
    EXPECT_EQ(frameOf("lvl_420.anim_no"), 1);
    // The burst was not broken by the presses on z_no: 2 + 3 makes five, and the win for the first
    // question follows.
    akin(3);
    EXPECT_EQ(frameOf("lvl_420"), 8);
    tick(200);
    EXPECT_EQ(ticksOf("Win").size(), 1u);
    EXPECT_TRUE(ticksOf("Loose").empty());
}

TEST_F(Level420Test, TwoTapsBetweenTheSameTwoTicksCountOnce) {
    start();
    skipOpening();
    for (int i = 0; i < 4; ++i) {
        press("lvl_420.z_akin");
        press("lvl_420.z_akin");
        tick(1);
    }
    EXPECT_EQ(frameOf("lvl_420"), 2);  // four taps counted of eight
    press("lvl_420.z_akin");
    EXPECT_EQ(frameOf("lvl_420"), 8);
}

TEST_F(Level420Test, ABrokenBurstOnlyStartsTheCountAgain) {
    start();
    skipOpening();
    akin(4);
    tick(20);  // broken at the 20th tick
    // Eight presses in all, but the pause restarted the count, so this burst stands at four and
    // does not win.
    akin(4);
    EXPECT_EQ(frameOf("lvl_420"), 2);
    tick(20);
    press("lvl_420.z_yes");  // idle again: answers are taken
    EXPECT_EQ(frameOf("lvl_420.anim_yes"), 2);
    tick(50);
    akin(5);
    // The answer moved the scene on to the second question, hence win frame 6 and not 8.
    EXPECT_EQ(frameOf("lvl_420"), 6);
}

TEST_F(Level420Test, TheHintStaysOnStepZeroUntilAnEnding) {
    start();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_420.hint"), 2);
    skipOpening();
    answer("z_yes");
    EXPECT_EQ(frameOf("lvl_420.hint"), 2);
    akin(5);
    EXPECT_EQ(frameOf("lvl_420.hint"), 1);
    // After an ending the hint can no longer be called up, so the frame stays 1.
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_420.hint"), 1);
}

TEST_F(Level420Test, DestroyStopsTheOnceChannelAndLeavesNothing) {
    start();
    skipOpening();
    // Holds the zone beyond the scene's life, so that its listeners can still be counted after
    // destroy().
    std::shared_ptr<rt::DisplayObject> no = node("lvl_420.z_no")->shared();
    answer("z_no");
    answer("z_no");
    press("lvl_420.z_no");
    tick(20);  // the loss plays on the once channel
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(no->listenerCount(), 0);
    EXPECT_EQ(context().frames().size(), 0);
    // "Loose" was due 200 ticks after the third answer, so 300 more would show it if a cue had
    // survived destroy().
    tick(300);
    EXPECT_EQ(reports.size(), 1u);  // the achievement only: no "Loose" after destroy()
}

}  // namespace
