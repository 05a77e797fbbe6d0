// game67's confirmation dialog, back key, the game service's answers and the series overlay,
// with the screens and services it talks to stood in by doubles that write down their calls.
#include <algorithm>

#include "game/levels/all_levels.h"
#include "game/screens/promez_menu.h"
#include "game/screens/screens_plug.h"
#include "game/shell/game67.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "runtime/input.h"
#include "shell_fixture.h"

namespace {

using game::AllEvents;
using game::game67;
using PC = game::PhisicConstants;
using Calls = std::vector<std::string>;

// The handlers have run by the time this returns, so a test can check their effects on the next
// line.
void send(rt::EventDispatcher& on, const char* type) {
    AllEvents event(type);
    on.dispatch(event);
}

// Logs the calls the game makes on its menu screen. selectShown follows SELECT_LEVEL_MENU and
// destroy, so IS_SELECT_MENU answers as a screen would, but a test may also set it directly to
// pick a state.
class MenuDouble : public game::MainMenuScreen {
  public:
    rt::EventDispatcher& events() override { return *events_; }
    void SELECT_LEVEL_MENU(int position) override {
        calls.push_back("select " + std::to_string(position));
        selectShown = true;
    }
    void destroy() override {
        calls.push_back("destroy");
        selectShown = false;
    }
    void clickRetMain() override { calls.push_back("clickRetMain"); }
    void clickEndLang() override { calls.push_back("clickEndLang"); }
    void clickCredits() override { calls.push_back("clickCredits"); }
    void REAL_CLEAR_DATA(int opened) override {
        calls.push_back("REAL_CLEAR_DATA " + std::to_string(opened));
    }
    void CHANGE_ACH_CAN() override { calls.push_back("CHANGE_ACH_CAN"); }
    bool IS_SELECT_MENU() const override { return selectShown; }
    void REAL_START_NEW_GAME() override { calls.push_back("REAL_START_NEW_GAME"); }

    // The event carries no position. CURRENT_LEVEL has to be written first, because that is where
    // the chosen position is passed.
    void choose(int position) {
        PC::CURRENT_LEVEL = position;
        send(*events_, AllEvents::VYBOR_UROVNIA);
    }
    // Hands over the log and leaves it empty, so the next check sees just the calls made since
    // this one.
    Calls take() { return std::exchange(calls, {}); }

    bool selectShown = false;
    Calls calls;

  private:
    std::shared_ptr<rt::EventDispatcher> events_ = std::make_shared<rt::EventDispatcher>();
};

// Being its own dispatcher, it can be asked directly which answers the game still listens for.
// kind remembers the latest request, 1 for a submit and 2 for achievements, and requestKind passes
// that on to whoever handles the answer.
class ServiceDouble : public game::GameService, public rt::EventDispatcher {
  public:
    rt::EventDispatcher& events() override { return *this; }
    void START_SCORES(bool) override {}
    void PREGAME_LOGIN() override {}
    void START_SUBMIT() override {
        kind = 1;
        calls.push_back("START_SUBMIT");
    }
    void START_POKAZ_ACH() override {
        kind = 2;
        calls.push_back("START_POKAZ_ACH");
    }
    int requestKind() const override { return kind; }
    // Gives 2 while both the success and the fail answer are awaited and 0 when neither is.
    int resultListeners() const {
        return hasListener(AllEvents::START_SUCCESS_ANIMATION) +
               hasListener(AllEvents::START_FAIL_ANIMATION);
    }
    int kind = 0;
    Calls calls;
};

// The count of closings belongs to one overlay. A newly opened one starts again at 0.
class OverlayDouble : public game::SeriesOverlay {
  public:
    rt::EventDispatcher& events() override { return *events_; }
    void DESTROY() override { ++destroyed; }
    int destroyed = 0;
    std::shared_ptr<rt::EventDispatcher> events_ = std::make_shared<rt::EventDispatcher>();
};

class DialogTest : public shell_test::ShellFixture {
  protected:
    DialogTest() {
        game::ShellPlugs plugs;
        // plugScreens has to come first. The three assignments below then replace whatever it put
        // in those places with the doubles.
        game::plugScreens(plugs, context().frameActions());
        plugs.gameService = [this] { return service; };
        plugs.mainMenu = [this](rt::Container&) { return menu; };
        // Builds a new overlay at each opening, so overlay points to the latest one and
        // overlaysMade shows whether a second request opened another.
        plugs.universe = [this](rt::Container&) {
            overlay = std::make_shared<OverlayDouble>();
            ++overlaysMade;
            return overlay;
        };
        game = std::make_shared<game67>(plugs);
        stage().addChildAt(game, 0);
        // Without consent the splash would stay. Setting it before the ticks has the menus up when
        // a test body begins.
        PC::STATUS_FOR_ALL_LIBRARIES = true;
        slots(game67::SPLASH_TICKS);
        // Drops the calls logged while the menus opened, so tests start from an empty log.
        menu->take();
    }
    // The game leaves the stage and is released here, while the fixture's runtime and the doubles
    // still exist.
    ~DialogTest() override {
        stage().removeChildren();
        game.reset();
    }

