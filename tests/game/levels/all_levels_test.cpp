/*
 * Drives the protected machinery of game::AllLevels through a small scene described in JSON. Probe
 * makes the protected members public, and the fixture puts one Probe on the layer and watches what
 * it reports. Results are read back as clip frames, listener counts, reports by tick and the
 * HINTS_BOO flag. HINTS_BOO and KEYS_ARRAY belong to PhisicConstants and not to a scene, so a case
 * sets them itself where its outcome depends on them.
 */
#include "game/levels/all_levels.h"

#include <gtest/gtest.h>

#include "game/levels/recipes.h"
#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;

// A scene with a hint of four steps and a key, whose protected machinery the tests drive.
const char* kProbeAssets = R"({"symbols": {
  "probe_scene": {"frames": 3, "stop": "all", "children": [
    {"picture": [0, 0, 400, 300], "name": "back", "label": ""},
    {"zone": [0, 0, 400, 300], "name": "z_all"},
    {"name": "skov", "symbol": "probe_skov"},
    {"zone": [300, 200, 50, 50], "name": "z_skov"},
    {"name": "hint", "symbol": "probe_hint"}]},
  "probe_hint": {"frames": 6, "stop": "all", "mouse": false,
                 "labels": {"2": "step 0", "3": "step 1", "4": "step 2", "5": "step 3", "6": "step 4"}},
  "probe_skov": {"frames": 101, "stop": [[1, 1], [101, 101]]}
}})";

class Probe : public game::AllLevels {
  public:
    explicit Probe(rt::Container& container) : AllLevels(container, "probe_scene") {
        // Gives the scene a listener on z_all, so that the DEL_LIS test has something to find
        // removed.
        clickAll_.on();
        render(&Probe::render1);
    }

    using AllLevels::_sprite;
    using AllLevels::DEL_LIS;
    using AllLevels::DESTROY_KEYS;
    using AllLevels::endLoose;
    using AllLevels::endWin;
    using AllLevels::HINT;
    using AllLevels::hintEnding;
    using AllLevels::HINTS_FUNCITON;
    using AllLevels::hintShown;
    using AllLevels::KEYS_START;
    using AllLevels::nextStep;
    using AllLevels::retarget;
    using AllLevels::tapToFinish;

    int ticks = 0;

  private:
    // Counts the ticks that reach the level; a count that stands still shows that rendering is
    // off.
    void render1(rt::Event&) { ++ticks; }
    // Built after the AllLevels base, which supplies pieces_ and zone(), and before the
    // constructor body switches it on.
    game::levels::Tap clickAll_{pieces_, zone("z_all"), [] {}};
};

class AllLevelsTest : public levels_test::LevelFixture {
  protected:
    AllLevelsTest() {
        addAssets(kProbeAssets);
        scene = std::make_shared<Probe>(*layer);
        watch(*scene);
    }
    // Label "step N" sits on frame N + 2 of the hint clip, so step 2 reads as 4; frame 1 means no
    // hint is shown.
    int hintFrame() const { return frameOf("probe_scene.hint"); }

    std::shared_ptr<Probe> scene;
};

TEST_F(AllLevelsTest, TheThreeHintFormsAndTheFlag) {
    enum Form { NextStep, Retarget, Ending };
    struct Case {
        Form form;
        int k;
        bool flagBefore;  // a hint of step 0 shows while the flag is up
        int hintFrameAfter;
        int hintAfter;
        bool flagAfter;
    };
    // Only retarget with the flag up leaves a hint on show: step 2 gives frame 4. With the flag
    // down it merely stores the step.
    const Case cases[] = {
        {NextStep, 3, true, 1, 3, false},  // hidden; the button works again
        {NextStep, 3, false, 1, 3, false},
        {Retarget, 2, true, 4, 2, true},  // the shown hint now points at step 2
        {Retarget, 2, false, 1, 2, false},
        {Ending, 0, true, 1, -1, true},  // hidden, and the button blocked
        {Ending, 0, false, 1, -1, true},
    };
    for (const Case& c : cases) {
        // Step 0 must be current before START_HINT, or the check for frame 2 below would fail on
        // the step left by the previous case.
        scene->HINT = 0;
        scene->HINTS_FUNCITON(-1, 0, 2);  // nothing shown, flag down
        if (c.flagBefore) {
            PhisicConstants::HINTS_BOO = true;
            scene->START_HINT();
            ASSERT_EQ(hintFrame(), 2);
        }
        switch (c.form) {
            case NextStep:
                scene->nextStep(c.k);
                break;
            case Retarget:
                scene->retarget(c.k);
                break;
            case Ending:
                scene->hintEnding();
                break;
        }
        EXPECT_EQ(hintFrame(), c.hintFrameAfter) << "form " << c.form << " flag " << c.flagBefore;
        EXPECT_EQ(scene->HINT, c.hintAfter);
        EXPECT_EQ(PhisicConstants::HINTS_BOO, c.flagAfter);
    }
}

