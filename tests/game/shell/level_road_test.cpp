/*
 * Plays levels from menu to result and back through the game shell, and checks what each step
 * leaves in the shared state, the bar, the table and the recorded service calls. A position is
 * chosen through the recording menu, results are dispatched on the running level as if its scene
 * had sent them, and buttons are pressed by dispatching a pointer event on their node. Leaving a
 * level takes 15 slots, so tests run the slots out before they look at the next screen. Progress
 * lives in static fields of PC, which tests set directly before play to reach a given situation.
 */
#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "../services/recording_services.h"
#include "game/levels/all_levels.h"
#include "game/screens/nadpisi_na_urovne.h"
#include "game/screens/promez_menu.h"
#include "game/screens/screens_plug.h"
#include "game/services/all_scores.h"
#include "game/shell/game67.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "runtime/input.h"
#include "shell_fixture.h"

namespace {

using game::AllEvents;
using game::ALLScores;
using game::game67;
using PC = game::PhisicConstants;

// Takes the main screen's place and writes selects and destroys into one list, so a test can check
// both their order and the last of them. The three click handlers leave no entry.
class MenuStandIn : public game::MainMenuScreen {
  public:
    rt::EventDispatcher& events() override { return *events_; }
    void SELECT_LEVEL_MENU(int position) override {
        calls.push_back("select " + std::to_string(position));
    }
    void destroy() override { calls.push_back("destroy"); }
    void clickRetMain() override {}
    void clickEndLang() override {}
    void clickCredits() override {}
    // The main screen's play button or a level button: the position is chosen, then the event.
    void choose(int position) {
        // The event carries nothing but its type, so the position must be in CURRENT_LEVEL before
        // the dispatch.
        PC::CURRENT_LEVEL = position;
        AllEvents event(AllEvents::VYBOR_UROVNIA);
        events_->dispatch(event);
    }
    std::vector<std::string> calls;

  private:
    std::shared_ptr<rt::EventDispatcher> events_ = std::make_shared<rt::EventDispatcher>();
};

// The persona has to be in the options before the fixture is constructed, so each test class picks
// its platform through its constructor argument.
rt::ContextOptions personaOptions(rt::Persona persona) {
    rt::ContextOptions options = state_test::stateOptions();
    options.system.persona = persona;
    return options;
}

// Owns a game on the stage with the splash already run out, and the recorders its tests read.
// Subclasses change the platform or the assets by passing other options.
class LevelRoadTest : public shell_test::ShellFixture {
  protected:
    explicit LevelRoadTest(rt::ContextOptions options = personaOptions(rt::Persona::Android))
        : ShellFixture(std::move(options)) {
        package = services_test::installGameServices(context());
        reklama = services_test::plugReklama();
        game::ShellPlugs plugs;
        game::plugScreens(plugs, context().frameActions());
        // These two plugs are assigned after plugScreens, so the test's own service and menu stand
        // whatever that call filled in.
        plugs.gameService = [] { return std::make_shared<ALLScores>(); };
        // The lambda stores the menu it makes in the fixture, so menu points to the latest one
        // made. It captures this, so the game must not outlive the fixture.
        plugs.mainMenu = [this](rt::Container&) {
            menu = std::make_shared<MenuStandIn>();
            return menu;
        };
        game = std::make_shared<game67>(plugs);
        stage().addChildAt(game, 0);
        PC::STATUS_FOR_ALL_LIBRARIES = true;
        slots(game67::SPLASH_TICKS);
        // Drops the calls made during startup, so that "start 1" is the first entry when a test
        // plays position 1.
        reklama->calls.clear();
    }
    // Takes the game off the stage before letting go of the fixture's own pointer. This body runs
    // before the base fixture is destroyed, so the stage and context still exist.
    ~LevelRoadTest() override {
        stage().removeChildren();
        game.reset();
    }

    // Needs the menu that the constructor's splash slots brought up. A failed ASSERT ends this
    // helper, not the test that called it.
    void play(int position) {
        menu->choose(position);
        ASSERT_NE(game->level(), nullptr);
    }
    // Needs a running level, so play must come first. The caller chooses the moment, which lets a
    // test send a result in the middle of a fade.
    void sceneSends(const char* type) {
        AllEvents event(type);
        game->level()->dispatch(event);
    }
    // Takes the result of a lookup as it is: a wrong path gives null and a test failure here
    // instead of a crash. The event goes to the node itself, so the 0, 0 position does not have to
    // lie on it.
    void press(rt::DisplayObject* node) {
        ASSERT_NE(node, nullptr);
        rt::PointerEvent event(rt::PointerEvent::DOWN, 0, 0);
        node->dispatch(event);
    }
    rt::DisplayObject* barPart(const char* path) { return game->levelBar()->clip()->lookup(path); }
    // The table belongs to a result, so send WIN or LOOSE before asking for a part of it.
    rt::DisplayObject* tablePart(const char* path) {
        return game->betweenLevels()->table()->lookup(path);
    }

