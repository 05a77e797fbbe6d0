/*
 * Checks the in-level bar through its clip on the fixture's layer: what a build writes into it,
 * how presses turn into events and static state, and how the opening and closing fades run. One
 * bar is built for each test, and `events` collects the types of the three events it listens for,
 * in order. The static PhisicConstants fields are shared by the bar and the tests, so a test sets
 * them before the build or press that uses them. slots(n) moves time on, which lets the fade
 * lengths be checked to the tick.
 */
#include "game/screens/nadpisi_na_urovne.h"

#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "screens_fixture.h"

namespace {

using game::AllEvents;
using game::NadpisiNaUrovne;
using PC = game::PhisicConstants;

class BarTest : public screens_test::ScreensFixture {
  protected:
    BarTest() {
        // The listeners sit on the bar, not on its clip, so they still record after
        // VOSSTANOVLENIE_MENU has built a new clip.
        for (const char* type :
             {AllEvents::START_HINT, AllEvents::GO_TO_MENU, AllEvents::RESTART_LEVEL})
            bar.listen(type, this, [this](rt::Event& e) { events.push_back(e.type()); });
    }

    rt::DisplayObject* part(const char* path) { return bar.clip()->lookup(path); }
    rt::Clip* clipPart(const char* path) { return bar.clip()->find<rt::Clip>(path); }
    std::string text(const char* path) { return bar.clip()->find<rt::TextField>(path)->text; }
    // Whether a fade clip lies on the layer.
    bool faded(const char* symbol) {
        // Only direct children of the layer are compared, so a fade must lie beside the bar's clip
        // to be found, not inside it.
        for (const auto& child : layer->children())
            if (child->symbolName() == symbol) return true;
        return false;
    }