    // The event goes straight to the node, so the coordinates do not choose the target. A failed
    // assertion leaves this helper but not the calling test.
    void press(rt::DisplayObject* node) {
        ASSERT_NE(node, nullptr);
        rt::PointerEvent event(rt::PointerEvent::DOWN, 0, 0);
        node->dispatch(event);
    }
    // Gives null when no dialog is open, which press reports as a failure instead of reading
    // through it.
    rt::DisplayObject* dialogPart(const char* path) {
        return game->dialog() == nullptr ? nullptr : game->dialog()->lookup(path);
    }
    // The back key as the application delivers it; true when the system gets it.
    bool back() {
        rt::KeyEvent key(rt::KeyEvent::BACK);
        return context().application().dispatch(key);
    }
    // Wins the level at the position and leaves the between-levels screen showing, with the menu
    // log empty. The level must exist as soon as choose returns, since no tick passes in between.
    void winAt(int position) {
        menu->choose(position);
        ASSERT_NE(game->level(), nullptr);
        send(*game->level(), AllEvents::WIN);
        ASSERT_TRUE(game->betweenLevels()->VIS());
        menu->take();
    }
    // Reads the game's store by key. The value is dereferenced unchecked, so call this after a
    // save has written the key.
    nlohmann::json saved(const char* key) {
        return *context().storage().open(game67::SAVE_NAME)->get(key);
    }

    std::shared_ptr<MenuDouble> menu = std::make_shared<MenuDouble>();
    std::shared_ptr<ServiceDouble> service = std::make_shared<ServiceDouble>();
    std::shared_ptr<OverlayDouble> overlay;
    int overlaysMade = 0;
    std::shared_ptr<game67> game;
};

TEST_F(DialogTest, ClearOpensOneDialogAndNoLeavesTheProgressAndGoesOnTheTenthTick) {
    // Values unlike those of a new game, so that an unwanted clearing would show.
    PC::OPENED_LEVELS = 20;
    PC::HI_SCORES[0] = 5000;
    PC::SUM_SCORES = 5000;
    send(menu->events(), AllEvents::CLEAR);
    rt::Clip* dialog = game->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parent(), &game->topLayer());
    EXPECT_EQ(dialog->find<rt::Clip>("between_fly")->currentFrame(), game67::CLEAR_FRAME);
    // The dialog has a back-key code of its own, 5. The answer turns it into -1 for the closing,
    // and the end of the closing writes a screen's code again.
    EXPECT_EQ(PC::ANDROID_BACK, 5);
    send(menu->events(), AllEvents::CLEAR);
    EXPECT_EQ(game->dialog(), dialog) << "no second dialog";
    EXPECT_EQ(game->topLayer().numChildren(), 1);

    press(dialogPart("between_fly.but_no"));
    EXPECT_EQ(PC::ANDROID_BACK, -1);
    EXPECT_EQ(dialog->currentFrame(), 17);
    // The dialog stays up for ten ticks after the answer, so its other button can still be pressed
    // and must no longer do anything.
    press(dialogPart("between_fly.but_yes2"));  // unwired with the answer
    EXPECT_EQ(PC::OPENED_LEVELS, 20);
    // Nine ticks and then one pin the removal to the tenth tick exactly.
    slots(9);
    EXPECT_NE(game->dialog(), nullptr);
    slots(1);
    EXPECT_EQ(game->dialog(), nullptr);
    EXPECT_EQ(game->topLayer().numChildren(), 0);
    EXPECT_EQ(PC::ANDROID_BACK, 1);
    EXPECT_EQ(PC::SUM_SCORES, 5000);
    EXPECT_TRUE(menu->take().empty());
}