    // Turns recorded "unlock" calls back into indexes of ACH_STRING_AND, in call order. Repeats
    // are kept: two unlocks of entry 7 give {7, 7}, which lets tests tell asking once from asking
    // again.
    std::vector<int> achievements() const {
        std::vector<int> out;
        for (const std::string& call : package->calls)
            for (int i = 0; i < ALLScores::ACHIEVEMENTS; ++i)
                if (call == "unlock " + ALLScores::ACH_STRING_AND[i]) out.push_back(i);
        return out;
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(reklama->calls.begin(), reklama->calls.end(), call));
    }

    std::shared_ptr<services_test::RecordingGameServices> package;
    std::shared_ptr<services_test::RecordingReklama> reklama;
    std::shared_ptr<MenuStandIn> menu;
    std::shared_ptr<game67> game;
};

TEST_F(LevelRoadTest, AStartBuildsTheSceneTheBarAndCountsOnlyPressesOnTheScene) {
    // Set to true so that the check after the start proves the start clears it.
    PC::HINTS_BOO = true;
    play(1);
    EXPECT_EQ(menu->calls, std::vector<std::string>{"destroy"});
    EXPECT_FALSE(PC::HINTS_BOO);
    EXPECT_EQ(PC::ANDROID_BACK, 10);
    EXPECT_EQ(reklama->calls, std::vector<std::string>{"start 1"});
    EXPECT_EQ(game->levelBar()->clip()->find<rt::TextField>("lvl_show.level")->text, "1");

    press(game->bottomLayer().lookup("lvl_431.z_all"));
    press(barPart("sound"));
    press(barPart("sound"));
    EXPECT_EQ(PC::LEVEL_CLICKS, 1);
    // More slots than the counter accepts: after 7000 it stands at its cap of 6000.
    slots(7000);
    EXPECT_EQ(PC::LEVEL_TIME, 6000);
}

TEST_F(LevelRoadTest, AWinScoresWithTheCappedTimeShowsTheTableAndOpensTheNextPosition) {
    play(1);
    slots(7000);
    sceneSends(AllEvents::WIN);
    // 1000 to 1299, plus 200 for the time, plus 3200 for no presses.
    EXPECT_GE(PC::LEVEL_SCORE, 1000 + 200 + 3200);
    // Together the bounds are 4400 and 4699. The first part of the score varies by up to 299, so
    // the test checks a range.
    EXPECT_LE(PC::LEVEL_SCORE, 1299 + 200 + 3200);
    // The score arrays start at index 0, so position 1 is kept at index 0.
    EXPECT_EQ(PC::HI_SCORES[0], PC::LEVEL_SCORE);
    EXPECT_EQ(PC::OPENED_LEVELS, 2);
    EXPECT_EQ(achievements(), std::vector<int>{0});
    EXPECT_EQ(reklama->calls, (std::vector<std::string>{"start 1", "complete 1"}));
    EXPECT_TRUE(game->betweenLevels()->VIS());
    EXPECT_EQ(game->levelBar()->clip()->currentFrame(), 6 + PC::RAZRESHENIE_EKRANA);
    // The counters stand still under the table.
    const int time = PC::LEVEL_TIME;
    slots(10);
    EXPECT_EQ(PC::LEVEL_TIME, time);
}

TEST_F(LevelRoadTest, OnlyAFirstWinBelowThirtyTwoOpensTheNextPosition) {
    struct Case {
        int position;
        int opened;
        int after;
    };
    // Winning 31 with 31 opened gives 32. Position 5 is a replay when 20 are opened, 32 is the
    // last one this count reaches, and a win at 33 leaves the count at 12.
    const Case cases[] = {{31, 31, 32}, {5, 20, 20}, {32, 32, 32}, {33, 12, 12}};
    for (const Case& c : cases) {
        PC::OPENED_LEVELS = c.opened;
        // A run of losses is put in place so that the zero after the win shows a reset.
        PC::LOST10Times = 4;
        play(c.position);
        sceneSends(AllEvents::WIN);
        EXPECT_EQ(PC::OPENED_LEVELS, c.after) << "position " << c.position;
        EXPECT_EQ(PC::LOST10Times, 0);
        // The restart closes the table and plays the same position again, so the bar's button
        // below leaves a running level.
        press(tablePart("between_fly.restart"));
        slots(15);
        menu->calls.clear();
        // Back to the menus for the next case.
        press(barPart("returnmain"));
        slots(15);
    }
}

