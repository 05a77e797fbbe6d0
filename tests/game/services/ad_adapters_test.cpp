// The two ad adapters over recording ad packages: the order of their calls, the consent they
// pass on, a fresh adapter for every update that names a network, and the notices' way back.
#include <gtest/gtest.h>

#include "game/services/all_reklama_admob.h"
#include "game/services/all_reklama_iron_source.h"
#include "game/services/services_fixture.h"
#include "game/state/phisic_constants.h"
#include "runtime/ad_packages.h"
#include "runtime/context.h"

namespace services_test {
namespace {

using game::AllReklamaBase;
using game::PhisicConstants;
using Journal = std::vector<std::string>;

// A test advert that writes its calls into the journal it shares with the package that made it, so
// calls on both can be compared as one sequence. It loads nothing by itself: isLoaded() stays
// false until a test sends LOADED.
class RecordingAd : public rt::AdMobAd {
  public:
    RecordingAd(rt::AdFormat format, std::shared_ptr<Journal> journal)
        : format_(format), journal_(std::move(journal)) {}
    rt::AdFormat format() const override { return format_; }
    void setAdUnitId(const std::string& id) override { note("setAdUnitId " + id); }
    void load(const rt::AdRequest&) override { note("load"); }
    bool isLoaded() const override { return loaded; }
    // Plays the network's answer for this advert. The flag goes up before the dispatch, so a
    // listener that asks isLoaded() while it handles LOADED already gets true. Other types leave
    // the flag as it was.
    void send(const char* type) {
        rt::AdEvent event(type);
        if (std::string(type) == rt::AdEvent::LOADED) loaded = true;
        dispatch(event);
    }
    bool loaded = false;

  private:
    // The format goes in front of the text, so that "interstitial load" and "video load" stay
    // apart in the one journal.
    void note(const std::string& what) {
        journal_->push_back(
            std::string(format_ == rt::AdFormat::Interstitial ? "interstitial " : "video ") + what);
    }
    rt::AdFormat format_;
    std::shared_ptr<Journal> journal_;
};

// initialise() only writes its line; the INITIALISED notice goes out when the test calls
// initialised(). That lets a test look at what happens before the notice and after it separately.
class RecordingAdMob : public rt::AdMobPackage {
  public:
    explicit RecordingAdMob(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    bool isSupported() const override { return true; }
    std::string version() const override { return "1"; }
    std::string platformVersion() const override { return "1"; }
    void setup(const std::string& id) override {
        // Written before the throw, so a setup that fails still leaves its line.
        journal_->push_back("setup " + id);
        if (throwOnSetup) throw std::runtime_error("no network");
    }
    void initialise() override { journal_->push_back("initialise"); }
    rt::AdRequestConfiguration requestConfiguration() const override { return configuration; }
    // Stored as well as written, so requestConfiguration() hands back what was last set. The tag
    // is written as a number, which gives the "tag 0" and "tag 1" lines.
    void setRequestConfiguration(const rt::AdRequestConfiguration& c) override {
        configuration = c;
        journal_->push_back("tag " + std::to_string(c.tagForUnderAgeOfConsent));
    }
    bool interstitialsSupported() const override { return true; }
    std::shared_ptr<rt::AdMobAd> createInterstitial() override {
        journal_->push_back("createInterstitial");
        // The same pointer is kept here and given to the caller, so a test can send events on the
        // very advert an adapter uses, even after that adapter is gone.
        ads.push_back(std::make_shared<RecordingAd>(rt::AdFormat::Interstitial, journal_));
        return ads.back();
    }
    bool rewardedVideosSupported() const override { return true; }
    std::shared_ptr<rt::AdMobAd> createRewardedVideo() override {
        journal_->push_back("createRewardedVideo");
        ads.push_back(std::make_shared<RecordingAd>(rt::AdFormat::RewardedVideo, journal_));
        return ads.back();
    }
    void initialised() {
        rt::AdMobEvent event(rt::AdMobEvent::INITIALISED);
        dispatch(event);
    }

    rt::AdRequestConfiguration configuration;
    std::vector<std::shared_ptr<RecordingAd>> ads;  // kept, as the package keeps its adverts
    bool throwOnSetup = false;

  private:
    std::shared_ptr<Journal> journal_;
};

// Writes into the same journal as the AdMob package. Pause and resume write nothing, so they can't
// disturb an exact comparison of the journal.
class RecordingIronSource : public rt::IronSourcePackage {
  public:
    explicit RecordingIronSource(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void registerAppForAdNetworkAttribution() override { note("registerAttribution"); }
    void requestTrackingAuthorization() override { note("requestTracking"); }
    std::string trackingAuthorizationStatus() const override { return "authorized"; }
    void setClientSideCallbacks(bool on) override { note(on ? "callbacks on" : "callbacks off"); }
    // Only the number of kinds is written: "init key 3" proves that three were passed, not which
    // ones.
    void init(const std::string& key, const std::vector<rt::AdKind>& kinds) override {
        note("init " + key + " " + std::to_string(kinds.size()));
    }
    void validateIntegration() override { note("validate"); }
    void setConsent(bool consent) override { note(consent ? "consent true" : "consent false"); }
    void loadInterstitial() override { note("loadInterstitial"); }
    bool isRewardedVideoAvailable() const override { return true; }
    void onPause() override {}
    void onResume() override {}

  private:
    void note(const std::string& what) { journal_->push_back(what); }
    std::shared_ptr<Journal> journal_;
};

class AdAdapters : public ServicesFixture {
  protected:
    // Registers both packages, then takes the service through its initialisation, the age gate and
    // the privacy answer. It stops one step short of choosing a network; that is left to update().
    explicit AdAdapters(rt::Persona persona = rt::Persona::Android) : ServicesFixture(persona) {
        context().packages().setAdmob(admob_);
        context().packages().setIronSource(ironSource_);
        service_ = std::make_shared<AllReklamaBase>(game::adNetworkMakers());
        service_->INITIALISATION();
        ageGate(true, "16+", true);
        privacy(true);
    }