TEST_F(DialogTest, YesClearsProgressAndScoresButKeepsKeysAndLossesAndSavesAtOnce) {
    PC::OPENED_LEVELS = 32;
    PC::HI_SCORES.fill(9000);
    // Keeps the sum in step with the 35 best scores filled above: 9000 * 35 = 315000.
    PC::SUM_SCORES = 9000 * 35;
    PC::KEYS_ARRAY.fill(1);
    PC::KEYS_SUMMA = 10;
    PC::LOOSE_LEVEL.fill(1);
    PC::LOOSE_EVERY_LEVEL = true;
    send(menu->events(), AllEvents::CLEAR);
    press(dialogPart("between_fly.but_yes2"));

    EXPECT_EQ(PC::OPENED_LEVELS, 1);
    EXPECT_EQ(PC::SUM_SCORES, 0);
    EXPECT_EQ(PC::KEYS_SUMMA, 10);
    EXPECT_TRUE(PC::LOOSE_EVERY_LEVEL);
    EXPECT_EQ(menu->take(), Calls{"REAL_CLEAR_DATA 1"});
    // No tick has passed since the press, so the save belongs to the answer itself and not to the
    // end of the closing.
    EXPECT_EQ(saved("info")[0], 1);
    const nlohmann::json scores = saved("scores");
    for (int i = 0; i < PC::ALL_LEVELS; ++i)
        EXPECT_EQ(scores[i], 0) << i;
    // The key flags follow the best scores in the same list, starting at index ALL_LEVELS.
    // Clearing must zero the first part and leave this one.
    for (int i = 0; i < PC::KEYS; ++i)
        EXPECT_EQ(scores[PC::ALL_LEVELS + i], 1) << i;
    EXPECT_EQ(saved("loose"), nlohmann::json(std::vector<int>(32, 1)));
    // Element 6 of info holds LOOSE_EVERY_LEVEL.
    EXPECT_EQ(saved("info")[6], true);

    EXPECT_EQ(PC::ANDROID_BACK, -1);
    slots(10);
    EXPECT_EQ(game->dialog(), nullptr);
    EXPECT_EQ(PC::ANDROID_BACK, 1);
}

TEST_F(DialogTest, StartingOverAfterThePositionThirtyTwoPlaysPositionOneAfterTenAndFifteenTicks) {
    winAt(32);
    send(*game->betweenLevels(), AllEvents::START_NEW_AFTER_END);
    ASSERT_NE(game->dialog(), nullptr);
    EXPECT_EQ(game->dialog()->find<rt::Clip>("between_fly")->currentFrame(),
              game67::NEW_GAME_FRAME);
    press(dialogPart("between_fly.but_yes2"));
    EXPECT_EQ(PC::OPENED_LEVELS, 1);
    EXPECT_EQ(saved("info")[0], 1);
    // Here the dialog was opened from the between-levels screen. Yes resets the progress as it
    // does for CLEAR, but makes no REAL_CLEAR_DATA call.
    EXPECT_TRUE(menu->take().empty()) << "the level selection is not told";

    // The wait has two parts: ten ticks until the dialog goes and the leaving starts, then fifteen
    // more until the new level stands, 25 in all.
    slots(9);
    EXPECT_NE(game->dialog(), nullptr);
    slots(1);
    EXPECT_EQ(game->dialog(), nullptr);
    EXPECT_EQ(PC::CURRENT_LEVEL, 1);
    EXPECT_EQ(PC::ANDROID_BACK, -1) << "the leaving has begun";
    // Kept for comparison only. The old level may be gone after the ticks, so this pointer must
    // not be read through.
    game::AllLevels* before = game->level();
    slots(15);
    ASSERT_NE(game->level(), nullptr);
    EXPECT_NE(game->level(), before);
    EXPECT_NE(game->bottomLayer().lookup("lvl_431"), nullptr) << "position 1";
    EXPECT_EQ(PC::ANDROID_BACK, 10);
}

TEST_F(DialogTest, NoOverTheBetweenLevelsScreenGivesItsCodeBack) {
    PC::OPENED_LEVELS = 32;
    winAt(32);
    send(*game->betweenLevels(), AllEvents::START_NEW_AFTER_END);
    // False means the system did not get the key. The dialog takes it as the answer no and closes
    // in the usual ten ticks.
    EXPECT_FALSE(back()) << "the back key answers no";
    slots(10);
    EXPECT_EQ(game->dialog(), nullptr);
    // 10 is the code that was in force under the dialog, not the 1 that closing it over the menus
    // gives.
    EXPECT_EQ(PC::ANDROID_BACK, 10);
    EXPECT_EQ(PC::OPENED_LEVELS, 32) << "unchanged";
}

