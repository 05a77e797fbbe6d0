// The game-services stand-in as the game sees it through the runtime's package interface.
#include <fstream>

#include "runtime/context.h"
#include "runtime/input.h"
#include "standins/damaged_files.h"
#include "standins/gameservice/gameservice_standin.h"
#include "support/runtime_fixture.h"
#include "support/temp_files.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using rt::GameServicesEvent;
using standins::gameservice::GameServiceOptions;
using standins::gameservice::GameServiceStandIn;
using standins_tests::damagedFiles;
using testing_support::keptAside;
using testing_support::readFile;
using testing_support::writeFile;

// The lines of the service's screen now shown.
std::vector<std::string> screenLines(GameServiceStandIn& games) {
    // Collects "line1", "line2" and so on up to the first number that is missing. With no screen
    // open the result is empty.
    std::vector<std::string> lines;
    for (int i = 1; games.screen() != nullptr; ++i) {
        auto* line = games.screen()->find<rt::TextField>("line" + std::to_string(i));
        if (line == nullptr) break;
        lines.push_back(line->text);
    }
    return lines;
}

// Each test gets its own data directory, and start() can be called again within a test to play a
// later run on the same files.
class GameServiceStandInTest : public ::testing::Test {
  protected:
    GameServiceStandInTest() {
        // A writable array and not a pointer to a literal, because mkdtemp replaces the X
        // characters in place.
        char pattern[] = "/tmp/pxm2-gameservice-XXXXXX";
        dataDir = mkdtemp(pattern);
    }
    ~GameServiceStandInTest() override {
        package.reset();
        // The package is released before the context it works in, and the directory is removed
        // last, once nothing is left that could write to it.
        context_.reset();
        fs::remove_all(dataDir);
    }

    // Ends the previous run, if any, and begins a new one. The returned reference, like any taken
    // from an earlier call, is good only until the next start(). The default options accept the
    // sign-in.
    GameServiceStandIn& start(GameServiceOptions options = {},
                              rt::Persona persona = rt::Persona::Android) {
        package.reset();
        context_.reset();
        rt::ContextOptions c = testing_support::defaultOptions();
        c.dataDir = dataDir;
        c.system.persona = persona;
        c.traceOut = &trace_;
        context_ = std::make_unique<rt::Context>(c);
        package = standins::gameservice::installGameServiceStandIn(options);
        // Listens to all ten notice types, so an unexpected notice shows up in the comparisons and
        // their order is kept.
        for (const char* type :
             {GameServicesEvent::INITIALISED, GameServicesEvent::SIGN_IN_SUCCESS,
              GameServicesEvent::SIGN_IN_FAILED, GameServicesEvent::SIGN_OUT_SUCCESS,
              GameServicesEvent::LEADERBOARDS_LOADED, GameServicesEvent::LEADERBOARDS_ERROR,
              GameServicesEvent::PLAYER_SCORE_LOADED, GameServicesEvent::PLAYER_SCORE_ERROR,
              GameServicesEvent::ACHIEVEMENTS_LOADED, GameServicesEvent::ACHIEVEMENTS_ERROR})
            package->listen(type, this,
                            [this](rt::Event& event) { notices.push_back(event.type()); });
        return *package;
    }

    // The notices sent so far, after the slot that delivers them.
    std::vector<std::string> delivered() {
        // Runs exactly one slot and empties the list, so the next call returns only what came
        // after this one.
        context_->runSlot();
        auto out = notices;
        notices.clear();
        return out;
    }

    // Gives null when the file does not exist. Content that is not JSON makes the parse throw and
    // so fails the test.
    json file() const {
        std::ifstream in(dataDir / "gameservice.json");
        if (!in) return json();
        return json::parse(in);
    }

    void press(rt::Point at) {
        rt::InputFeed(*context_).press(at);
        context_->runSlot();
    }

    fs::path dataDir;
    // Declared before the context, which writes to it through a pointer, so it is destroyed after
    // the context. It is not cleared by start() and gathers the trace of all runs in a test.
    std::ostringstream trace_;
    std::unique_ptr<rt::Context> context_;
    std::shared_ptr<GameServiceStandIn> package;
    // Filled by the listeners and not emptied by start(), so a notice left unread would show up in
    // the next comparison.
    std::vector<std::string> notices;
};

