// Remote configuration: every update applies the social links, hands on the promotion lists
// and chooses and starts an ad adapter.
#include <gtest/gtest.h>

#include "game/services/all_reklama_base.h"
#include "game/services/services_fixture.h"
#include "game/state/all_constants.h"
#include "game/state/phisic_constants.h"

namespace services_test {
namespace {

using game::AdNetwork;
using game::All_Constants;
using game::AllReklamaBase;
using game::ConfigText;
using game::PhisicConstants;

using Journal = std::vector<std::string>;

// An adapter that writes down what the service asks of it, and which adapter was asked.
class RecordingAdapter : public AllReklamaBase {
  public:
    // The name carries the adapter's number, and the journal is shared by all adapters of a test,
    // so one list shows the order of calls across them.
    RecordingAdapter(std::string name, std::shared_ptr<Journal> journal)
        : name_(std::move(name)), journal_(std::move(journal)) {}
    void ADD_LISTENERS() override { note("ADD_LISTENERS"); }
    void SET_CONSENT_IMP() override {
        // Writes the consent as it stands at the moment of the call, which shows whether an
        // adapter started later sees a changed answer.
        note(std::string("SET_CONSENT_IMP ") + (PhisicConstants::SET_CONSENT ? "true" : "false"));
    }
    void Connect() override { note("Connect"); }
    void LOAD_INTERSTITIAL_IMP() override { note("LOAD_INTERSTITIAL_IMP"); }
    // Differs from what the service answers with no adapter, so a true from the service shows that
    // the question was passed on.
    bool isRewardedVideoAvailable() override { return true; }

  private:
    void note(const std::string& what) { journal_->push_back(name_ + " " + what); }
    std::string name_;
    std::shared_ptr<Journal> journal_;
};

// Keeps the lists of each update as one entry, so a test can count the updates and look at any of
// them, not just the last.
class KeptLists : public game::PromoListsReceiver {
  public:
    void updateCrossPromoFromGameConfig(const ConfigText& moreApps, const ConfigText& universe,
                                        const ConfigText& levelEnd) override {
        updates.push_back({moreApps, universe, levelEnd});
    }
    std::vector<game::PromoLists> updates;
};

class RemoteConfig : public ServicesFixture {
  protected:
    // Brings the service to the point where consent is given, before any configuration arrives.
    // The adult answer, the accepted policy and the default stored value of 2 make SET_CONSENT
    // true, which the first adapter then reports.
    RemoteConfig() {
        // Each adapter made is numbered in turn, so a fresh one can be told from a kept one.
        auto made = std::make_shared<int>(0);
        // The makers capture this copy and the counter by value, not the fixture itself. Both
        // share one counter, so numbers run on across networks: AdMob, IronSource, AdMob gives
        // admob1, ironsource2, admob3.
        auto journal = journal_;
        game::AdNetworkMakers makers;
        makers.admob = [made, journal](AllReklamaBase&) {
            return std::make_shared<RecordingAdapter>("admob" + std::to_string(++*made), journal);
        };
        makers.ironSource = [made, journal](AllReklamaBase&) {
            return std::make_shared<RecordingAdapter>("ironsource" + std::to_string(++*made),
                                                      journal);
        };
        service_ = std::make_shared<AllReklamaBase>(makers, links_);
        service_->INITIALISATION();
        ageGate(true, "16+", true);
        privacy(true);
        // Drops anything noted during the set-up, so the journal starts with the first update.
        journal_->clear();
    }

