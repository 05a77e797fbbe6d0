// The game service's start, sign-in, requests and answers, against a package the test steers.
#include <algorithm>

#include "game/services/all_scores.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "game/state/state_fixture.h"
#include "runtime/game_services.h"
#include "sdk/nativeextensions/sdk/hexarind.h"
#include "services_fixture.h"

namespace {

using game::AllEvents;
using game::ALLScores;
using Notice = rt::GameServicesEvent;
using PC = game::PhisicConstants;
using Calls = std::vector<std::string>;

// Writes down every call; the test sends the notices itself, as the package would later.
class SteeredGameServices : public rt::GameServicesPackage {
  public:
    // One flag answers for the package and for every service, so a test switches off both
    // together.
    bool isSupported() const override { return supported; }
    bool supports(rt::GameService) const override { return supported; }
    void initialise(rt::GameService service) override {
        calls.push_back(std::string("initialise ") + rt::gameServiceName(service));
    }
    bool isSignedIn() const override { return signedIn; }
    void signIn() override { calls.push_back("signIn"); }
    void loadLeaderboards(bool force) override {
        calls.push_back(std::string("loadLeaderboards ") + (force ? "true" : "false"));
    }
    void submitScore(const std::string& id, int score) override {
        calls.push_back("submit " + id + " " + std::to_string(score));
    }
    void showLeaderboard(const std::string& id) override { calls.push_back("show " + id); }
    void loadAchievements(std::optional<bool> force) override {
        // Keeps three cases apart: no argument, an explicit false and an explicit true. An
        // expected "loadAchievements false" therefore also proves that the argument was given.
        calls.push_back(force ? (*force ? "loadAchievements true" : "loadAchievements false")
                              : "loadAchievements");
    }
    void showAchievements() override { calls.push_back("showAchievements"); }
    void setAchievementSteps(const std::string&, int) override {}
    void unlockAchievement(const std::string&) override {}

    // Delivers the notice and nothing more. It doesn't touch signedIn, so a test that needs a
    // signed-in package sets that flag itself.
    void notify(const char* type) {
        Notice notice(type);
        dispatch(notice);
    }
    // Hands over the calls and leaves the list empty, so each expectation covers only what came
    // since the last take().
    Calls take() { return std::exchange(calls, {}); }

    bool supported = true;
    bool signedIn = false;
    Calls calls;
};

class AllScoresRequests : public state_test::StateFixture {
  protected:
    // Fixes the board names and the sum, so that expected calls can be spelled out, as in "submit
    // board_and 4321".
    AllScoresRequests() {
        context().packages().setGameServices(package);
        PC::GOOGLE_HI = "board_and";
        PC::APPLE_HI = "board_ios";
        PC::SUM_SCORES = 4321;
        // These listeners hang on the first service only. A test that puts a new one into scores
        // has to listen again, or sent stays empty.
        for (const char* type :
             {AllEvents::START_SUCCESS_ANIMATION, AllEvents::START_FAIL_ANIMATION,
              AllEvents::SIGN_OUT_GOOGLE_STATS, AllEvents::BEZ_PROMEZ})
            scores->listen(type, this, [this](rt::Event& e) { sent.push_back(e.type()); });
    }

    // Sets the platform before the service starts, since later requests read it too, and drops the
    // initialise call so that a test begins with an empty list.
    void start(bool ios) {
        PC::IS_IOS = ios;
        scores->START_SCORES(ios);
        package->take();
    }
    Calls takeSent() { return std::exchange(sent, {}); }