TEST_F(GameServiceStandInTest, SignInAnswersInALaterSlotAsTheOptionSays) {
    struct Case {
        bool accepted;
        const char* notice;
    };
    for (Case c : {Case{true, GameServicesEvent::SIGN_IN_SUCCESS},
                   Case{false, GameServicesEvent::SIGN_IN_FAILED}}) {
        GameServiceStandIn& games = start({c.accepted});
        games.signIn();
        EXPECT_TRUE(notices.empty()) << "never inside the call";
        // The state changes at once, inside the call; only the notice waits for the slot.
        EXPECT_EQ(games.isSignedIn(), c.accepted);
        EXPECT_EQ(delivered(), std::vector<std::string>{c.notice});
    }
}

TEST_F(GameServiceStandInTest, SupportsThePlatformsOwnServiceOnly) {
    struct Case {
        rt::Persona persona;
        bool supported, gameCenter, playGames;
    };
    for (Case c :
         {Case{rt::Persona::Android, true, false, true}, Case{rt::Persona::Ios, true, true, false},
          Case{rt::Persona::Other, false, false, false}}) {
        GameServiceStandIn& games = start({}, c.persona);
        EXPECT_EQ(games.isSupported(), c.supported);
        EXPECT_EQ(games.supports(rt::GameService::GameCenter), c.gameCenter);
        EXPECT_EQ(games.supports(rt::GameService::GooglePlayGames), c.playGames);
        // Asks for the same service on all three personas: Android alone sends a notice, and the
        // others stay silent and send no error.
        games.initialise(rt::GameService::GooglePlayGames);
        EXPECT_EQ(delivered().size(), c.playGames ? 1u : 0u);
    }
}

TEST_F(GameServiceStandInTest, KeepsTheBestScoreAndTheAchievementsAcrossRuns) {
    GameServiceStandIn& games = start();
    games.signIn();
    delivered();
    games.submitScore("board", 1200);
    // A lower score is answered like any other but does not replace the 1200 already kept.
    games.submitScore("board", 700);
    games.unlockAchievement("ach_a");
    games.setAchievementSteps("ach_b", 100);
    // Two notices for four calls: both scores are answered, while the achievement calls send
    // nothing.
    EXPECT_EQ(delivered(), (std::vector<std::string>{GameServicesEvent::LEADERBOARDS_LOADED,
                                                     GameServicesEvent::LEADERBOARDS_LOADED}));

    start();  // a later run on the same data directory
    // An unlocked achievement is kept as true and one with steps as its number, so the file tells
    // the two kinds apart.
    EXPECT_EQ(file(), json::parse(R"({"scores": {"board": 1200},
                                      "achievements": {"ach_a": true, "ach_b": 100}})"));
    package->signIn();
    package->submitScore("board", 1500);
    // The file is read without running a slot, so the better score must be written during the
    // call.
    EXPECT_EQ(file()["scores"]["board"], 1500);
}

TEST_F(GameServiceStandInTest, SignedOutRequestsFailAndKeepNothing) {
    GameServiceStandIn& games = start();
    games.submitScore("board", 10);
    games.loadLeaderboards(true);
    games.loadAchievements(false);
    games.unlockAchievement("ach_a");
    games.showLeaderboard("board");
    // Three errors for five calls, in the order of the calls. Unlocking and showing while signed
    // out do nothing and send nothing.
    EXPECT_EQ(delivered(), (std::vector<std::string>{GameServicesEvent::PLAYER_SCORE_ERROR,
                                                     GameServicesEvent::LEADERBOARDS_ERROR,
                                                     GameServicesEvent::ACHIEVEMENTS_ERROR}));
    EXPECT_FALSE(fs::exists(dataDir / "gameservice.json"));
    EXPECT_EQ(games.screen(), nullptr);
}

TEST_F(GameServiceStandInTest, ADamagedFileIsSetAsideAndTheServiceStartsEmpty) {
    { std::ofstream(dataDir / "gameservice.json") << "{not json"; }
    GameServiceStandIn& games = start();
    games.signIn();
    games.unlockAchievement("ach_a");
    // The fresh file holds only what was added since the start, without even an empty "scores"
    // entry.
    EXPECT_EQ(file(), json::parse(R"({"achievements": {"ach_a": true}})"));
    int aside = 0;
    // Each comparison adds 0 or 1, so the sum is the number of files set aside. The name is
    // matched by its beginning because the ending varies.
    for (const auto& entry : fs::directory_iterator(dataDir))
        aside += entry.path().filename().string().rfind("gameservice.json.bad-", 0) == 0;
    EXPECT_EQ(aside, 1);
}