TEST_F(LevelRoadTest, AllLevelsCompletedWantsABestScoreAtEachOfPositions32To35) {
    // The first round leaves out the position just below the needed range and still expects the
    // milestone. Each later round leaves out one needed position and expects none.
    for (int missing = PC::MAIN_LEVELS - 1; missing <= PC::ALL_LEVELS; ++missing) {
        PC::HI_SCORES = {};
        for (int position = PC::MAIN_LEVELS - 1; position <= PC::ALL_LEVELS; ++position)
            if (position != missing) PC::HI_SCORES[position - 1] = 100;
        reklama->calls.clear();
        // Position 2 lies outside the tested range, so its own win cannot fill the gap.
        play(2);
        sceneSends(AllEvents::WIN);
        press(barPart("returnmain"));
        slots(15);
        EXPECT_EQ(count("milestone AllLevelsCompleted"), missing < PC::MAIN_LEVELS ? 1 : 0)
            << "no best score at position " << missing;
    }
}

TEST_F(LevelRoadTest, ScoreSumAndAllLevelsAchievementsAskAgainOnEveryWin) {
    // No win scores 20000, so position 2 keeps its best and each win leaves the sum as set.
    struct Case {
        int sum;
        int superScoreAsks;
    };
    // The two sums lie on either side of the limit: 299999 asks for nothing, while 300000 itself
    // counts and is asked for in both rounds.
    const Case cases[] = {{299999, 0}, {300000, 2}};
    for (const Case& c : cases) {
        PC::HI_SCORES = {};
        PC::HI_SCORES[1] = 20000;
        PC::HI_SCORES[31] = PC::HI_SCORES[32] = PC::HI_SCORES[33] = 70000;
        // The other four bests add up to 20000 + 3 * 70000 = 230000, so position 35 takes the
        // rest: 69999 or 70000.
        PC::HI_SCORES[34] = c.sum - 230000;
        // The bests were written directly, so the stored sum has to be worked out again before
        // play.
        PC::REAL_CHANGE_SUM();
        reklama->calls.clear();
        package->calls.clear();
        for (int round = 0; round < 2; ++round) {
            play(2);
            sceneSends(AllEvents::WIN);
            press(barPart("returnmain"));
            slots(15);
        }
        // Guards the premise of the case: had a win changed the sum, the counts below would be
        // about another number.
        ASSERT_EQ(PC::SUM_SCORES, c.sum);
        EXPECT_EQ(count("milestone BestScoreUnlock"), c.superScoreAsks) << "sum " << c.sum;
        // Positions 32 to 35 have a best score in both cases, so this milestone and achievement 7
        // come twice whatever the sum is.
        EXPECT_EQ(count("milestone AllLevelsCompleted"), 2);
        auto got = achievements();
        EXPECT_EQ(std::count(got.begin(), got.end(), 8), c.superScoreAsks) << "sum " << c.sum;
        EXPECT_EQ(std::count(got.begin(), got.end(), 7), 2);
    }
}

TEST_F(LevelRoadTest, ALossIsRecordedShowsTheLossTableAndIsSaved) {
    play(1);
    // Throws away the trace lines of the start, so the lines taken after the loss belong to the
    // loss alone.
    takeTrace();
    sceneSends(AllEvents::LOOSE);
    EXPECT_EQ(PC::LOOSE_LEVEL[0], 1);
    EXPECT_EQ(PC::LOST10Times, 1);
    EXPECT_EQ(reklama->calls, (std::vector<std::string>{"start 1", "failed 1"}));
    EXPECT_EQ(game->betweenLevels()->table()->symbolName(), "between_fail");
    auto lines = takeTrace();
    // The save is the last line, after the loss has been dealt with.
    EXPECT_EQ(lines.back(), "save ZQV_PXM2_002");
}

TEST_F(LevelRoadTest, TheTenthKeyGivesItsAchievementAndMilestoneOnce) {
    // Nine of the ten entries are set, leaving index 8 open, and KEYS_SUMMA is set to agree with
    // them. The press on z_skov then brings the tenth key.
    PC::KEYS_ARRAY = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1};
    PC::KEYS_SUMMA = 9;
    play(1);
    press(game->bottomLayer().lookup("lvl_431.z_skov"));
    EXPECT_EQ(PC::KEYS_SUMMA, 10);
    EXPECT_EQ(game->levelBar()->clip()->find<rt::TextField>("medals")->text, "10/10");
    EXPECT_EQ(achievements(), std::vector<int>{9});
    EXPECT_EQ(count("milestone AllPansCollected"), 1);
}