    std::shared_ptr<SteeredGameServices> package = std::make_shared<SteeredGameServices>();
    std::shared_ptr<ALLScores> scores = std::make_shared<ALLScores>();
    Calls sent;
};

TEST_F(AllScoresRequests, StartsThePlatformsServiceAndLoadsTheBoardsWhenItIsReady) {
    struct Case {
        bool ios;
        bool supported;
        Calls calls;
    };
    // The third case is a platform without support: nothing is initialised, and even an
    // INITIALISED notice brings no call.
    for (const Case& c : {Case{false, true, {"initialise GooglePlayGames"}},
                          Case{true, true, {"initialise GameCenter"}}, Case{false, false, {}}}) {
        package = std::make_shared<SteeredGameServices>();
        package->supported = c.supported;
        context().packages().setGameServices(package);
        // A new package and a new service for each case, so no subscription from the case before
        // can answer this one's notice.
        scores = std::make_shared<ALLScores>();
        scores->START_SCORES(c.ios);
        EXPECT_EQ(package->take(), c.calls);
        package->notify(Notice::INITIALISED);
        // The boards are loaded with force, and only once the notice is in; the take() above had
        // already emptied the list.
        EXPECT_EQ(package->take(), c.supported ? Calls{"loadLeaderboards true"} : Calls{});
        EXPECT_FALSE(package->isSignedIn()) << "no sign-in at the start";
    }
}

TEST_F(AllScoresRequests, TheStartUpSignInEndsWithBezPromezEitherWay) {
    start(false);
    scores->PREGAME_LOGIN();
    EXPECT_EQ(package->take(), Calls{"signIn"});
    EXPECT_TRUE(scores->startUpAttempt());
    package->notify(Notice::SIGN_IN_SUCCESS);
    // The order counts: the sign-out event goes out before BEZ_PROMEZ.
    EXPECT_EQ(takeSent(), (Calls{AllEvents::SIGN_OUT_GOOGLE_STATS, AllEvents::BEZ_PROMEZ}));
    EXPECT_TRUE(scores->usable());
    EXPECT_TRUE(PC::GOOGLE_START_GAME_POKAZ);
    // The start-up set is gone: a later result notice is nobody's answer.
    package->notify(Notice::LEADERBOARDS_LOADED);
    EXPECT_TRUE(takeSent().empty());
    // Usable: a second offer asks nothing.
    scores->PREGAME_LOGIN();
    EXPECT_TRUE(package->take().empty());

    scores = std::make_shared<ALLScores>();
    // Only BEZ_PROMEZ is listened to on this second service, so the check below says nothing about
    // the other events.
    scores->listen(AllEvents::BEZ_PROMEZ, this, [this](rt::Event& e) { sent.push_back(e.type()); });
    start(false);
    scores->PREGAME_LOGIN();
    package->notify(Notice::SIGN_IN_FAILED);
    EXPECT_EQ(takeSent(), Calls{AllEvents::BEZ_PROMEZ});
    EXPECT_FALSE(scores->usable());
    EXPECT_FALSE(scores->startUpAttempt());
    EXPECT_FALSE(PC::GOOGLE_START_GAME_POKAZ) << "the offer is off after a refusal";
}

// With the package already signed in there is no call and so no notice to wait for, yet the
// attempt stays marked as open until another request comes.
TEST_F(AllScoresRequests, AStartUpAttemptWhileSignedInAsksAndSendsNothing) {
    start(false);
    package->signedIn = true;
    scores->PREGAME_LOGIN();
    EXPECT_TRUE(package->take().empty());
    EXPECT_TRUE(takeSent().empty());
    EXPECT_TRUE(scores->startUpAttempt());
    scores->START_POKAZ_ACH();
    EXPECT_FALSE(scores->startUpAttempt()) << "the next request ends it";
}

TEST_F(AllScoresRequests, AndroidSubmitSignsInAgainThenSubmitsAndShowsTheBoard) {
    start(false);
    package->signedIn = true;
    // The package is signed in, but the service isn't usable yet, and a submit asks for a fresh
    // sign-in in that state. The achievements request differs: it takes the package's word.
    scores->START_SUBMIT();
    EXPECT_EQ(scores->IS_SUBMIT, ALLScores::SUBMIT);
    EXPECT_EQ(package->take(), Calls{"signIn"});
    package->notify(Notice::SIGN_IN_SUCCESS);
    // The sign-in's success carries out the waiting request: the score goes in and the board is
    // shown, with no second call to START_SUBMIT.
    EXPECT_EQ(package->take(), (Calls{"submit board_and 4321", "show board_and"}));
    EXPECT_TRUE(scores->usable());
    EXPECT_EQ(takeSent(), Calls{AllEvents::SIGN_OUT_GOOGLE_STATS});
    package->notify(Notice::LEADERBOARDS_LOADED);
    // The loaded boards show the board once more, and only this notice reports success to the
    // game.
    EXPECT_EQ(package->take(), Calls{"show board_and"});
    EXPECT_EQ(takeSent(), Calls{AllEvents::START_SUCCESS_ANIMATION});
    // Usable now: the next submit acts at once, with the sum as it is then.
    PC::SUM_SCORES = 5000;
    scores->START_SUBMIT();
    // No "signIn" in front this time, because the service is usable.
    EXPECT_EQ(package->take(), (Calls{"submit board_and 5000", "show board_and"}));
}

TEST_F(AllScoresRequests, AndroidAchievementsTrustASignedInPackage) {
    start(false);
    package->signedIn = true;
    scores->START_POKAZ_ACH();
    EXPECT_EQ(scores->IS_SUBMIT, ALLScores::ACHIEVEMENTS_REQUEST);
    // Usable without any sign-in call: the package's own answer is enough here.
    EXPECT_TRUE(scores->usable());
    // The achievements are loaded first, without force, and shown when ACHIEVEMENTS_LOADED
    // arrives.
    EXPECT_EQ(package->take(), Calls{"loadAchievements false"});
    package->notify(Notice::ACHIEVEMENTS_LOADED);
    EXPECT_EQ(package->take(), Calls{"showAchievements"});
    EXPECT_EQ(takeSent(), Calls{AllEvents::START_SUCCESS_ANIMATION});
}

TEST_F(AllScoresRequests, EveryResultNoticeAnswersOnceAndUnsubscribes) {
    // kind picks the request: 1 is a submit, any other value asks for the achievements. calls and
    // sent are what the notice alone must bring, since the request's own calls are taken away
    // before it.
    struct Case {
        bool ios;
        int kind;
        const char* notice;
        Calls calls;
        Calls sent;
    };
    const Case cases[] = {
        {false, 1, Notice::LEADERBOARDS_LOADED, {"show board_and"}, {"StartSuccessAnimation"}},
        {true, 1, Notice::LEADERBOARDS_LOADED, {"show board_ios"}, {"StartSuccessAnimation"}},
        {false, 1, Notice::LEADERBOARDS_ERROR, {}, {"StartFailAnimation"}},
        {true, 1, Notice::PLAYER_SCORE_ERROR, {}, {"StartFailAnimation"}},
        {false, 1, Notice::PLAYER_SCORE_ERROR, {}, {"StartFailAnimation"}},
        {true, 2, Notice::ACHIEVEMENTS_LOADED, {"showAchievements"}, {"StartSuccessAnimation"}},
        {false, 2, Notice::ACHIEVEMENTS_ERROR, {}, {"StartFailAnimation"}},
        {true, 2, Notice::ACHIEVEMENTS_ERROR, {}, {"StartFailAnimation"}},
    };
    for (const Case& c : cases) {
        // A new service for each case, with its own listeners, because usable and the
        // subscriptions belong to the service and would carry over.
        scores = std::make_shared<ALLScores>();
        for (const char* type :
             {AllEvents::START_SUCCESS_ANIMATION, AllEvents::START_FAIL_ANIMATION})
            scores->listen(type, this, [this](rt::Event& e) { sent.push_back(e.type()); });
        start(c.ios);
        package->signedIn = true;
        // A submit on a new service first asks for a sign-in, which is left unanswered here. The
        // result notice must be answered all the same.
        if (c.kind == 1)
            scores->START_SUBMIT();
        else
            scores->START_POKAZ_ACH();
        package->take();
        package->notify(c.notice);
        EXPECT_EQ(package->take(), c.calls) << c.notice << " ios=" << c.ios;
        EXPECT_EQ(takeSent(), c.sent) << c.notice << " ios=" << c.ios;
        package->notify(c.notice);
        // The same notice again must send nothing, as the first one ended the subscription.
        EXPECT_TRUE(takeSent().empty()) << "answered once: " << c.notice;
    }
}

TEST_F(AllScoresRequests, GameCenterShowsTheBoardExactly150TicksAfterThePlayerScore) {
    start(true);
    package->signedIn = true;
    scores->START_SUBMIT();  // signs in: not usable yet
    EXPECT_EQ(package->take(), Calls{"signIn"});
    package->notify(Notice::SIGN_IN_SUCCESS);
    EXPECT_EQ(package->take(), (Calls{"submit board_ios 4321", "show board_ios"}));
    package->notify(Notice::PLAYER_SCORE_LOADED);
    // Tests the edge from both sides: one tick short of APPLE_WAIT nothing is shown, and the very
    // next tick shows the board.
    slots(ALLScores::APPLE_WAIT - 1);
    EXPECT_TRUE(package->take().empty());
    slots(1);
    EXPECT_EQ(package->take(), Calls{"show board_ios"});
    // Runs on past the end, to show that the board isn't shown a second time.
    slots(200);
    EXPECT_TRUE(package->take().empty()) << "the wait stopped";

    // A final result before the end of the wait cancels it.
    package->notify(Notice::PLAYER_SCORE_LOADED);
    slots(20);
    package->notify(Notice::LEADERBOARDS_ERROR);
    slots(200);
    EXPECT_TRUE(package->take().empty());
    // The counter stands at 20: it began again from zero for this second wait, and the error
    // stopped it after the 20 ticks run before it. The 200 ticks that followed did not move it.
    EXPECT_EQ(scores->appleTime(), 20);
}

TEST_F(AllScoresRequests, GameCenterRefusalFailsAndLeavesUsableAsItWas) {
    start(true);
    scores->START_POKAZ_ACH();
    EXPECT_EQ(package->take(), Calls{"signIn"});
    package->notify(Notice::SIGN_IN_FAILED);
    // Unlike the start-up attempt, a refused request is answered with the fail event.
    EXPECT_EQ(takeSent(), Calls{AllEvents::START_FAIL_ANIMATION});
    EXPECT_FALSE(scores->usable());

    package->supported = false;
    // Support is withdrawn after the start. The request then fails inside the call itself, without
    // a sign-in and without waiting for a notice.
    scores->START_SUBMIT();
    EXPECT_EQ(takeSent(), Calls{AllEvents::START_FAIL_ANIMATION}) << "at once";
    EXPECT_TRUE(package->take().empty());
}

TEST_F(AllScoresRequests, AfterAnAndroidSignOutTheNextRequestSignsInAgain) {
    start(false);
    package->signedIn = true;
    scores->START_POKAZ_ACH();
    package->notify(Notice::ACHIEVEMENTS_LOADED);
    package->take();
    // Empties the events of the first request, so that the check after the sign-out sees only its
    // own.
    takeSent();
    // Asserted, not just expected: without a usable and subscribed service the sign-out below
    // would prove nothing.
    ASSERT_TRUE(scores->usable());
    ASSERT_TRUE(scores->signOutSubscribed());

    package->signedIn = false;
    package->notify(Notice::SIGN_OUT_SUCCESS);
    EXPECT_EQ(takeSent(), Calls{AllEvents::SIGN_OUT_GOOGLE_STATS});
    EXPECT_FALSE(scores->usable());
    // The sign-out notice also ends its own subscription. The next request has to renew it, or a
    // second sign-out would go unnoticed.
    EXPECT_FALSE(scores->signOutSubscribed());
    EXPECT_FALSE(PC::GOOGLE_START_GAME_POKAZ);

    scores->START_POKAZ_ACH();
    EXPECT_EQ(package->take(), Calls{"signIn"});
    EXPECT_TRUE(scores->signOutSubscribed()) << "subscribed again with the request";
    package->notify(Notice::SIGN_IN_FAILED);
    EXPECT_EQ(takeSent(), Calls{AllEvents::START_FAIL_ANIMATION});
}

// Starting the service subscribes no request, so results and sign-in answers find no listener. No
// ticks are run here, so only what happens at once is covered.
TEST_F(AllScoresRequests, ANoticeWithNoRequestSubscribedChangesNothing) {
    start(false);
    for (const char* notice : {Notice::LEADERBOARDS_LOADED, Notice::ACHIEVEMENTS_LOADED,
                               Notice::SIGN_IN_SUCCESS, Notice::PLAYER_SCORE_LOADED})
        package->notify(notice);
    EXPECT_TRUE(package->take().empty());
    EXPECT_TRUE(takeSent().empty());
}

// Built on the services fixture because the test reads the log lines that reach the SDK.
class AllScoresLog : public services_test::ServicesFixture {};

TEST_F(AllScoresLog, TheDebugBuildLogsEachStepWithItsPrefix) {
    auto package = std::make_shared<SteeredGameServices>();
    context().packages().setGameServices(package);
    PC::SOUND = false;
    // Asked for before the loop, so anything this call writes is gone with the clear inside it.
    sdk::Hexarind::GetInstance();
    for (bool debug : {false, true}) {
        PC::DEBUG_MODE = debug;
        sdk_->calls.clear();
        // A new service on each turn, so that the second one goes through the same steps from the
        // beginning. The package is shared and stays signed in.
        ALLScores scores;
        scores.START_SCORES(false);
        package->signedIn = true;
        scores.START_POKAZ_ACH();
        Calls expected;
        // With debug off, expected stays empty, so a single prefixed line would fail the test.
        if (debug)
            expected = {"ZQV_Scores: START_SCORES", "ZQV_Scores: START_POKAZ_ACH",
                        "ZQV_Scores: SHOW_ACHIEVEMENTS",
                        "ZQV_Scores: ADD_GOOGLE_HI_SCORES_LISTENRES"};
        Calls lines = sdk_->nativeLog();
        Calls ours;
        // Leaves out lines written by others and keeps the order. rfind from position 0 can match
        // only at the beginning of the line, which makes it a prefix test.
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(ours),
                     [](const std::string& l) { return l.rfind("ZQV_Scores: ", 0) == 0; });
        EXPECT_EQ(ours, expected);
    }
}

}  // namespace