    // Replaces the whole configuration instead of merging into it: a key left out here is absent
    // for this update even if the one before had it. The handlers have run when this returns.
    void update(std::map<std::string, std::string> config) {
        sdk_->config = std::move(config);
        configUpdated();
    }

    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::shared_ptr<KeptLists> links_ = std::make_shared<KeptLists>();
    std::shared_ptr<AllReklamaBase> service_;
};

// The shape of the shipped configuration.
std::map<std::string, std::string> shipped() {
    // Built anew at each call, so a test may change or erase keys in its copy and still compare
    // with the untouched values.
    return {
        {"AdsMode", "AdMob"},
        {"Links",
         R"({"FacebookLink":"https://social.example.com/pxm2","TwitterLink":"https://chirp.example.com/pxm2"})"},
        {"MoreAppsData", R"([{"Label":"A"},{"Label":"B"},{"Label":"C"},{"Label":"D"}])"},
        {"UniverseData", R"([{"Label":"U1"}])"},
        {"LevelEndData", R"([{"Label":"E"}])"},
    };
}

TEST_F(RemoteConfig, ShippedDefaultsReachTheSettingsTheLinkStoreAndAnAdMobAdapter) {
    update(shipped());

    EXPECT_EQ(All_Constants::FACEBOOK_LINK, "https://social.example.com/pxm2");
    EXPECT_EQ(All_Constants::TWITTER_LINK, "https://chirp.example.com/pxm2");
    ASSERT_EQ(links_->updates.size(), 1u);
    // The lists are expected as the very text of the configuration; the service hands them on
    // without rewriting the JSON.
    const game::PromoLists expected{shipped()["MoreAppsData"], shipped()["UniverseData"],
                                    shipped()["LevelEndData"]};
    EXPECT_EQ(links_->updates[0], expected);
    EXPECT_EQ(service_->promoLists(), expected);
    EXPECT_EQ(service_->chosenNetwork(), AdNetwork::AdMob);
    // The order matters: listeners are in place and the consent is handed over before the adapter
    // connects, and the first interstitial is asked for last.
    EXPECT_EQ(*journal_, (Journal{"admob1 ADD_LISTENERS", "admob1 SET_CONSENT_IMP true",
                                  "admob1 Connect", "admob1 LOAD_INTERSTITIAL_IMP"}));
    EXPECT_TRUE(service_->isRewardedVideoAvailable());
}

// Three updates in a row, each with its own links, lists and a freshly made adapter.
TEST_F(RemoteConfig, EveryUpdateAppliesItselfAgain) {
    update(shipped());
    PhisicConstants::SET_CONSENT = false;  // a later answer withdrew it
    auto second = shipped();
    // The two links are judged apart: the empty Facebook text keeps the earlier link while the
    // Twitter one is replaced.
    second["Links"] = R"({"FacebookLink":"","TwitterLink":"https://chirp.example.com/other"})";
    second["AdsMode"] = "IronSource";
    second.erase("LevelEndData");
    update(second);
    // With only "AdsMode" present, the links stay as they were but the lists do not: the receiver
    // gets three absent ones.
    update({{"AdsMode", "admob"}});

    EXPECT_EQ(All_Constants::FACEBOOK_LINK, "https://social.example.com/pxm2");
    EXPECT_EQ(All_Constants::TWITTER_LINK, "https://chirp.example.com/other");
    ASSERT_EQ(links_->updates.size(), 3u);
    EXPECT_EQ(links_->updates[1].levelEnd, std::nullopt);
    EXPECT_EQ(links_->updates[2], game::PromoLists{});
    EXPECT_EQ(*journal_, (Journal{"admob1 ADD_LISTENERS", "admob1 SET_CONSENT_IMP true",
                                  "admob1 Connect", "admob1 LOAD_INTERSTITIAL_IMP",
                                  "ironsource2 ADD_LISTENERS", "ironsource2 SET_CONSENT_IMP false",
                                  "ironsource2 Connect", "ironsource2 LOAD_INTERSTITIAL_IMP",
                                  "admob3 ADD_LISTENERS", "admob3 SET_CONSENT_IMP false",
                                  "admob3 Connect", "admob3 LOAD_INTERSTITIAL_IMP"}));
}

// Two updates in a row and the state after the second, which shows both what a mode chooses and
// what it leaves alone.
struct AdsModeCase {
    const char* name;
    std::optional<std::string> first;   // "AdsMode" of the first update; nullopt: absent
    std::optional<std::string> second;  // of the second update
    AdNetwork network;
    std::string adapterAfter;  // the adapter the second update started, "" for none
};

void PrintTo(const AdsModeCase& c, std::ostream* os) {
    *os << c.name;
}

// The digit in the adapter's name tells the outcome: 2 means the second update made a new one,
// even for the same network, and 1 means the first was kept. Case is ignored, but blanks are not:
// " admob" is unknown, so ironsource1 stays.
const AdsModeCase kAdsModes[] = {
    {"mixed_case_admob", "AdMob", "ADMOB", AdNetwork::AdMob, "admob2"},
    {"absent_is_admob", std::nullopt, std::nullopt, AdNetwork::AdMob, "admob2"},
    {"empty_is_admob", "", "", AdNetwork::AdMob, "admob2"},
    {"ironsource", "IronSource", "ironSOURCE", AdNetwork::IronSource, "ironsource2"},
    {"unknown_keeps_none", "unity", "Unity", AdNetwork::None, ""},
    {"unknown_keeps_admob", "admob", "unity", AdNetwork::AdMob, "admob1"},
    {"unknown_keeps_ironsource", "ironsource", " admob", AdNetwork::IronSource, "ironsource1"},
};

class AdsMode : public RemoteConfig, public ::testing::WithParamInterface<AdsModeCase> {};

TEST_P(AdsMode, ChoosesMakesAndStartsTheAdapter) {
    const AdsModeCase& c = GetParam();
    // Keeps absent and empty apart: nullopt leaves the key out, while "" stores it with an empty
    // value.
    auto configWith = [](const std::optional<std::string>& mode) {
        std::map<std::string, std::string> config{
            {"Links", R"({"TwitterLink":"https://t.example"})"}};
        if (mode) config["AdsMode"] = *mode;
        return config;
    };
    update(configWith(c.first));
    // Held so that the pointer can be compared after the second update; the names alone would not
    // prove it is the same object.
    const auto firstAdapter = service_->adapter();
    journal_->clear();
    update(configWith(c.second));

    EXPECT_EQ(service_->chosenNetwork(), c.network);
    // The links of an update apply whatever its "AdsMode" says.
    EXPECT_EQ(All_Constants::TWITTER_LINK, "https://t.example");
    // No known mode has come in either update, so there is no adapter to start or to ask about
    // videos.
    if (c.adapterAfter.empty()) {
        EXPECT_EQ(service_->adapter(), nullptr);
        EXPECT_TRUE(journal_->empty());
        EXPECT_FALSE(service_->isRewardedVideoAvailable());
    } else {
        // A kept adapter is started again too: after "admob" and then "unity", admob1 goes through
        // the same four calls a second time.
        ASSERT_EQ(journal_->size(), 4u);
        EXPECT_EQ(journal_->front(), c.adapterAfter + " ADD_LISTENERS");
        EXPECT_EQ(journal_->back(), c.adapterAfter + " LOAD_INTERSTITIAL_IMP");
        const bool kept = c.adapterAfter.back() == '1';
        EXPECT_EQ(service_->adapter() == firstAdapter, kept);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AdsMode, ::testing::ValuesIn(kAdsModes),
                         [](const auto& info) { return std::string(info.param.name); });

// One value of "Links"; nullopt leaves the key out of the configuration.
struct LinksCase {
    const char* name;
    std::optional<std::string> links;
};

void PrintTo(const LinksCase& c, std::ostream* os) {
    *os << c.name;
}

// Values that must leave both links as they were.
const LinksCase kBadLinks[] = {
    {"absent", std::nullopt},
    {"empty", ""},
    {"unreadable", R"({"FacebookLink":"https://x)"},
    {"a_list", R"(["https://social.example.com/x"])"},
    {"a_text", R"("https://social.example.com/x")"},
    {"not_texts", R"({"FacebookLink":5,"TwitterLink":null})"},
    {"empty_texts", R"({"FacebookLink":"","TwitterLink":""})"},
    {"other_schemes",
     R"j({"FacebookLink":"javascript:alert(1)","TwitterLink":"market://details?id=x"})j"},
    {"scheme_only", R"({"FacebookLink":"https://","TwitterLink":"file:///etc/passwd"})"},
};

class BadLinks : public RemoteConfig, public ::testing::WithParamInterface<LinksCase> {};

TEST_P(BadLinks, LeaveTheLinksAndTheRestStillRuns) {
    // Sets both links to known values first, so that leaving them alone can be told from never
    // having set them.
    update(shipped());
    auto config = shipped();
    config.erase("Links");
    if (GetParam().links) config["Links"] = *GetParam().links;
    // Another network than the first update's, so the choice below proves that the update went on
    // past the bad links.
    config["AdsMode"] = "ironsource";
    update(config);

    EXPECT_EQ(All_Constants::FACEBOOK_LINK, "https://social.example.com/pxm2");
    EXPECT_EQ(All_Constants::TWITTER_LINK, "https://chirp.example.com/pxm2");
    EXPECT_EQ(links_->updates.size(), 2u);
    EXPECT_EQ(service_->chosenNetwork(), AdNetwork::IronSource);
}

INSTANTIATE_TEST_SUITE_P(Table, BadLinks, ::testing::ValuesIn(kBadLinks),
                         [](const auto& info) { return std::string(info.param.name); });

// A service built without makers or a receiver still takes in the configuration: it keeps the
// chosen network and the lists, but has no adapter to start.
TEST_F(RemoteConfig, WithoutAnAdapterMakerTheChoiceIsKeptAndNothingStarts) {
    auto plain = std::make_shared<AllReklamaBase>();
    sdk_->config = shipped();
    rt::Event updated("CONFIG_UPDATED");
    // The handler is called directly, since this second service was never initialised; the values
    // still come from the fixture's SDK.
    plain->onConfigUpdatedEvent(updated);

    EXPECT_EQ(plain->chosenNetwork(), AdNetwork::AdMob);
    EXPECT_EQ(plain->adapter(), nullptr);
    EXPECT_FALSE(plain->isRewardedVideoAvailable());
    EXPECT_EQ(plain->promoLists().moreApps, shipped()["MoreAppsData"]);
}

}  // namespace
}  // namespace services_test