TEST_F(GameServiceStandInTest, ItsScreenLiesAboveTheGameAndTakesEveryPress) {
    GameServiceStandIn& games = start();
    // Something of the game's beneath, covering the whole stage.
    auto root = std::make_shared<rt::Container>("root");
    auto beneath = std::make_shared<rt::Zone>(rt::Rect{0, 0, 4000, 4000}, "beneath");
    int pressedBeneath = 0;
    beneath->listen(rt::PointerEvent::DOWN, this, [&](rt::Event&) { ++pressedBeneath; });
    root->addChild(beneath);
    // Index 0 puts the game's root at the bottom of the stage, as children with a higher index lie
    // above it.
    context_->stage().addChildAt(root, 0);

    games.signIn();
    games.submitScore("board", 42);
    games.showLeaderboard("board");
    rt::Container* screen = games.screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), GameServiceStandIn::LEADERBOARD_SCREEN);
    // The last child is the topmost one, so nothing on the stage covers the screen.
    EXPECT_EQ(context_->stage().childAt(context_->stage().numChildren() - 1), screen);
    EXPECT_EQ(screen->find<rt::TextField>("line1")->text, "Your best: 42");

    // This point lies within the game's zone but not on the close button, so the press must be
    // swallowed without closing the screen.
    press({5, 5});
    EXPECT_EQ(pressedBeneath, 0);
    ASSERT_NE(games.screen(), nullptr);

    auto centre = [](rt::DisplayObject* node) {
        rt::Rect r = *node->stageBounds();
        return rt::Point{r.x + r.width / 2, r.y + r.height / 2};
    };
    // A weak pointer does not keep the screen alive, so it can show whether closing frees it. The
    // raw pointer must not be used after the next press.
    std::weak_ptr<rt::DisplayObject> watch = screen->shared();
    press(centre(screen->lookup("close")));
    EXPECT_EQ(games.screen(), nullptr);
    // Closed means gone: off the stage and no longer held by anyone.
    EXPECT_TRUE(watch.expired());
}

TEST_F(GameServiceStandInTest, SigningOutOnItsScreenSendsTheNoticeLater) {
    GameServiceStandIn& games = start();
    games.signIn();
    // An id the service knows, so it turns up as the first row and not among the unknown ones at
    // the end.
    games.unlockAchievement("CgkIq7zL5pUMEAIQAg");
    // Clears the sign-in notice, so the last check sees the sign-out alone.
    delivered();
    games.showAchievements();
    ASSERT_NE(games.screen(), nullptr);
    // The dotted name leads to the field "state" inside the child "row1".
    EXPECT_EQ(games.screen()->find<rt::TextField>("row1.state")->text, "Unlocked");
    rt::Rect r = *games.screen()->lookup("signout")->stageBounds();
    // Five units in from the corner is enough to land on the button.
    rt::InputFeed(*context_).press({r.x + 5, r.y + 5});
    context_->runSlot();  // the press
    EXPECT_FALSE(games.isSignedIn());
    EXPECT_EQ(games.screen(), nullptr);
    EXPECT_EQ(delivered(), std::vector<std::string>{GameServicesEvent::SIGN_OUT_SUCCESS});
}

// The rows of the achievements screen: name, what earns it, state.
std::vector<std::string> rows(const rt::Container& screen) {
    // Numbering starts at 1 and the first missing row ends the list. A row reads like "First prank
    // | Win level 1 | Locked".
    std::vector<std::string> out;
    for (int i = 1;; ++i) {
        auto* row = screen.find<rt::Container>("row" + std::to_string(i));
        if (row == nullptr) return out;
        out.push_back(row->find<rt::TextField>("name")->text + " | " +
                      row->find<rt::TextField>("earnedBy")->text + " | " +
                      row->find<rt::TextField>("state")->text);
    }
}