TEST_F(AllLevelsTest, StartHintShowsTheCurrentStepOrNothingAfterAnEnding) {
    PhisicConstants::HINTS_BOO = true;
    scene->HINT = 3;
    EXPECT_FALSE(scene->hintShown());
    scene->START_HINT();
    EXPECT_EQ(hintFrame(), 5);
    EXPECT_TRUE(scene->hintShown());
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    // Step -1 has no hint, so START_HINT also takes down the one still showing from step 3.
    scene->HINT = -1;
    scene->START_HINT();
    EXPECT_EQ(hintFrame(), 1);
}

TEST_F(AllLevelsTest, AKeyIsArmedOnlyWhileNotFound) {
    struct Case {
        int flag;
        int skovFrame;
        int zoneListeners;
    };
    for (const Case c : {Case{0, 1, 1}, Case{1, 101, 0}}) {
        PhisicConstants::KEYS_ARRAY[4] = c.flag;
        // Two scenes of the same name now stand on the layer, so this one is examined through its
        // own _sprite and not by path.
        auto other = std::make_shared<Probe>(*layer);
        other->KEYS_START(4);
        EXPECT_EQ(other->_sprite->find<rt::Clip>("skov")->currentFrame(), c.skovFrame);
        EXPECT_EQ(other->_sprite->lookup("z_skov")->listenerCount(), c.zoneListeners);
        EXPECT_FALSE(other->_sprite->lookup("z_skov")->buttonMode);
        // Runs for the found key too, where nothing was armed, so it must cope with having no
        // listener to remove.
        other->DESTROY_KEYS();
        EXPECT_EQ(other->_sprite->lookup("z_skov")->listenerCount(), 0);
        other->destroy();
    }
}

TEST_F(AllLevelsTest, AKeyIndexOutOfRangeIsReportedAndArmsNothing) {
    // The probe's KEYS_ARRAY index 10 is refused with an error in the trace, and the DESTROY_KEYS
    // that follows must still work.
    scene->KEYS_START(10);
    EXPECT_EQ(node("probe_scene.z_skov")->listenerCount(), 0);
    EXPECT_GT(context().trace().errors(), 0);
    scene->DESTROY_KEYS();
}

TEST_F(AllLevelsTest, OnlyTheFirstEndingOfAnAttemptIsSent) {
    scene->endWin();
    // The first ending wins: the later endLoose and the repeated endWin both leave the reports as
    // they were.
    scene->endLoose();
    scene->endWin();
    EXPECT_EQ(ticksOf("Win").size(), 1u);
    EXPECT_TRUE(ticksOf("Loose").empty());
    tick(3);
    EXPECT_EQ(scene->ticks, 0) << "render1 is off once the level has ended";
}

TEST_F(AllLevelsTest, TapToFinishSendsWinOnTheNextPressAnywhere) {
    tick(2);
    scene->tapToFinish();
    tick(2);
    // Four ticks have passed but only the first two were counted, as tapToFinish stops render1.
    EXPECT_EQ(scene->ticks, 2);
    EXPECT_TRUE(reports.empty());
    // Lowered by hand so that the check below proves the finishing press raises it again.
    PhisicConstants::HINTS_BOO = false;
    press("probe_scene.back");
    // The first press already ended the level, so this one must not add a second Win; the single
    // report carries tick 2 + 2 = 4.
    press("probe_scene.z_all");
    EXPECT_EQ(ticksOf("Win"), (std::vector<int>{4}));
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(node("probe_scene")->listenerCount(), 0);
}

TEST_F(AllLevelsTest, DelLisTwiceAndDestroyLeaveNoListenerBehind) {
    scene->KEYS_START(2);
    scene->tapToFinish(false);
    scene->DEL_LIS();
    scene->DEL_LIS();
    EXPECT_EQ(node("probe_scene.z_all")->listenerCount(), 0);
    EXPECT_EQ(node("probe_scene")->listenerCount(), 0);
    EXPECT_EQ(node("probe_scene.z_skov")->listenerCount(), 1) << "DEL_LIS leaves the key zone";
    // These pointers keep the sprite and the key zone alive past destroy(), so their listener
    // counts can still be read.
    std::shared_ptr<rt::DisplayObject> sprite = node("probe_scene")->shared();
    std::shared_ptr<rt::DisplayObject> key = node("probe_scene.z_skov")->shared();
    scene->destroy();
    EXPECT_EQ(key->listenerCount(), 0);
    EXPECT_EQ(sprite->listenerCount(), 0);
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(context().frames().size(), 0);
}

TEST_F(AllLevelsTest, ALevelDroppedWithoutDestroyLeavesNothingOnStage) {
    scene.reset();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(context().frames().size(), 0);
    // A frame callback left registered would now run on a scene that no longer exists.
    tick(2);
}

}  // namespace
