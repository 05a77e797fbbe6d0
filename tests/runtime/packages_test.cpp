/*
 * Checks the optional service packages that rt::Packages hands out, both when none is installed
 * and when one is. Without an installed package the getters still give objects whose calls do
 * nothing and raise no events, so callers need no null checks. With one installed, its answers are
 * queued by notifyLater and reach listeners in a later slot, provided the package still exists by
 * then.
 */
#include "runtime/packages.h"

#include "runtime/ad_packages.h"
#include "runtime/game_services.h"
#include "support/runtime_fixture.h"

namespace {

class PackagesTest : public testing_support::RuntimeFixture {
  protected:
    // Appends the type of each listed event to seen_ when it arrives, so the vector shows the
    // order of arrival, not the order of listening. A template lets it take any package that has
    // the same listen call.
    template <class Package>
    void record(Package& package, std::initializer_list<const char*> types) {
        for (const char* type : types)
            package.listen(type, this, [this](rt::Event& event) { seen_.push_back(event.type()); });
    }
    std::vector<std::string> seen_;
};

TEST_F(PackagesTest, WithoutInstalledPackagesEveryCallIsHarmlessAndAnswersNothing) {
    rt::Packages& packages = context().packages();
    auto games = packages.gameServices();
    auto admob = packages.admob();
    auto iron = packages.ironSource();
    ASSERT_TRUE(games && admob && iron);
    // The error events are recorded too: an inert package must not even report a failure, since
    // the final check wants no events at all.
    record(*games, {rt::GameServicesEvent::INITIALISED, rt::GameServicesEvent::SIGN_IN_FAILED,
                    rt::GameServicesEvent::ACHIEVEMENTS_ERROR});

    EXPECT_FALSE(games->isSupported());
    EXPECT_FALSE(games->supports(rt::GameService::GooglePlayGames));
    games->initialise(rt::GameService::GameCenter);
    games->signIn();
    games->loadLeaderboards(true);
    games->submitScore("board", 3);
    games->showLeaderboard("board");
    games->loadAchievements(std::nullopt);
    games->showAchievements();
    games->unlockAchievement("a");
    games->setAchievementSteps("a", 100);
    EXPECT_FALSE(games->isSignedIn());

    EXPECT_FALSE(admob->isSupported());
    admob->setup("");
    // The inert package keeps the configuration it is given and hands it back, although it never
    // uses it for a request.
    admob->setRequestConfiguration({.tagForUnderAgeOfConsent = 1});
    EXPECT_EQ(admob->requestConfiguration().tagForUnderAgeOfConsent, 1);
    admob->initialise();
    // Ads are real objects as well, never null here, and remember their format; loading one simply
    // leaves it not loaded.
    auto interstitial = admob->createInterstitial();
    auto video = admob->createRewardedVideo();
    ASSERT_TRUE(interstitial && video);
    EXPECT_EQ(video->format(), rt::AdFormat::RewardedVideo);
    interstitial->setAdUnitId("");
    interstitial->load({});
    EXPECT_FALSE(interstitial->isLoaded());

    iron->setClientSideCallbacks(true);
    iron->init("abcdef01",
               {rt::AdKind::Interstitial, rt::AdKind::RewardedVideo, rt::AdKind::Banner});
    iron->setConsent(false);
    iron->loadInterstitial();
    iron->onPause();
    iron->onResume();
    EXPECT_FALSE(iron->isRewardedVideoAvailable());

    // Several slots pass before the check, since an answer, if there were one, would come in a
    // later slot and not during the calls.
    slots(3);
    EXPECT_TRUE(seen_.empty());
}

// The smallest package that answers: its sign-in always succeeds, later.
class AnsweringGameServices : public rt::GameServicesPackage {
  public:
    bool isSupported() const override { return true; }
    bool supports(rt::GameService) const override { return true; }
    // The answer is queued, not sent from inside the call, so a caller may start listening or
    // finish its own set-up first.
    void initialise(rt::GameService) override {
        notifyLater(std::make_shared<rt::GameServicesEvent>(rt::GameServicesEvent::INITIALISED));
    }
    // Stays false even after SIGN_IN_SUCCESS, because this package keeps no state; the tests that
    // use it look at its events alone.
    bool isSignedIn() const override { return false; }
    void signIn() override {
        notifyLater(
            std::make_shared<rt::GameServicesEvent>(rt::GameServicesEvent::SIGN_IN_SUCCESS));
    }
    void loadLeaderboards(bool) override {}
    void submitScore(const std::string&, int) override {}
    void showLeaderboard(const std::string&) override {}
    void loadAchievements(std::optional<bool>) override {}
    void showAchievements() override {}
    void setAchievementSteps(const std::string&, int) override {}
    void unlockAchievement(const std::string&) override {}
};

TEST_F(PackagesTest, AnInstalledPackagesAnswersComeInALaterSlot) {
    // The package is installed before it is asked for, so gameServices() gives this object and the
    // listeners are attached to it.
    context().packages().setGameServices(std::make_shared<AnsweringGameServices>());
    auto games = context().packages().gameServices();
    record(*games, {rt::GameServicesEvent::INITIALISED, rt::GameServicesEvent::SIGN_IN_SUCCESS});
    games->initialise(rt::GameService::GooglePlayGames);
    games->signIn();
    // Both calls have returned and nothing has been heard yet. One slot then delivers both
    // answers, in the order of the calls.
    EXPECT_TRUE(seen_.empty());
    slots(1);
    EXPECT_EQ(seen_, (std::vector<std::string>{rt::GameServicesEvent::INITIALISED,
                                               rt::GameServicesEvent::SIGN_IN_SUCCESS}));
}

TEST_F(PackagesTest, AnAnswerOfAPackageThatIsGoneIsDroppedAndNullPutsTheInertOneBack) {
    auto games = std::make_shared<AnsweringGameServices>();
    context().packages().setGameServices(games);
    record(*games, {rt::GameServicesEvent::SIGN_IN_SUCCESS});
    games->signIn();
    // Two owners hold the package, the registry and the local pointer. Both must let go before the
    // slot runs, or the package would still be alive and its answer would be delivered.
    context().packages().setGameServices(nullptr);
    games.reset();
    slots(1);
    EXPECT_TRUE(seen_.empty());
    // Setting null does not leave a gap: the getter again gives an object, and that one reports
    // that nothing is supported.
    ASSERT_TRUE(context().packages().gameServices());
    EXPECT_FALSE(context().packages().gameServices()->isSupported());
}

}  // namespace