TEST_F(DialogTest, TheBackKeyRoutesEveryCode) {
    struct Case {
        const char* name;
        int code;
        bool systemGetsIt;
        Calls menuCalls;
    };
    // An open overlay adds 100 to the code beneath it, so over a screen being left the code is 99.
    // No overlay is really open here, and the key is simply swallowed.
    const Case cases[] = {
        {"main screen", 0, true, {}},
        {"a screen being left", -1, false, {}},
        {"the level selection", 1, false, {"clickRetMain"}},
        {"the language panel", 2, false, {"clickEndLang"}},
        {"the credits", 3, false, {"clickCredits"}},
        {"a code of no screen", 7, false, {}},
        {"the overlay over a screen being left", -1 + 100, false, {}},
    };
    for (const Case& c : cases) {
        PC::ANDROID_BACK = c.code;
        EXPECT_EQ(back(), c.systemGetsIt) << c.name;
        EXPECT_EQ(menu->take(), c.menuCalls) << c.name;
    }
}

TEST_F(DialogTest, TheBackKeyInALevelLeavesForTheMenus) {
    menu->choose(1);
    ASSERT_EQ(PC::ANDROID_BACK, 10);
    EXPECT_FALSE(back());
    EXPECT_TRUE(PC::GOTOMAIN);
    EXPECT_EQ(PC::ANDROID_BACK, -1);
    // The first press set the code to -1, so a second one can neither start another leaving nor
    // reach the system.
    EXPECT_FALSE(back()) << "swallowed during the leaving";
    slots(20);
    EXPECT_EQ(game->level(), nullptr);
    EXPECT_TRUE(game->menusUp());
}

// The level selection finishing its opening fade while the overlay is open writes its code;
// the overlay and the code beneath both survive it.
TEST_F(DialogTest, AScreenWritingItsCodeUnderTheOverlayKeepsBoth) {
    PC::ANDROID_BACK = 1;
    send(menu->events(), AllEvents::GOTOCOMICS);
    ASSERT_NE(overlay, nullptr);
    // 1 for the level selection plus 100 for the overlay.
    EXPECT_EQ(PC::ANDROID_BACK, 101);
    send(menu->events(), AllEvents::GOTOCOMICS);
    EXPECT_EQ(overlaysMade, 1) << "one overlay at a time";

    // ANDROID_BACK does not act as a plain variable while the overlay is open: the 1 written here
    // becomes the code beneath, and reading still gives 101.
    PC::ANDROID_BACK = 1;  // the selection's fade ends beneath
    EXPECT_EQ(PC::ANDROID_BACK, 101);
    EXPECT_FALSE(back());
    EXPECT_EQ(overlay->destroyed, 1) << "closed at once";
    EXPECT_EQ(game->universe(), nullptr);
    EXPECT_EQ(PC::ANDROID_BACK, 1);
    // This press was used up by the overlay. The next one finds code 1 and reaches the menu.
    EXPECT_TRUE(menu->take().empty());
    EXPECT_FALSE(back());
    EXPECT_EQ(menu->take(), Calls{"clickRetMain"});

    // Over the main screen, whose code leaves the key to the system, the key closes the
    // overlay, and only then goes to the system.
    PC::ANDROID_BACK = 0;
    // 0 + 100 = 100, which is no longer the code that leaves the key to the system.
    send(menu->events(), AllEvents::GOTOCOMICS);
    EXPECT_FALSE(back());
    // overlay now points to the second double, so this 1 is its own first closing and not the
    // count from above.
    EXPECT_EQ(overlay->destroyed, 1);
    EXPECT_TRUE(back());
}

TEST_F(DialogTest, TheOverlaysOwnCloseGivesTheCodeBack) {
    PC::ANDROID_BACK = 1;
    send(menu->events(), AllEvents::GOTOCOMICS);
    // Holds on to this overlay after the game has let go of it, so it can send once more below.
    auto open = overlay;
    send(open->events(), AllEvents::SMENA_GRAFIKI);
    EXPECT_EQ(open->destroyed, 1);
    EXPECT_EQ(PC::ANDROID_BACK, 1);
    send(open->events(), AllEvents::SMENA_GRAFIKI);
    EXPECT_EQ(open->destroyed, 1) << "no longer listened to";
}

