/*
 * Drives the game from splash to menus on a temporary data directory and compares its statics, its
 * trace and its save file with expected values. A test usually calls launch, which loads any save
 * already in the directory, and then openMenus, which gives consent, lets the splash run out and
 * so causes a save. Anything to be loaded must therefore be written before launch, and anything to
 * be saved must be set after it. The game's state lives in statics that outlast the game object,
 * so shutDown resets them. relaunch also rebuilds the runtime, which leaves the file as the
 * carrier from one launch to the next.
 */
#include "game/shell/game67.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/state/all_constants.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "runtime/input.h"
#include "shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::AllEvents;
using game::game67;
using nlohmann::json;
using PC = game::PhisicConstants;

// The data directory of one test, kept across restarts of the runtime.
struct DataDir {
    // mkdtemp replaces the X characters inside the string's own buffer and returns a pointer into
    // it, so the string must be writable and must live until path has taken its copy.
    DataDir() {
        std::string pattern = (fs::temp_directory_path() / "pxm2-shell-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    // The overload with an error code does not throw on a file system error, which must not happen
    // in a destructor.
    ~DataDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Starts from the options shared by the state tests and changes the directory, the platform and
// the system language.
rt::ContextOptions launchOptions(const fs::path& dataDir, rt::Persona persona, std::string lang) {
    rt::ContextOptions options = state_test::stateOptions();
    options.dataDir = dataDir;
    options.system.persona = persona;
    options.system.language = std::move(lang);
    return options;
}

// The length of started tells how often START_SCORES was called, and its elements tell with which
// platform flag.
class FakeGameService : public game::GameService {
  public:
    rt::EventDispatcher& events() override { return *events_; }
    void START_SCORES(bool ios) override { started.push_back(ios); }
    void PREGAME_LOGIN() override { ++logins; }
    void send(const char* type) {
        AllEvents event(type);
        events_->dispatch(event);
    }
    std::vector<bool> started;
    int logins = 0;

  private:
    std::shared_ptr<rt::EventDispatcher> events_ = std::make_shared<rt::EventDispatcher>();
};

class FakeMainMenu : public game::MainMenuScreen {
  public:
    rt::EventDispatcher& events() override { return *events_; }
    void SELECT_LEVEL_MENU(int position) override {
        calls.push_back("select " + std::to_string(position));
    }
    void destroy() override { calls.push_back("destroy"); }
    void clickRetMain() override { calls.push_back("clickRetMain"); }
    void clickEndLang() override { calls.push_back("clickEndLang"); }
    void clickCredits() override { calls.push_back("clickCredits"); }
    void send(const char* type) {
        AllEvents event(type);
        events_->dispatch(event);
    }
    std::vector<std::string> calls;

  private:
    std::shared_ptr<rt::EventDispatcher> events_ = std::make_shared<rt::EventDispatcher>();
};

// The order of the bases matters. DataDir comes first, so the directory exists when the runtime's
// options are built from its path, and it is removed after the runtime has been destroyed.
class Game67Test : protected DataDir, public testing_support::RuntimeFixture {
  protected:
    explicit Game67Test(rt::Persona persona = rt::Persona::Android, std::string lang = "ru")
        : RuntimeFixture(launchOptions(DataDir::path, persona, lang)),
          persona_(persona),
          lang_(lang) {
        // Tests in one process share the statics, so the values of an earlier test must go before
        // this one launches.
        game::resetShellStatics();
    }
    // Runs before the base destructors, while the stage is still there to take the game off.
    ~Game67Test() override { shutDown(); }

    // Plugs in the fakes and builds the game as the program does.
    game67& launch() {
        game::ShellPlugs plugs;
        // Called when the game wants its service. Until then service stays null, which tests use
        // to see that nothing was started early.
        plugs.gameService = [this] {
            service = std::make_shared<FakeGameService>();
            return service;
        };
        plugs.mainMenu = [this](rt::Container& layer) {
            // Remembers which layer the game offers for the menus.
            menuLayer = &layer;
            menu = std::make_shared<FakeMainMenu>();
            return menu;
        };
        game = std::make_shared<game67>(plugs);
        stage().addChildAt(game, 0);
        return *game;
    }

    // May be called repeatedly or before any launch: relaunch uses it, and the destructor uses it
    // again. The game leaves the stage and is released before the fakes, and the statics are reset
    // last, when no game can write them any more.
    void shutDown() {
        if (context_) stage().removeChildren();
        game.reset();
        service.reset();
        menu.reset();
        game::resetShellStatics();
    }

    // The app is closed and opened again on the same data directory.
    void relaunch(std::optional<fs::path> dataDir = std::nullopt) {
        shutDown();
        // The old runtime must be gone before a new one opens the same directory.
        context_.reset();
        rt::ContextOptions options =
            launchOptions(dataDir.value_or(DataDir::path), persona_, lang_);
        // Connects the new runtime to the fixture's trace, so that takeTrace also works after a
        // relaunch.
        options.traceOut = &trace_;
        context_ = std::make_unique<rt::Context>(options);
    }

    fs::path saveFile() const { return DataDir::path / "ZQV_PXM2_002.json"; }

    // The stream is a temporary that closes at the end of the statement, so the whole text is in
    // the file before a launch reads it. Earlier content is replaced.
    void writeSave(const std::string& text) { std::ofstream(saveFile()) << text; }
    void writeSave(const json& doc) { writeSave(doc.dump()); }

    // Parsing throws on a missing, empty or broken file, so a save that was never written fails
    // the test here.
    json readSave(const fs::path& file) const {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return json::parse(text.str());
    }
    json readSave() const { return readSave(saveFile()); }

    // Consent is given and the splash runs out.
    void openMenus() {
        // The splash does not end without consent, so this must come before the ticks.
        PC::STATUS_FOR_ALL_LIBRARIES = true;
        slots(game67::SPLASH_TICKS);
        ASSERT_TRUE(game->menusUp());
    }

    bool sawLine(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Kept so that a relaunch starts with the same platform and language as the first launch.
    rt::Persona persona_;
    std::string lang_;
    std::shared_ptr<game67> game;
    std::shared_ptr<FakeGameService> service;
    std::shared_ptr<FakeMainMenu> menu;
    rt::Container* menuLayer = nullptr;
};

// By index: 0 is OPENED_LEVELS, 1 LANGUAGE_GAME (11 for "ru"), 6 LOOSE_EVERY_LEVEL, 7
// GOOGLE_START_GAME_POKAZ and 9 FIRST_ZAPUSK_IGRY. Elements 2 to 5 are reserved and come back as
// they were loaded if they are plain values; these are their defaults.
const json FIRST_LAUNCH_INFO = json::array({1, 11, false, false, false, 5, false, true, false, 0});

TEST_F(Game67Test, StartUpStacksThreeLayersAndShowsTheSplash) {
    launch();
    ASSERT_EQ(game->numChildren(), 3);
    EXPECT_EQ(game->childAt(0)->name(), "_camera");
    EXPECT_EQ(game->childAt(1)->name(), "_camera2");
    EXPECT_EQ(game->childAt(2)->name(), "_camera3");
    ASSERT_NE(game->splash(), nullptr);
    EXPECT_EQ(game->splash()->parent(), &game->bottomLayer());
    EXPECT_EQ(game->splash()->symbolName(), "splash_android");
    EXPECT_EQ(stage().frameRate, 50);
    EXPECT_FALSE(stage().showDefaultContextMenu);
    EXPECT_FALSE(stage().tabFocus);
    ASSERT_TRUE(game67::rectangle);
    EXPECT_EQ(game67::rectangle->rect, (rt::Rect{-2000, 0, 4000, 1000}));
    // The shared rectangle is created at start-up but belongs to no layer.
    EXPECT_EQ(game67::rectangle->parent(), nullptr);
    EXPECT_EQ(PC::GOOGLE_HI, game::All_Constants::FOR_INIT_GOOGLE_GAMES);
    EXPECT_EQ(PC::RAZRESHENIE_EKRANA, 5);  // 1280 x 720
}

TEST_F(Game67Test, FirstLaunchTakesTheSystemLanguageAndWritesNothingBeforeTheMenus) {
    launch();
    EXPECT_TRUE(game->firstTime());
    EXPECT_EQ(PC::LANGUAGE_GAME, 11);
    // Five times the length of the splash, to show that waiting alone neither opens the menus nor
    // writes a file.
    slots(500);
    EXPECT_FALSE(fs::exists(saveFile()));
    EXPECT_NE(game->splash(), nullptr);  // no consent, no time-out
    EXPECT_EQ(PC::ANDROID_BACK, 0);
}

TEST_F(Game67Test, ConsentBeforeTick100OpensTheMenusInTick100WithTheFirstSave) {
    launch();
    slots(50);
    PC::STATUS_FOR_ALL_LIBRARIES = true;
    // 50 + 49 = 99 ticks, one short of the end. Consent given halfway does not shorten the splash.
    slots(49);
    EXPECT_NE(game->splash(), nullptr);
    EXPECT_FALSE(fs::exists(saveFile()));
    // Empties the trace, so the lines checked below come from tick 100 alone.
    takeTrace();
    slots(1);
    EXPECT_EQ(game->splash(), nullptr);
    EXPECT_EQ(game->bottomLayer().numChildren(), 0);
    EXPECT_TRUE(game->menusUp());
    auto lines = takeTrace();
    EXPECT_TRUE(sawLine(lines, "sound menu_track music"));
    EXPECT_TRUE(sawLine(lines, "save ZQV_PXM2_002"));

    json saved = readSave();
    EXPECT_EQ(saved["info"], FIRST_LAUNCH_INFO);
    // The list starts with the number of friends, so an empty one is a single 0.
    EXPECT_EQ(saved["friends"], json::array({0}));
    // 35 best scores followed by 10 key flags.
    EXPECT_EQ(saved["scores"], json(std::vector<int>(45, 0)));
    EXPECT_EQ(saved["loose"], json(std::vector<int>(32, 0)));
    EXPECT_EQ(menuLayer, &game->bottomLayer());
}

TEST_F(Game67Test, ConsentAfterTick100OpensTheMenusInTheFirstTickThatFindsIt) {
    launch();
    // The countdown ran out 49 ticks ago, and the splash now waits for consent alone.
    slots(149);
    EXPECT_NE(game->splash(), nullptr);
    PC::STATUS_FOR_ALL_LIBRARIES = true;
    slots(1);
    EXPECT_EQ(game->splash(), nullptr);
    EXPECT_TRUE(game->menusUp());
}

TEST_F(Game67Test, TheSplashCountdownStandsStillInTheBackground) {
    launch();
    PC::STATUS_FOR_ALL_LIBRARIES = true;
    slots(30);
    rt::Event away(rt::Event::DEACTIVATE);
    stage().dispatch(away);
    EXPECT_EQ(stage().frameRate, 0);
    EXPECT_EQ(stage().quality, "low");
    EXPECT_EQ(context().sound().globalVolume(), 0);
    // MELTF_ goes to 0 in the background and back to 1 on return, together with the global volume.
    EXPECT_EQ(game::Zvuki::MELTF_, 0);
    // These ticks still pass but must not count: 30 of 100 are used, so 70 remain before and after
    // them.
    slots(300);
    EXPECT_EQ(game->splashCountdown(), 70);
    EXPECT_NE(game->splash(), nullptr);

    rt::Event back(rt::Event::ACTIVATE);
    stage().dispatch(back);
    EXPECT_EQ(stage().frameRate, 50);
    EXPECT_EQ(stage().quality, "high");
    EXPECT_EQ(context().sound().globalVolume(), 1);
    EXPECT_EQ(game::Zvuki::MELTF_, 1);
    // 69 and then one more use up the 70 that were left, so nothing was lost or skipped on the
    // return.
    slots(69);
    EXPECT_NE(game->splash(), nullptr);
    slots(1);
    EXPECT_EQ(game->splash(), nullptr);
}

TEST_F(Game67Test, ReturningFromTheBackgroundKeepsTheSoundSwitchOff) {
    launch();
    openMenus();
    // Setting the flag alone is not enough; CHANGE_SOUND applies it to the playing channel.
    PC::SOUND = false;
    game::Zvuki::CHANGE_SOUND();
    rt::Event away(rt::Event::DEACTIVATE), back(rt::Event::ACTIVATE);
    stage().dispatch(away);
    stage().dispatch(back);
    ASSERT_TRUE(game::Zvuki::soundCh);
    // Returning sets the global volume to 1 again. The player's switch lives in the channel's own
    // volume, which has to stay 0.
    EXPECT_EQ(game::Zvuki::soundCh->volume(), 0);
}

TEST_F(Game67Test, TheConsentWatcherStartsTheGameServiceOnce) {
    launch();
    slots(10);
    // Ten ticks without consent: the service has not even been built.
    EXPECT_EQ(service, nullptr);
    PC::STATUS_FOR_ALL_LIBRARIES = true;
    slots(1);
    ASSERT_NE(service, nullptr);
    // One call, with false because this fixture runs as Android.
    EXPECT_EQ(service->started, std::vector<bool>{false});
    slots(200);
    EXPECT_EQ(service->started.size(), 1u);

    // Differs from the value loaded, so the file shows that the event saved the current progress.
    PC::OPENED_LEVELS = 4;
    takeTrace();
    service->send(AllEvents::SIGN_OUT_GOOGLE_STATS);
    EXPECT_TRUE(sawLine(takeTrace(), "save ZQV_PXM2_002"));
    EXPECT_EQ(readSave()["info"][0], 4);
}

TEST_F(Game67Test, FirstLaunchOnAndroidOffersTheSignInOnceTheMenusAreUp) {
    launch();
    openMenus();
    // The offer is not made in the tick that opens the menus but in the one after.
    EXPECT_EQ(service->logins, 0);
    slots(1);
    EXPECT_EQ(service->logins, 1);
    slots(20);
    EXPECT_EQ(service->logins, 1);

    // Changed before the event, because the handler saves the state as it finds it. The flag is
    // element 7 of info.
    PC::GOOGLE_START_GAME_POKAZ = false;
    takeTrace();
    service->send(AllEvents::BEZ_PROMEZ);
    EXPECT_TRUE(sawLine(takeTrace(), "save ZQV_PXM2_002"));
    EXPECT_EQ(readSave()["info"][7], false);
    service->send(AllEvents::BEZ_PROMEZ);  // no longer listened to
    EXPECT_FALSE(sawLine(takeTrace(), "save ZQV_PXM2_002"));
}

TEST_F(Game67Test, ALaterLaunchMakesNoSignInOffer) {
    launch();
    // Opening the menus writes the first save. That file is what makes the next launch a later
    // one.
    openMenus();
    relaunch();
    launch();
    EXPECT_FALSE(game->firstTime());
    openMenus();
    slots(20);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->logins, 0);
}

TEST_F(Game67Test, TheMenusAnswerTheSaveRequestAndResetTheLossCount) {
    launch();
    // Set after launch, so the 0 below can come only from the opening of the menus.
    PC::LOST10Times = 7;
    openMenus();
    EXPECT_EQ(PC::LOST10Times, 0);
    ASSERT_NE(menu, nullptr);
    for (const char* type :
         {AllEvents::VYBOR_UROVNIA, AllEvents::CLEAR, AllEvents::SUBMIT_SCORE,
          AllEvents::SAVING_FUNCTION, AllEvents::SHOW_ACHIEVEMENTS, AllEvents::GOTOCOMICS})
        EXPECT_TRUE(menu->events().hasListener(type)) << type;
    PC::LANGUAGE_GAME = 3;
    takeTrace();
    menu->send(AllEvents::SAVING_FUNCTION);
    // Compares the whole trace, so one request must give exactly one save and nothing else.
    EXPECT_EQ(takeTrace(), (std::vector<std::string>{"event SavingFunction", "save ZQV_PXM2_002"}));
    EXPECT_EQ(readSave()["info"][1], 3);
}

TEST_F(Game67Test, WithNothingPluggedInTheMenusStillOpenSoundly) {
    // No plugs at all: the service and the menu stay null, and the game must get through its ticks
    // and its save without them.
    game = std::make_shared<game67>();
    stage().addChildAt(game, 0);
    openMenus();
    EXPECT_EQ(game->gameService(), nullptr);
    EXPECT_EQ(game->mainMenu(), nullptr);
    slots(50);
    EXPECT_TRUE(fs::exists(saveFile()));
}

// ---- The save file ----

TEST_F(Game67Test, EverySavedFieldSurvivesARelaunch) {
    // Elements 2 to 5 hold a mix of plain values that must return unchanged. Element 8 is true
    // here but is written back as false.
    writeSave(json{{"info", {1, 0, true, "kept", nullptr, 12, false, true, true, 0}}});
    launch();
    // These follow launch, because loading would overwrite them.
    PC::OPENED_LEVELS = 17;
    PC::LANGUAGE_GAME = 9;
    PC::LOOSE_EVERY_LEVEL = true;
    PC::GOOGLE_START_GAME_POKAZ = false;
    PC::FIRST_ZAPUSK_IGRY = 3;
    PC::AR_FRIENDS = {"ann", 7, true};
    for (int i = 0; i < 35; ++i)
        PC::HI_SCORES[static_cast<std::size_t>(i)] = 1200 + 100 * i;
    // 10699 is the highest score the loader accepts. The loop alone would have given 1200 + 100 *
    // 34 = 4600.
    PC::HI_SCORES[34] = 10699;
    PC::KEYS_ARRAY = {1, 0, 1, 0, 0, 0, 0, 0, 1, 1};
    // Sets flags 0, 3 and so on up to 30, eleven of 32. LOOSE_EVERY_LEVEL is true all the same, so
    // it must come back from its own element and not from these flags.
    for (int i = 0; i < 32; i += 3)
        PC::LOOSE_LEVEL[static_cast<std::size_t>(i)] = 1;
    // Copies, since the relaunch resets the statics they are compared with.
    const auto hi = PC::HI_SCORES;
    const auto keys = PC::KEYS_ARRAY;
    const auto loose = PC::LOOSE_LEVEL;
    openMenus();
    const json written = readSave();
    EXPECT_EQ(written["info"],
              json::array({17, 9, true, "kept", nullptr, 12, true, false, false, 3}));
    EXPECT_EQ(written["friends"], json::array({3, "ann", 7, true}));

    relaunch();
    launch();
    EXPECT_FALSE(game->firstTime());
    EXPECT_EQ(PC::OPENED_LEVELS, 17);
    EXPECT_EQ(PC::LANGUAGE_GAME, 9);
    EXPECT_TRUE(PC::LOOSE_EVERY_LEVEL);
    EXPECT_FALSE(PC::GOOGLE_START_GAME_POKAZ);
    EXPECT_EQ(PC::FIRST_ZAPUSK_IGRY, 3);
    EXPECT_EQ(PC::AR_FRIENDS, (std::vector<json>{"ann", 7, true}));
    EXPECT_EQ(PC::HI_SCORES, hi);
    // The file has no sum, so loading has to work it out: 34 scores from 1200 to 4500 make 96900,
    // and 10699 more gives 107599.
    int sum = 0;
    for (int score : hi)
        sum += score;
    EXPECT_EQ(PC::SUM_SCORES, sum);
    EXPECT_EQ(PC::KEYS_ARRAY, keys);
    EXPECT_EQ(PC::KEYS_SUMMA, 4);
    EXPECT_EQ(PC::LOOSE_LEVEL, loose);
    openMenus();
    // Saving what was just loaded must give the same document, or values would drift from launch
    // to launch.
    EXPECT_EQ(readSave(), written);  // element for element
}

TEST_F(Game67Test, LoadedScoresGiveBestScoreSumAndKeys) {
    std::vector<int> scores(45, 0);
    // Index 35 is the first key flag and 40 the sixth, hence KEYS_ARRAY[0] and [5] below. They
    // count as keys and do not enter the score sum, which stays 3.
    scores[0] = 3;
    scores[35] = 1;
    scores[40] = 1;
    writeSave(json{{"info", FIRST_LAUNCH_INFO}, {"friends", {0}}, {"scores", scores}});
    launch();
    EXPECT_EQ(PC::HI_SCORES[0], 3);
    EXPECT_EQ(PC::SUM_SCORES, 3);
    EXPECT_EQ(PC::KEYS_ARRAY[0], 1);
    EXPECT_EQ(PC::KEYS_ARRAY[5], 1);
    EXPECT_EQ(PC::KEYS_SUMMA, 2);
    EXPECT_EQ(PC::LOOSE_LEVEL, (std::array<int, 32>{}));  // no "loose": all zero
}

TEST_F(Game67Test, AllLossFlagsInTheFileMarkEveryLevelLost) {
    // Element 6 of this info is false, so the true expected below is derived from the 32 flags.
    writeSave(json{{"info", FIRST_LAUNCH_INFO}, {"loose", std::vector<int>(32, 1)}});
    launch();
    EXPECT_TRUE(PC::LOOSE_EVERY_LEVEL);
}

TEST_F(Game67Test, DebugBuildOverridesTheLoadedProgress) {
    writeSave(json{{"info", {5, 0, false, false, false, 5, false, true, false, 0}}});
    // Has to be set before launch, because the override is applied while the save is loaded.
    PC::DEBUG_MODE = true;
    launch();
    EXPECT_EQ(PC::OPENED_LEVELS, 32);
    EXPECT_EQ(PC::CURRENT_LEVEL, 32);
    EXPECT_EQ(PC::KEYS_SUMMA, 10);
    EXPECT_EQ(PC::SUM_SCORES, 300000);
    openMenus();
    // The debug values do not stay in memory: the next save puts them in the file in place of the
    // 5.
    EXPECT_EQ(readSave()["info"][0], 32);
    EXPECT_EQ(readSave()["info"][6], true);
}

// One broken file together with what must hold after it has been loaded and saved again.
struct DamagedCase {
    const char* what;
    json file;
    // Checks the state after loading; the file written at the next save is checked too.
    std::function<void(const json& written)> check;
};

TEST_F(Game67Test, ADamagedSaveLoadsWhatIsSoundAndMendsTheRest) {
    // The largest unsigned 64-bit number, which no signed type of that size can hold. It must be
    // capped at 32 and not wrap round to a negative value.
    const json huge = json::parse("18446744073709551615");
    // Whole numbers for the opened levels are brought into 1 to 32, so 0 and -40 give 1 and 33
    // gives 32. Texts and reals give 1, even 7.5 and 1e300. A language outside the accepted codes
    // falls back to the system's: 15 passes, while 16 and -1 do not. The marker 1LL << 40 does not
    // fit a 32-bit int and becomes 0.
    const DamagedCase cases[] = {
        {"opened 0",
         {{"info", {0, 2}}},
         [](const json& w) {
             EXPECT_EQ(PC::OPENED_LEVELS, 1);
             EXPECT_EQ(w["info"][0], 1);
         }},
        {"opened 33", {{"info", {33, 2}}}, [](const json&) { EXPECT_EQ(PC::OPENED_LEVELS, 32); }},
        {"opened huge",
         {{"info", {huge, 2}}},
         [](const json&) { EXPECT_EQ(PC::OPENED_LEVELS, 32); }},
        {"opened beyond any integer",
         {{"info", {json::parse("1e300"), 2}}},
         [](const json&) { EXPECT_EQ(PC::OPENED_LEVELS, 1); }},
        {"opened negative",
         {{"info", {-40, 2}}},
         [](const json&) { EXPECT_EQ(PC::OPENED_LEVELS, 1); }},
        {"opened text", {{"info", {"7", 2}}}, [](const json&) { EXPECT_EQ(PC::OPENED_LEVELS, 1); }},
        {"opened real", {{"info", {7.5, 2}}}, [](const json&) { EXPECT_EQ(PC::OPENED_LEVELS, 1); }},
        {"language 16",
         {{"info", {3, 16}}},
         [](const json& w) {
             // The fields are judged one by one: the bad language does not cost the player the
             // three opened levels.
             EXPECT_EQ(PC::OPENED_LEVELS, 3);
             EXPECT_EQ(PC::LANGUAGE_GAME, 11);  // the system's "ru"
             EXPECT_EQ(w["info"][1], 11);
         }},
        {"language -1", {{"info", {3, -1}}}, [](const json&) { EXPECT_EQ(PC::LANGUAGE_GAME, 11); }},
        {"language text",
         {{"info", {3, "2"}}},
         [](const json&) { EXPECT_EQ(PC::LANGUAGE_GAME, 11); }},
        {"language 15", {{"info", {3, 15}}}, [](const json&) { EXPECT_EQ(PC::LANGUAGE_GAME, 15); }},
        {"short info",
         {{"info", {6}}},
         [](const json& w) {
             // The one element present is kept, and the nine absent ones take their first-launch
             // values.
             EXPECT_EQ(PC::OPENED_LEVELS, 6);
             EXPECT_TRUE(PC::GOOGLE_START_GAME_POKAZ);
             EXPECT_EQ(w["info"],
                       json::array({6, 11, false, false, false, 5, false, true, false, 0}));
         }},
        {"info not a list",
         {{"info", "junk"}},
         [](const json& w) {
             EXPECT_EQ(PC::OPENED_LEVELS, 1);
             EXPECT_EQ(w["info"],
                       json::array({1, 11, false, false, false, 5, false, true, false, 0}));
         }},
        {"wrong types in info",
         {{"info", {2, 0, {1, 2}, "x", 4.5, {{"a", 1}}, 1, "no", 3, "x"}}},
         [](const json& w) {
             // Element 6 is the number 1 and not a boolean, so it does not count as true. In the
             // same way "no" leaves element 7 at its default true, and the text in element 9 gives
             // 0.
             EXPECT_FALSE(PC::LOOSE_EVERY_LEVEL);
             EXPECT_TRUE(PC::GOOGLE_START_GAME_POKAZ);
             EXPECT_EQ(PC::FIRST_ZAPUSK_IGRY, 0);
             // Plain reserved values go back as they were; a list or object does not.
             EXPECT_EQ(w["info"], json::array({2, 0, false, "x", 4.5, 5, false, true, false, 0}));
         }},
        {"marker too big",
         {{"info", {2, 0, false, false, false, 5, false, true, false, 1LL << 40}}},
         [](const json&) { EXPECT_EQ(PC::FIRST_ZAPUSK_IGRY, 0); }},
        {"bad scores",
         {{"info", {2, 0}}, {"scores", {10700, -1, 10699, "5", 2.0, true}}},
         [](const json& w) {
             // A score out of range is dropped to 0, not capped: 10700 is one above the limit.
             // "5", 2.0 and true are no whole numbers in JSON and give 0 as well.
             EXPECT_EQ(PC::HI_SCORES[0], 0);
             EXPECT_EQ(PC::HI_SCORES[1], 0);
             EXPECT_EQ(PC::HI_SCORES[2], 10699);
             EXPECT_EQ(PC::HI_SCORES[3], 0);
             EXPECT_EQ(PC::SUM_SCORES, 10699);
             EXPECT_EQ(PC::KEYS_SUMMA, 0);
             // The six scores given are filled up with zeros to the full length.
             EXPECT_EQ(w["scores"].size(), 45u);
             EXPECT_EQ(w["scores"][2], 10699);
         }},
        {"bad key flags",
         [] {
             // Built in code so that the bad values land on the key flags, which begin at index
             // 35.
             std::vector<json> scores(45, 0);
             scores[35] = 2;
             scores[36] = 1;
             scores[37] = -1;
             scores[38] = "1";
             return json{{"info", {2, 0}}, {"scores", scores}};
         }(),
         [](const json&) {
             // Only the whole number 1 sets a flag, so of 2, 1, -1 and "1" just the second counts.
             EXPECT_EQ(PC::KEYS_ARRAY, (std::array<int, 10>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
             EXPECT_EQ(PC::KEYS_SUMMA, 1);
         }},
        {"bad loss flags",
         {{"info", {2, 0}}, {"loose", {1, 2, true, 1.0, 1}}},
         [](const json& w) {
             // Of 1, 2, true, 1.0 and 1 the first and last set a flag. The real and the boolean
             // are refused although they equal one in C++.
             EXPECT_EQ(PC::LOOSE_LEVEL[0], 1);
             EXPECT_EQ(PC::LOOSE_LEVEL[1], 0);
             EXPECT_EQ(PC::LOOSE_LEVEL[2], 0);
             EXPECT_EQ(PC::LOOSE_LEVEL[3], 0);
             EXPECT_EQ(PC::LOOSE_LEVEL[4], 1);
             EXPECT_EQ(w["loose"].size(), 32u);
         }},
        {"scores not a list",
         {{"info", {2, 0}}, {"scores", {{"a", 1}}}, {"loose", 7}},
         [](const json&) {
             // An object or a plain number in place of a list is treated as if the list were
             // absent.
             EXPECT_EQ(PC::SUM_SCORES, 0);
             EXPECT_EQ(PC::LOOSE_LEVEL, (std::array<int, 32>{}));
         }},
        {"friends count too big",
         {{"info", {2, 0}}, {"friends", {5, "a"}}},
         [](const json& w) {
             // The count says 5 but one entry follows. That entry is kept, and the next save
             // writes the true count, 1.
             EXPECT_EQ(PC::AR_FRIENDS, std::vector<json>{"a"});
             EXPECT_EQ(w["friends"], json::array({1, "a"}));
         }},
        {"friends count of the wrong type",
         {{"info", {2, 0}}, {"friends", {"x", "y"}}},
         [](const json&) { EXPECT_TRUE(PC::AR_FRIENDS.empty()); }},
        {"friends not a list",
         {{"info", {2, 0}}, {"friends", 3}},
         [](const json& w) { EXPECT_EQ(w["friends"], json::array({0})); }},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous game must be closed before the file is written, and the statics reset, so
        // that no case sees what another one left.
        relaunch();
        writeSave(c.file);
        launch();
        // A damaged but readable file still counts as an earlier launch.
        EXPECT_FALSE(game->firstTime());
        openMenus();
        // Opening the menus has just saved, so the check sees both the loaded state and the mended
        // file.
        c.check(readSave());
    }
}

TEST_F(Game67Test, AFileThatIsNotJsonIsMovedAsideAndTheGameStartsAfresh) {
    // The explicit std::string is needed: a bare literal converts equally well to std::string and
    // to json, and the call would be ambiguous.
    writeSave(std::string("{\"info\": [3, 1, fal"));
    launch();
    EXPECT_TRUE(game->firstTime());
    EXPECT_EQ(PC::LANGUAGE_GAME, 11);
    // The test fixes just the beginning of the new name, so it looks through the directory for it.
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(DataDir::path))
        if (entry.path().filename().string().starts_with("ZQV_PXM2_002.json.bad"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0]);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The broken text is kept to the last character, so whatever it still holds is not lost.
    EXPECT_EQ(kept, "{\"info\": [3, 1, fal");
    openMenus();
    EXPECT_EQ(readSave()["info"], FIRST_LAUNCH_INFO);
    // The fresh save written by the menus must not remove the file set aside.
    EXPECT_TRUE(fs::exists(aside[0]));
}

TEST_F(Game67Test, ASaveCutOffBeforeItsRenameLeavesTheOldFileWhole) {
    launch();
    PC::OPENED_LEVELS = 5;
    openMenus();
    const json before = readSave();

    // The disk as it stands when the new file is written but not yet renamed.
    const fs::path crash = DataDir::path / "crash";
    auto store = context().storage().open("ZQV_PXM2_002");
    // Runs inside the save, when the new file is complete under its temporary name and the old one
    // is still in place. Copying both gives the directory a power cut would leave at that moment.
    store->beforeRename = [&](const fs::path& temp) {
        fs::create_directories(crash);
        fs::copy_file(saveFile(), crash / saveFile().filename());
        fs::copy_file(temp, crash / temp.filename());
    };
    PC::OPENED_LEVELS = 9;
    menu->send(AllEvents::SAVING_FUNCTION);
    // The hook refers to local variables of this test and would copy again at the next save, so it
    // is removed.
    store->beforeRename = nullptr;
    EXPECT_EQ(readSave()["info"][0], 9);
    EXPECT_EQ(readSave(crash / saveFile().filename()), before);

    // Starts on the copied directory, where the leftover temporary file lies beside the save. The
    // game must load the 5 and ignore the unfinished 9.
    relaunch(crash);
    launch();
    EXPECT_EQ(PC::OPENED_LEVELS, 5);
    EXPECT_FALSE(game->firstTime());
}

// ---- The back key ----

TEST_F(Game67Test, BackKeyGoesToTheSystemOnlyWithCode0) {
    launch();
    openMenus();
    struct Case {
        int code;
        bool leftToSystem;
        std::vector<std::string> calls;
    };
    // With no dialog or overlay open, their codes 5 and 101 find nothing to act on, and neither
    // does any negative code. The key is swallowed all the same; 0 alone lets it through.
    const Case cases[] = {
        {0, true, {}},
        {-1, false, {}},
        {-7, false, {}},
        {1, false, {"clickRetMain"}},
        {2, false, {"clickEndLang"}},
        {3, false, {"clickCredits"}},
        {5, false, {}},
        {101, false, {}},
    };
    for (const Case& c : cases) {
        menu->calls.clear();
        PC::ANDROID_BACK = c.code;
        rt::KeyEvent key(rt::KeyEvent::BACK);
        EXPECT_EQ(context().application().dispatch(key), c.leftToSystem) << c.code;
        EXPECT_EQ(menu->calls, c.calls) << c.code;
    }
    PC::ANDROID_BACK = 1;
    // Another key goes to the system even with code 1 set, and the menu does not hear of it.
    rt::KeyEvent other(65);
    EXPECT_TRUE(context().application().dispatch(other));
    EXPECT_TRUE(menu->calls.empty());
}

// The same fixture on the other platform, with a second language to map: "zh" gives 14.
class Game67IosTest : public Game67Test {
  protected:
    Game67IosTest() : Game67Test(rt::Persona::Ios, "zh") {}
};

TEST_F(Game67IosTest, NoBackKeyListenerNoQualityChangeAndNoSignInOffer) {
    launch();
    EXPECT_TRUE(game->iosBoo());
    EXPECT_TRUE(PC::IS_IOS);
    EXPECT_EQ(PC::LANGUAGE_GAME, 14);
    EXPECT_FALSE(context().application().hasListener(rt::KeyEvent::KEY_DOWN));
    rt::Event away(rt::Event::DEACTIVATE);
    stage().dispatch(away);
    // On Android the quality drops to "low" here. On iOS the frame rate stops but the quality
    // stays.
    EXPECT_EQ(stage().quality, "high");
    EXPECT_EQ(stage().frameRate, 0);
    rt::Event back(rt::Event::ACTIVATE);
    stage().dispatch(back);
    openMenus();
    // On Android one tick after the menus is enough for the sign-in offer, so ten without one show
    // that none comes.
    slots(10);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->started, std::vector<bool>{true});
    EXPECT_EQ(service->logins, 0);
}

}  // namespace