    NadpisiNaUrovne bar{*layer};
    std::vector<std::string> events;
};

TEST_F(BarTest, ABuildShowsThePositionTheKeysTheSoundAndTheAspectFrame) {
    // The constructor has already built the bar once. These values are set first and the rebuild
    // below picks them up: RAZRESHENIE_EKRANA 4 gives frame 4, and SOUND false gives frame 2 of
    // the switch.
    PC::CURRENT_LEVEL = 33;
    PC::KEYS_SUMMA = 3;
    PC::SOUND = false;
    PC::RAZRESHENIE_EKRANA = 4;
    bar.VOSSTANOVLENIE_MENU();
    EXPECT_EQ(bar.clip()->currentFrame(), 4);
    EXPECT_EQ(text("lvl_show.level"), "33");
    EXPECT_EQ(text("medals"), "3/10");
    EXPECT_EQ(clipPart("sound")->currentFrame(), 2);
    EXPECT_TRUE(part("sound")->buttonMode);
    EXPECT_EQ(clipPart("hint")->currentFrame(), 4);
    EXPECT_TRUE(faded("fade_out"));

    PC::KEYS_SUMMA = 10;
    bar.CHANGE_KEYS_SUMMA();
    EXPECT_EQ(text("medals"), "10/10");

    // Beside the between-levels screen the same controls stay, with their listeners.
    bar.SMENA_KADRA(6 + 4);
    // Aspect frame 4 plus an offset of 6 gives frame 10.
    EXPECT_EQ(bar.clip()->currentFrame(), 10);
    press(part("returnmain"));
    EXPECT_EQ(events, std::vector<std::string>{"GoTomenu"});
}

TEST_F(BarTest, TheOpeningFadeLastsTenTicksAndTheBarIsLiveMeanwhile) {
    press(part("hint"));
    EXPECT_EQ(events, std::vector<std::string>{"StartHint"});
    // Nine ticks leave the fade in place and the tenth removes it. Both checks are needed: one
    // alone would accept a fade that is too long or too short.
    slots(9);
    EXPECT_TRUE(faded("fade_out"));
    slots(1);
    EXPECT_FALSE(faded("fade_out"));
}

TEST_F(BarTest, AHintPressIsTakenOnlyWhileTheLockIsDown) {
    takeTrace();
    press(part("hint"));
    // The first press raised HINTS_BOO, so this one gives neither a second event nor a second
    // sound.
    press(part("hint"));
    EXPECT_EQ(events, std::vector<std::string>{"StartHint"});
    EXPECT_TRUE(PC::HINTS_BOO);
    EXPECT_EQ(countTrace("sound hint1 fx"), 1);

    // The level lowers the lock when a new step begins: the next press is taken.
    PC::HINTS_BOO = false;
    press(part("hint"));
    EXPECT_EQ(events, (std::vector<std::string>{"StartHint", "StartHint"}));
}

TEST_F(BarTest, TheMenuButtonSetsTheWayToTheMenusAndTheSoundSwitchTurnsTheSound) {
    press(part("returnmain"));
    EXPECT_TRUE(PC::GOTOMAIN);
    EXPECT_EQ(events, std::vector<std::string>{"GoTomenu"});
    EXPECT_EQ(clipPart("returnmain")->currentFrame(), 2);

    press(part("sound"));
    EXPECT_FALSE(PC::SOUND);
    EXPECT_EQ(clipPart("sound")->currentFrame(), 2);
    press(part("sound"));
    EXPECT_TRUE(PC::SOUND);
    EXPECT_EQ(clipPart("sound")->currentFrame(), 1);
}

TEST_F(BarTest, TheClosingFadeEndsOpeningFadeAndSendsRestartOnceAfterFifteenTicks) {
    // Half of the ten-tick opening fade is still to run, so its absence below can only come from
    // ZATEM_IN_PROMEZ.
    slots(5);
    bar.ZATEM_IN_PROMEZ();
    EXPECT_FALSE(faded("fade_out"));
    EXPECT_TRUE(faded("fade_in"));
    slots(14);
    EXPECT_TRUE(events.empty());
    slots(1);
    EXPECT_EQ(events, std::vector<std::string>{"RestartLevel"});
    EXPECT_FALSE(faded("fade_in"));
    // Thirty ticks would fit two more closings of fifteen, so a countdown that failed to stop
    // would show up as extra events.
    slots(30);
    EXPECT_EQ(events, std::vector<std::string>{"RestartLevel"});
}

TEST_F(BarTest, DuringTheClosingFadeTheControlsChangeNothing) {
    bar.ZATEM_IN_PROMEZ();
    takeTrace();
    press(part("returnmain"));
    press(part("hint"));
    press(part("sound"));
    EXPECT_FALSE(PC::GOTOMAIN);
    EXPECT_FALSE(PC::HINTS_BOO);
    EXPECT_TRUE(PC::SOUND);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(countTrace("sound click fx"), 0);

    // The next bar is live again.
    slots(15);
    bar.VOSSTANOVLENIE_MENU();
    press(part("returnmain"));
    EXPECT_TRUE(PC::GOTOMAIN);
}

TEST_F(BarTest, TheShellMayTearDownAndRebuildTheBarInsideItsRestart) {
    // As the shell does: the answer to "RestartLevel" clears the bar and builds the next one.
    bar.listen(AllEvents::RESTART_LEVEL, this, [this](rt::Event&) {
        // This runs while the bar is still sending its own event. After the send the bar must not
        // clear or change anything more, or it would damage the clip and fade just built here.
        bar.destroy();
        bar.VOSSTANOVLENIE_MENU();
    });
    // Kept only for comparing addresses. It is not dereferenced after the closing, because the
    // restart handler destroys that clip.
    rt::Clip* old = bar.clip();
    bar.ZATEM_IN_PROMEZ();
    slots(15);
    ASSERT_NE(bar.clip(), nullptr);
    EXPECT_NE(bar.clip(), old);
    EXPECT_FALSE(bar.closing());
    EXPECT_TRUE(faded("fade_out"));
    // Outlasts the new opening fade and two closings of fifteen ticks, so the rebuilt bar must not
    // have inherited the old countdown.
    slots(40);
    EXPECT_EQ(events, std::vector<std::string>{"RestartLevel"});
}

TEST_F(BarTest, DestroyRemovesTheClipTheFadeAndTheListeners) {
    rt::Clip* clip = bar.clip();
    // Shares ownership of the clip, so its controls can still be looked up and pressed after
    // destroy() has dropped it from the bar and the layer.
    auto keep = std::static_pointer_cast<rt::Clip>(clip->shared());
    bar.destroy();
    EXPECT_EQ(bar.clip(), nullptr);
    EXPECT_EQ(layer->numChildren(), 0);
    press(keep->lookup("returnmain"));
    EXPECT_TRUE(events.empty());
}

}  // namespace