TEST_F(GameServiceStandInTest, TheScreensShowTheNamesTheServiceKnows) {
    struct Case {
        rt::Persona persona;
        const char* kept;  // the achievements in gameservice.json
        const char* board;
        std::vector<std::string> firstRows;
        std::string lastRow;
        std::size_t count;
        const char* summary;
        const char* boardTitle;
    };
    // The service lists its 18 known achievements and then ids that belong to no service, while
    // the other platform's ids are left out. In the first case that gives 18 + 1 = 19 rows, with 2
    // unlocked: the known one and "odd_one", which has no name to show. In the second, 100 reads
    // as unlocked and 40 as "40%", so 1 of 18 counts.
    const Case cases[] = {
        {rt::Persona::Android,
         // Unlocked, one of Game Center's (not this service's) and one of no service's.
         R"({"CgkIq7zL5pUMEAIQAw": true, "com.zqv.pxm2.lvls1": 100, "odd_one": true})",
         "CgkIq7zL5pUMEAIQAQ",
         {"First prank | Win level 1 | Locked", "Getting the hang of it | Win level 8 | Unlocked"},
         "odd_one |  | Unlocked",
         19,
         "2 of 19 unlocked",
         "Total score"},
        {rt::Persona::Ios,
         R"({"com.zqv.pxm2.lvls1": 100, "com.zqv.pxm2.lvls8": 40, "CgkIq7zL5pUMEAIQAw": true})",
         "com.zqv.pxm2.highscore",
         {"First prank | Win level 1 | Unlocked", "Getting the hang of it | Win level 8 | 40%"},
         "Farter | Level 31: get through the third room | Locked",
         18,
         "1 of 18 unlocked",
         "Total score"},
        {rt::Persona::Android,
         "{}",
         "some_board",
         {"First prank | Win level 1 | Locked"},
         "Farter | Level 31: get through the third room | Locked",
         18,
         "0 of 18 unlocked",
         "Leaderboard some_board"},
    };
    for (const Case& c : cases) {
        {
            // Written before start(), since a new run picks its state up from the file. The inner
            // block closes the stream, so the content is on disk by then.
            std::ofstream(dataDir / "gameservice.json")
                << R"({"scores": {}, "achievements": )" << c.kept << "}";
        }
        GameServiceStandIn& games = start({}, c.persona);
        games.signIn();
        games.showAchievements();
        ASSERT_NE(games.screen(), nullptr);
        std::vector<std::string> shown = rows(*games.screen());
        // Stops the test on a wrong count, because the indexing and back() below rely on it.
        ASSERT_EQ(shown.size(), c.count) << c.kept;
        for (std::size_t i = 0; i < c.firstRows.size(); ++i)
            EXPECT_EQ(shown[i], c.firstRows[i]) << c.kept;
        EXPECT_EQ(shown.back(), c.lastRow) << c.kept;
        EXPECT_EQ(games.screen()->find<rt::TextField>("line1")->text, c.summary) << c.kept;

        // Called with the achievements still open: the new screen takes the place of the old one.
        // A board the service has no name for is titled with its id.
        games.showLeaderboard(c.board);
        EXPECT_EQ(games.screen()->find<rt::TextField>("title")->text, c.boardTitle);
    }
}

TEST_F(GameServiceStandInTest, TheBackKeyClosesItsScreenAndNeverReachesTheGame) {
    GameServiceStandIn& games = start();
    int gameKeys = 0;
    // Counts the keys that get through to the game's own application object.
    context_->application().listen(rt::KeyEvent::KEY_DOWN, this, [&](rt::Event&) { ++gameKeys; });
    games.signIn();
    games.showAchievements();
    ASSERT_NE(games.screen(), nullptr);
    std::weak_ptr<rt::DisplayObject> watch = games.screen()->shared();
    rt::InputFeed feed(*context_);

    feed.keyDown(27);  // any other key: taken, and the screen stays
    context_->runSlot();
    EXPECT_NE(games.screen(), nullptr);
    feed.keyDown(rt::KeyEvent::BACK);
    context_->runSlot();
    EXPECT_EQ(games.screen(), nullptr);
    // Closing by key must free the screen just as the close button does.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(gameKeys, 0);
    // The trace holds no "system back" line, so the key did not fall through to the system either.
    EXPECT_EQ(trace_.str().find("system back"), std::string::npos);

    // With the screen gone the key is the game's again.
    feed.keyDown(rt::KeyEvent::BACK);
    context_->runSlot();
    // One in total: the game heard this last key and neither of the two before it.
    EXPECT_EQ(gameKeys, 1);
}

TEST_F(GameServiceStandInTest, GameCenterScreensHaveNoSignOut) {
    GameServiceStandIn& games = start({}, rt::Persona::Ios);
    games.signIn();
    games.showAchievements();
    ASSERT_NE(games.screen(), nullptr);
    // Only the sign-out button is missing. The close button must remain, or the screen could not
    // be left by touch.
    EXPECT_EQ(games.screen()->lookup("signout"), nullptr);
    EXPECT_NE(games.screen()->lookup("close"), nullptr);
}