TEST_F(LevelRoadTest, InLevelAchievementsGoByTheSceneClassOfThePosition) {
    struct Case {
        int position;  // its scene class in the comment
        std::vector<int> achievements;
    };
    // The same event gives a different achievement at each position, since it does not say which
    // scene sent it. Position 1 shows that a scene without an achievement unlocks nothing.
    const Case cases[] = {{3, {10}},   // Level401
                          {4, {11}},   // Level420
                          {11, {12}},  // Level402
                          {1, {}}};    // Level431 has none
    for (const Case& c : cases) {
        package->calls.clear();
        play(c.position);
        sceneSends(AllEvents::ACH_IN_LEVEL);
        EXPECT_EQ(achievements(), c.achievements) << "position " << c.position;
        press(barPart("returnmain"));
        slots(15);
    }
}

TEST_F(LevelRoadTest, AHintSavesBeforeTheSceneShowsIt) {
    play(1);
    takeTrace();
    press(barPart("hint"));
    auto lines = takeTrace();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "event StartHint");
    EXPECT_EQ(lines[1], "save ZQV_PXM2_002");
    // The hint's pictures begin at frame 2, so this is the first of them.
    EXPECT_EQ(game->bottomLayer().find<rt::Clip>("lvl_431.hint")->currentFrame(), 2);
}

TEST_F(LevelRoadTest, LeavingDuringTheWinningAnimationRecordsNoWin) {
    play(1);
    press(barPart("returnmain"));
    sceneSends(AllEvents::WIN);
    EXPECT_EQ(PC::HI_SCORES[0], 0);
    // The between-levels screen may not exist before a first result, hence the null check ahead of
    // VIS().
    EXPECT_FALSE(game->betweenLevels() && game->betweenLevels()->VIS());
    // The level stays alive through slot 14 and is gone at slot 15. The WIN above therefore
    // reached a live level that was already being left.
    slots(14);
    EXPECT_NE(game->level(), nullptr);
    slots(1);
    EXPECT_EQ(game->level(), nullptr);
    EXPECT_EQ(menu->calls.back(), "select 1");
}

TEST_F(LevelRoadTest, TheMenusFromAnExtraLevelOpenAtPositionOne) {
    play(34);
    press(barPart("returnmain"));
    // The position changes at the press, before the fade has run, and the menu is then opened with
    // that value.
    EXPECT_EQ(PC::CURRENT_LEVEL, 1);
    slots(15);
    EXPECT_EQ(menu->calls.back(), "select 1");
    EXPECT_EQ(PC::LOST10Times, 0);
}

TEST_F(LevelRoadTest, NextOnAndroidRunsUnderTheCurtainAndStartsTheNextPosition) {
    play(31);
    sceneSends(AllEvents::WIN);
    press(tablePart("between_fly.next"));
    EXPECT_EQ(PC::CURRENT_LEVEL, 32);
    // The back value is -1 while the curtain is up and returns to 10 once the next level is in
    // play.
    EXPECT_EQ(PC::ANDROID_BACK, -1);
    EXPECT_EQ(game67::rectangle->parent(), &stage());
    slots(14);
    // The table stays up under the curtain until slot 15, when the curtain goes, the table hides
    // and position 32 starts.
    EXPECT_TRUE(game->betweenLevels()->VIS());
    slots(1);
    EXPECT_EQ(game67::rectangle->parent(), nullptr);
    EXPECT_FALSE(game->betweenLevels()->VIS());
    EXPECT_EQ(PC::ANDROID_BACK, 10);
    EXPECT_EQ(reklama->calls.back(), "start 32");
}