TEST_F(DialogTest, ASubmitFromTheBetweenLevelsScreenShowsItsAnswerOnTheSubmitButton) {
    struct Case {
        const char* answer;
        int frame;
    };
    for (Case c :
         {Case{AllEvents::START_FAIL_ANIMATION, 3}, Case{AllEvents::START_SUCCESS_ANIMATION, 1}}) {
        winAt(2);
        send(*game->betweenLevels(), AllEvents::SUBMIT_SCORE);
        send(*game->betweenLevels(), AllEvents::SUBMIT_SCORE);
        // Both presses reach the service, yet a single answer is enough to remove the handlers.
        EXPECT_EQ(service->calls, (Calls{"START_SUBMIT", "START_SUBMIT"}));
        EXPECT_EQ(service->resultListeners(), 2) << "one pair of handlers";
        auto* submit = game->betweenLevels()->table()->find<rt::Clip>("between_fly.submitscore");
        ASSERT_NE(submit, nullptr);
        // Frame 2 is neither result frame, so the move to 3 for a failure or 1 for a success can
        // be seen.
        submit->gotoAndStop(2);
        send(*service, c.answer);
        EXPECT_EQ(submit->currentFrame(), c.frame) << c.answer;
        EXPECT_EQ(service->resultListeners(), 0);
        service->calls.clear();
        // Back to the menus, with ticks enough for the leaving, so the next round can choose a
        // level again.
        send(*game->betweenLevels(), AllEvents::GO_TO_MENU);
        slots(30);
    }
}

// The request was made from the between-levels screen, which has gone when the answer comes;
// the answer touches no screen and the handlers wait for the next one.
TEST_F(DialogTest, AnAnswerAfterItsScreenHasGoneWaitsForTheNextScreen) {
    winAt(2);
    send(*game->betweenLevels(), AllEvents::SUBMIT_SCORE);
    send(*game->betweenLevels(), AllEvents::NEXT_LEVEL);
    // Enough ticks for the next level to stand and the between-levels screen to be hidden before
    // the answers arrive.
    slots(30);
    ASSERT_NE(game->level(), nullptr);
    ASSERT_FALSE(game->betweenLevels()->VIS());
    send(*service, AllEvents::START_FAIL_ANIMATION);
    send(*service, AllEvents::START_SUCCESS_ANIMATION);
    // With no screen to show them on, neither answer uses up the handlers.
    EXPECT_EQ(service->resultListeners(), 2);
    EXPECT_TRUE(menu->take().empty());

    // The second win brings the screen back, and the handlers left from the first submit serve it
    // without a new request.
    send(*game->level(), AllEvents::WIN);
    auto* submit = game->betweenLevels()->table()->find<rt::Clip>("between_fly.submitscore");
    ASSERT_NE(submit, nullptr);
    send(*service, AllEvents::START_FAIL_ANIMATION);
    EXPECT_EQ(submit->currentFrame(), 3);
    EXPECT_EQ(service->resultListeners(), 0);
}

TEST_F(DialogTest, AchievementAnswersOnTheMenusBringTheButtonBack) {
    struct Case {
        const char* answer;
        bool selectShown;
        Calls menuCalls;
        int listenersLeft;
    };
    // Success always brings the button back. Failure does so only while the level selection is
    // shown; otherwise nothing is called and both handlers stay.
    const Case cases[] = {
        {AllEvents::START_SUCCESS_ANIMATION, true, {"CHANGE_ACH_CAN"}, 0},
        {AllEvents::START_SUCCESS_ANIMATION, false, {"CHANGE_ACH_CAN"}, 0},
        {AllEvents::START_FAIL_ANIMATION, true, {"CHANGE_ACH_CAN"}, 0},
        {AllEvents::START_FAIL_ANIMATION, false, {}, 2},
    };
    for (const Case& c : cases) {
        menu->selectShown = c.selectShown;
        send(menu->events(), AllEvents::SHOW_ACHIEVEMENTS);
        send(*service, c.answer);
        EXPECT_EQ(menu->take(), c.menuCalls) << c.answer << " select=" << c.selectShown;
        EXPECT_EQ(service->resultListeners(), c.listenersLeft);
        // The last row leaves two handlers behind. Removing them keeps the submit below from
        // starting with handlers of an earlier request.
        service->unlistenAll(game.get());
    }
    // A failed submit from the selection brings back nothing.
    menu->selectShown = true;
    // The request kind is now 1 instead of 2. The same failure with the selection shown therefore
    // makes no CHANGE_ACH_CAN call, though it still removes the handlers.
    send(menu->events(), AllEvents::SUBMIT_SCORE);
    send(*service, AllEvents::START_FAIL_ANIMATION);
    EXPECT_TRUE(menu->take().empty());
    EXPECT_EQ(service->resultListeners(), 0);
}

}  // namespace