TEST_F(GameServiceStandInTest, NoAnswerReachesAPackageThatIsGone) {
    GameServiceStandIn& games = start();
    // Leaves an answer waiting for the next slot, which is what makes dropping the package here
    // worth testing.
    games.signIn();
    std::weak_ptr<GameServiceStandIn> gone = package;
    // The context and the fixture each hold the package, so both must let go before it can expire.
    // After that the reference above is dead.
    context_->packages().setGameServices(nullptr);
    package.reset();
    EXPECT_TRUE(gone.expired());
    // Runs the slot in which the answer was due; the waiting work must not touch the destroyed
    // package.
    EXPECT_TRUE(delivered().empty());
}

TEST_F(GameServiceStandInTest, ADamagedGameServiceFileIsKeptAsideWholeAndScoresStartAfresh) {
    for (const auto& [what, content] : damagedFiles()) {
        SCOPED_TRACE(what);
        // All the cases share one directory, so copies kept by the previous case are removed
        // first. Otherwise the count of one below would fail from the second case on.
        for (const auto& kept : keptAside(dataDir / "gameservice.json"))
            fs::remove(kept);
        writeFile(dataDir / "gameservice.json", content);
        GameServiceStandIn& games = start();
        games.signIn();
        games.submitScore("board", 10);
        games.showLeaderboard("board");
        // A single line with the new score shows that nothing from the damaged file was carried
        // over.
        EXPECT_EQ(screenLines(games), std::vector<std::string>{"Your best: 10"});
        auto kept = keptAside(dataDir / "gameservice.json");
        ASSERT_EQ(kept.size(), 1u);
        // Compared inside EXPECT_TRUE so that a failure does not print the content, which for the
        // longest case is over 5 MB.
        EXPECT_TRUE(readFile(kept[0]) == content) << "the damaged file is kept whole";
        // The new file takes the original name and parses again, so the next run has sound data to
        // start from.
        EXPECT_EQ(json::parse(readFile(dataDir / "gameservice.json"))["scores"]["board"], 10);
    }
}

TEST_F(GameServiceStandInTest, OutOfRangeProgressAndScoresReadAsSoundValues) {
    // Most of these numbers do not fit an int, and converting such a floating-point value directly
    // is undefined in C++. The integer in "huge" is the largest that 64 unsigned bits can hold.
    writeFile(dataDir / "gameservice.json", R"({
        "achievements": {"a": 1e300, "b": 1e10, "c": -5, "d": "x", "e": 50.7, "f": -1e300},
        "scores": {"real": 1e300, "huge": 18446744073709551615, "text": "9"}})");
    GameServiceStandIn& games = start();
    games.signIn();
    // The ids the service does not know come after the game's 18, a value of neither kind
    // left out.
    auto others = [&] {
        games.showAchievements();
        auto all = rows(*games.screen());
        // The min keeps the iterator in range if fewer than 18 rows are shown; the result is then
        // empty and the comparison fails cleanly.
        return std::vector<std::string>(all.begin() + std::min<std::size_t>(18, all.size()),
                                        all.end());
    };
    // Progress is held between 0 and 100: 1e300 and 1e10 read as complete, -5 and -1e300 as
    // nothing done, and 50.7 loses its fraction. The text under "d" is the one left out.
    EXPECT_EQ(others(), (std::vector<std::string>{"a |  | Unlocked", "b |  | Unlocked",
                                                  "c |  | Locked", "e |  | 50%", "f |  | Locked"}));
    // Progress kept as 1e300 is complete: it does not go back.
    games.setAchievementSteps("a", 30);
    // The -5 counts as 0, so 30 is an advance and is taken.
    games.setAchievementSteps("c", 30);
    EXPECT_EQ(others()[0], "a |  | Unlocked");
    // Index 2 is still "c", as the rows follow the order a, b, c, e, f.
    EXPECT_EQ(others()[2], "c |  | 30%");
    for (const char* board : {"real", "huge", "text"}) {
        games.showLeaderboard(board);
        // A score that is out of range or of the wrong type reads as no score, not as a clamped
        // one, unlike the progress above.
        EXPECT_EQ(screenLines(games), std::vector<std::string>{"No score yet"}) << board;
    }
}

}  // namespace