// Each way out of the between-levels screen waits for the curtain, then takes its own step.
TEST_F(LevelRoadTest, EachWayOutOnAndroidRunsUnderTheCurtainThenTakesItsOwnStep) {
    struct Case {
        const char* result;
        const char* control;
        const char* reklamaAfter;  // the last analytics call once the curtain is gone
        const char* menuAfter;     // the last call on the main screen object
    };
    // The rows form one chain, so their order matters: next leads from 31 to 32, restart keeps 32,
    // and the menu is entered from 32. "destroy" stays the menu's last call until the final row,
    // because moving between levels does not touch the menu.
    const Case cases[] = {
        {AllEvents::WIN, "between_fly.next", "start 32", "destroy"},
        {AllEvents::LOOSE, "between_fly.restart", "start 32", "destroy"},
        {AllEvents::LOOSE, "between_fly.mainmenu", "failed 32", "select 32"},
    };
    play(31);
    for (const Case& c : cases) {
        sceneSends(c.result);
        press(tablePart(c.control));
        EXPECT_EQ(game67::rectangle->parent(), &stage()) << c.control;
        slots(15);
        EXPECT_EQ(game67::rectangle->parent(), nullptr) << c.control;
        EXPECT_EQ(reklama->calls.back(), c.reklamaAfter) << c.control;
        EXPECT_EQ(menu->calls.back(), c.menuAfter) << c.control;
    }
}

// The game's asset library without the clips of the scene at position 1 (Level431), as when
// that file is missing from an install: the scene cannot be made.
class LevelRoadWithoutASceneTest : public LevelRoadTest {
  protected:
    // Runs before the suite's first fixture is constructed, so the folder is ready when the
    // options name it. Leftovers are removed first, since create_symlink fails on a name that
    // already exists.
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        fs::remove_all(assetsDir());
        fs::create_directories(assetsDir());
        for (const auto& entry : fs::directory_iterator(state_test::stateOptions().assetsDir))
            if (entry.path().filename() != "lvl_431.json")
                fs::create_symlink(entry.path(), assetsDir() / entry.path().filename());
    }
    // remove_all deletes the links themselves and does not follow them, so the real assets stay.
    static void TearDownTestSuite() { std::filesystem::remove_all(assetsDir()); }
    // The process number stays the same for the whole run, so setup, options and teardown all get
    // the same path.
    static std::filesystem::path assetsDir() {
        // One per process: test runs of other builds may share the folder of temporary files.
        return std::filesystem::path(::testing::TempDir()) /
               ("pxm2_assets_without_lvl_431." + std::to_string(getpid()));
    }
    static rt::ContextOptions withoutTheScene() {
        rt::ContextOptions options = personaOptions(rt::Persona::Android);
        options.assetsDir = assetsDir();
        return options;
    }

    // The options function is static because it runs before the base class is constructed.
    LevelRoadWithoutASceneTest() : LevelRoadTest(withoutTheScene()) {}
};

TEST_F(LevelRoadWithoutASceneTest, APositionWhoseSceneCannotBeMadeOpensAnEmptySceneThatSaysSo) {
    takeTrace();
    play(1);
    auto* scene = game->bottomLayer().find<rt::Clip>("lvl_empty");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->find<rt::TextField>("what")->text, "Level431 is not built yet");
    std::vector<std::string> errors;
    for (const std::string& line : takeTrace())
        if (line.rfind("error", 0) == 0) errors.push_back(line);
    // Compares the whole list, so a second error of any kind would fail the test as well.
    EXPECT_EQ(errors, std::vector<std::string>{"error assets: unknown symbol \"lvl_431\""});
    // A hint there shows its one picture; the bar leaves it.
    press(barPart("hint"));
    EXPECT_EQ(scene->find<rt::Clip>("hint")->currentFrame(), 2);
    press(barPart("returnmain"));
    slots(15);
    EXPECT_EQ(game->level(), nullptr);
    EXPECT_EQ(game->bottomLayer().lookup("lvl_empty"), nullptr);
}

// Runs the same fixture under the iOS persona, where a replay starts without the curtain rectangle
// on the stage.
class LevelRoadIosTest : public LevelRoadTest {
  protected:
    LevelRoadIosTest() : LevelRoadTest(personaOptions(rt::Persona::Ios)) {}
};

TEST_F(LevelRoadIosTest, TheBarsMenuButtonDuringAReplaysFadeDoesNotTurnItIntoTheMenus) {
    play(1);
    sceneSends(AllEvents::LOOSE);
    press(tablePart("between_fly.restart"));
    EXPECT_EQ(game67::rectangle->parent(), nullptr);
    // The press falls inside the fade: 3 slots before it and 12 after make up the 15.
    slots(3);
    press(barPart("returnmain"));
    EXPECT_FALSE(PC::GOTOMAIN);
    slots(12);
    EXPECT_EQ(PC::CURRENT_LEVEL, 1);
    EXPECT_NE(game->level(), nullptr);
    // No "select" was added, so the menus did not open, and the last "start 1" shows that the
    // replay went ahead.
    EXPECT_EQ(menu->calls, std::vector<std::string>{"destroy"});
    EXPECT_EQ(reklama->calls.back(), "start 1");
}

}  // namespace