    // The journal is emptied just before the notice goes out, so afterwards it holds what this
    // update caused and nothing from the constructor or an earlier update.
    void update(const char* network) {
        sdk_->config = {{"AdsMode", network}};
        journal_->clear();
        configUpdated();
    }

    // Compares whole lines, prefix included, so the size of the result is the number of times
    // exactly this text was logged. A longer line with the same beginning doesn't count.
    std::vector<std::string> logged(const std::string& text) const {
        std::vector<std::string> lines;
        for (const std::string& line : sdk_->nativeLog())
            if (line == std::string(AllReklamaBase::LOG_PREFIX) + text) lines.push_back(line);
        return lines;
    }

    // Must stay above the two packages: members are initialised in the order of their declaration,
    // and both packages copy this pointer.
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::shared_ptr<RecordingAdMob> admob_ = std::make_shared<RecordingAdMob>(journal_);
    std::shared_ptr<RecordingIronSource> ironSource_ =
        std::make_shared<RecordingIronSource>(journal_);
    std::shared_ptr<AllReklamaBase> service_;
};

TEST_F(AdAdapters, AdMobSetsUpPassesConsentInitialisesAndRequestsAnInterstitialThenAVideo) {
    update("AdMob");
    EXPECT_EQ(*journal_, (Journal{"setup " + PhisicConstants::ADMOB_APP_KEY_ANDROID, "tag 0",
                                  "initialise", "createInterstitial",
                                  "interstitial setAdUnitId " +
                                      PhisicConstants::ANDROID_INTERSTITIAL_PLACEMENT_NAME_ADMOB,
                                  "interstitial load"}));
    // Emptied so that the next comparison shows the answer to the INITIALISED notice alone: the
    // video is asked for then, not during the start.
    journal_->clear();
    admob_->initialised();
    EXPECT_EQ(*journal_,
              (Journal{"createRewardedVideo",
                       "video setAdUnitId " + PhisicConstants::ANDROID_VIDEO_PLACEMENT_NAME_ADMOB,
                       "video load"}));
    // Asked for but not loaded yet, so there is no video to offer. The video was created last,
    // which makes it ads.back().
    EXPECT_FALSE(service_->isRewardedVideoAvailable());
    admob_->ads.back()->send(rt::AdEvent::LOADED);
    EXPECT_TRUE(service_->isRewardedVideoAvailable());
}

TEST_F(AdAdapters, ConsentGivesTheUnderAgeTagAndTheMediationConsent) {
    struct Case {
        bool consent;
        const char* tag;
        const char* mediation;
    };
    for (const Case& c :
         {Case{false, "tag 1", "consent false"}, Case{true, "tag 0", "consent true"}}) {
        // Set directly, over the answer the fixture gave, and before update(), which makes the
        // adapter that reads it.
        PhisicConstants::SET_CONSENT = c.consent;
        update("AdMob");
        // The tag is the inverse of the consent: no consent gives 1. It stands at index 1 because
        // setup comes first, while for IronSource the consent is the first call and stands at 0.
        EXPECT_EQ(journal_->at(1), c.tag);
        update("IronSource");
        EXPECT_EQ(journal_->at(0), c.mediation);
    }
}

TEST_F(AdAdapters, EveryUpdateMakesAFreshAdapterAndOnlyTheNewOneLoadsItsVideo) {
    update("AdMob");
    // A weak pointer, since a shared one would keep the adapter alive and expired() could not show
    // that the service let it go.
    std::weak_ptr<AllReklamaBase> first = service_->adapter();
    update("AdMob");
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(std::count(journal_->begin(), journal_->end(), "createInterstitial"), 1);
    journal_->clear();
    admob_->initialised();
    // Both adapters asked for an interstitial, but a count of 2 here would mean that the dropped
    // one still answers the package's notice.
    EXPECT_EQ(std::count(journal_->begin(), journal_->end(), "createRewardedVideo"), 1);

    // The dropped adapter's interstitial still reports to the service.
    PhisicConstants::DEBUG_MODE = true;
    // update() empties the journal but not ads, so front() is still the first adapter's
    // interstitial.
    admob_->ads.front()->send(rt::AdEvent::LOADED);
    EXPECT_EQ(logged("onInterstitialAdReady").size(), 1u);
}

TEST_F(AdAdapters, AFailingVideoIsRetriedAFewTimesOnly) {
    update("AdMob");
    admob_->initialised();
    auto video = admob_->ads.back();
    journal_->clear();
    // The first load was cleared from the journal, so only retries are counted. The loop has to
    // send more errors than MAX_VIDEO_RETRIES; with a limit of ten or more it would no longer show
    // that the retries stop.
    for (int i = 0; i < 10; ++i)
        video->send(rt::AdEvent::ERROR);
    EXPECT_EQ(std::count(journal_->begin(), journal_->end(), "video load"),
              game::AllReklamaAdMob::MAX_VIDEO_RETRIES);
}

TEST_F(AdAdapters, ASetupErrorIsLoggedAndTheStartGoesOn) {
    PhisicConstants::DEBUG_MODE = true;
    admob_->throwOnSetup = true;
    update("AdMob");
    EXPECT_EQ(logged("ERROR: no network").size(), 1u);
    // The interstitial's load is the last step before the INITIALISED notice, so finding it shows
    // that the exception did not cut the start short.
    EXPECT_NE(std::find(journal_->begin(), journal_->end(), "interstitial load"), journal_->end());
}

TEST_F(AdAdapters, IronSourceStartsInOrderAndSubscribesItsCallbacksOnce) {
    update("IronSource");
    EXPECT_EQ(*journal_, (Journal{"consent true", "callbacks on",
                                  "init " + PhisicConstants::IRONSOURCE_APP_KEY_ANDROID + " 3",
                                  "validate", "loadInterstitial"}));
    // A second adapter takes over from the first. If each had added its own callbacks, the failure
    // sent below would be logged twice.
    update("IronSource");
    PhisicConstants::DEBUG_MODE = true;
    // The event carries its details as JSON text; the logged line is built from the description
    // and the code in it.
    rt::IronSourceEvent failed(rt::IronSourceEvent::INTERSTITIAL_AD_LOAD_FAILED,
                               std::string(R"({"error_description":"none","error_code":509})"));
    ironSource_->dispatch(failed);
    EXPECT_EQ(logged("onInterstitialAdLoadFailed: desc: none code: 509").size(), 1u);
}

class AdAdaptersIos : public AdAdapters {
  protected:
    // Raised after the base constructor has run, so it is in force from the first update() on.
    AdAdaptersIos() : AdAdapters(rt::Persona::Ios) { PhisicConstants::IS_IOS = true; }
};

TEST_F(AdAdaptersIos, TrackingIsAskedOnlyFromAPrivacyValueOfTwo) {
    for (double value : {1.0, 2.0}) {
        sdk_->privValue = value;
        update("IronSource");
        const bool asked =
            std::find(journal_->begin(), journal_->end(), "requestTracking") != journal_->end();
        EXPECT_EQ(asked, value >= 2) << value;
        // Counted from the end: init is followed by validate and loadInterstitial, so it is third
        // from last whether or not the tracking lines stand before it.
        EXPECT_EQ(journal_->at(journal_->size() - 3),
                  "init " + PhisicConstants::IRONSOURCE_APP_KEY_IOS + " 3");
    }
}

TEST_F(AdAdaptersIos, AdMobPassesTheEmptyIosIdentifiersOn) {
    update("AdMob");
    EXPECT_EQ(journal_->front(), "setup ");
    EXPECT_NE(std::find(journal_->begin(), journal_->end(), "interstitial setAdUnitId "),
              journal_->end());
}

}  // namespace
}  // namespace services_test
