// Analytics, logging and identifiers of the service.
#include <regex>

#include <gtest/gtest.h>

#include "game/services/all_reklama_base.h"
#include "game/services/fallback_id.h"
#include "game/services/services_fixture.h"
#include "game/services/services_plugs.h"
#include "game/state/phisic_constants.h"

namespace services_test {
namespace {

using game::AllReklamaBase;
using game::PhisicConstants;

// One analytics call as data: the member function to call, its argument, and the event name and
// parameters the SDK must receive.
struct TrackCase {
    const char* name;
    void (AllReklamaBase::*send)(const std::string&);
    std::string argument;
    std::string event;
    nlohmann::json params;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// TrackCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TrackCase& c, std::ostream* os) {
    *os << c.name;
}

// A braced list of pairs that begin with a string becomes a JSON object, so {{"level", "7"}} is
// {"level":"7"}. The level is text: a number 7 would not compare equal.
const TrackCase kTracks[] = {
    {"level_start", &AllReklamaBase::LEVEL_START, "7", "levelStart", {{"level", "7"}}},
    {"level_complete", &AllReklamaBase::LEVEL_COMPLETE, "32", "levelComplete", {{"level", "32"}}},
    {"level_failed", &AllReklamaBase::LEVEL_FAILED, "1", "levelFailed", {{"level", "1"}}},
    {"milestone",
     &AllReklamaBase::OTHER_EVENTS,
     "AllPansCollected",
     "milestoneAchieved",
     {{"name", "AllPansCollected"}}},
    {"milestone_lose_every_level",
     &AllReklamaBase::OTHER_EVENTS,
     "LoseEveryLevel",
     "milestoneAchieved",
     {{"name", "LoseEveryLevel"}}},
};

// ServicesFixture is already a test class, so only the parameter interface is added to it.
class Tracking : public ServicesFixture, public ::testing::WithParamInterface<TrackCase> {};

// Before any consent: analytics do not wait for it.
TEST_P(Tracking, SendsTheEventWithExactlyItsKeys) {
    const TrackCase& c = GetParam();
    auto service = std::make_shared<AllReklamaBase>();
    ((*service).*c.send)(c.argument);

    // Asserted first, because the loop below would pass without checking anything if no such call
    // had been made.
    ASSERT_EQ(sdk_->count("ffiTrackEvent"), 1);
    for (const auto& call : sdk_->calls) {
        if (call.function != "ffiTrackEvent") continue;
        ASSERT_EQ(call.args.size(), 2u);
        EXPECT_EQ(call.args[0], c.event);
        // Parsed before comparing, so spacing and key order don't matter, while a missing or extra
        // key still fails.
        EXPECT_EQ(nlohmann::json::parse(call.args[1].get<std::string>()), c.params);
    }
    EXPECT_FALSE(PhisicConstants::STATUS_FOR_ALL_LIBRARIES);
}

// GoogleTest allows only letters, digits and underscores in these names, a limit that new entries
// in the table must keep to.
INSTANTIATE_TEST_SUITE_P(Table, Tracking, ::testing::ValuesIn(kTracks),
                         [](const auto& info) { return std::string(info.param.name); });

class UnsupportedServices : public ServicesFixture {
  protected:
    UnsupportedServices() : ServicesFixture(rt::Persona::Other) {}
};

TEST_F(UnsupportedServices, TrackNothingAndGiveTheirOwnIdentifiers) {
    PhisicConstants::DEBUG_MODE = true;
    auto service = std::make_shared<AllReklamaBase>();
    for (const TrackCase& c : kTracks)
        ((*service).*c.send)(c.argument);

    const std::string user = service->RETURN_USERID();
    const std::string device = service->RETURN_DEVICEID();
    // A second request gives the same text, so an identifier is drawn once per service and then
    // kept. The user's and the device's are drawn separately.
    EXPECT_EQ(service->RETURN_USERID(), user);
    EXPECT_EQ(service->RETURN_DEVICEID(), device);
    EXPECT_NE(user, device);
    // Four groups of two digits from 1 to 9 and two small letters, joined by dashes, as in
    // "11aa-11aa-11aa-11aa".
    const std::regex form("([1-9]{2}[a-z]{2}-){3}[1-9]{2}[a-z]{2}");
    EXPECT_TRUE(std::regex_match(user, form)) << user;
    EXPECT_TRUE(std::regex_match(device, form)) << device;
    // Debug mode is on, so this also shows that no log line went to the SDK.
    EXPECT_TRUE(sdk_->calls.empty());
}

class Identifiers : public ServicesFixture {};

TEST_F(Identifiers, TheSdksTextsAreGivenAsTheyAreEvenEmpty) {
    auto service = std::make_shared<AllReklamaBase>();
    sdk_->userId = "";
    sdk_->deviceId = "device-42";
    EXPECT_EQ(service->RETURN_USERID(), "");
    EXPECT_EQ(service->RETURN_DEVICEID(), "device-42");
}

TEST_F(Identifiers, AnAnswerThatIsNoTextGivesTheFallback) {
    auto service = std::make_shared<AllReklamaBase>();
    // Null and a number are both answers of the wrong type, and both lead to a drawn identifier.
    sdk_->userId = nullptr;
    sdk_->deviceId = 17;
    const std::string user = service->RETURN_USERID();
    // Four groups of 4 characters and 3 dashes make 19.
    EXPECT_EQ(user.size(), 19u);
    EXPECT_EQ(service->RETURN_USERID(), user);
    EXPECT_EQ(service->RETURN_DEVICEID().size(), 19u);
}

TEST(FallbackId, DrawsStayInTheirRanges) {
    // The two ends of the range: a draw of 0 gives 1 and a, one just below 1 gives 9 and z.
    EXPECT_EQ(game::makeFallbackId([] { return 0.0; }), "11aa-11aa-11aa-11aa");
    EXPECT_EQ(game::makeFallbackId([] { return 0.9999999; }), "99zz-99zz-99zz-99zz");
    // A source that misbehaves still gives a well-formed identifier.
    EXPECT_EQ(game::makeFallbackId([] { return 1.0; }), "99zz-99zz-99zz-99zz");
}

// The whole road with every logging operation, and which "ZQV_Ads: " lines it writes.
std::vector<std::string> serviceLines(FakeSdk& sdk) {
    std::vector<std::string> lines;
    // Drops the lines the SDK writes for itself and keeps the rest in order, so that a test can
    // compare the whole list.
    for (const std::string& line : sdk.nativeLog())
        if (line.rfind(AllReklamaBase::LOG_PREFIX, 0) == 0) lines.push_back(line);
    return lines;
}

class Logging : public ServicesFixture {
  protected:
    void wholeRoad() {
        // Made without network makers, so the update runs the base class's own steps, seen in the
        // log as "ADD_LISTENERS base".
        auto service = std::make_shared<AllReklamaBase>();
        service->INITIALISATION();
        ageGate(true, "16+", true);
        privacy(true);
        // The link has a scheme that is turned down, which brings the "ignored" line into the log.
        sdk_->config = {{"AdsMode", "admob"}, {"Links", R"({"FacebookLink":"ftp://x"})"}};
        configUpdated();
        service->Privacy_Main_Menu_Function();
        service->isRewardedVideoAvailable();
        service->LEVEL_START("3");
        service->onInterstitialAdReady();
        // One failure with readable details and, after it, one whose text isn't JSON: the first
        // logs description and code, the second "no data".
        service->onInterstitialAdLoadFailed(R"({"error_description":"no fill","error_code":3})");
        service->onRewardedVideoAdShowFailed("not json");
        service->onRewardedVideoAvailabilityChanged("true");
    }
};

TEST_F(Logging, OffWritesNothing) {
    wholeRoad();
    EXPECT_TRUE(serviceLines(*sdk_).empty());
    // Shows that the log itself works, so the empty result above comes from the debug switch.
    EXPECT_FALSE(sdk_->nativeLog().empty());  // the SDK's own lines still go out
}

TEST_F(Logging, OnWritesEachOperationsName) {
    PhisicConstants::DEBUG_MODE = true;
    wholeRoad();
    // Compares the full list, so a new log line, or a change in the order of the steps, has to be
    // entered here too. A failure writes two lines: its name, then its details.
    EXPECT_EQ(serviceLines(*sdk_),
              (std::vector<std::string>{
                  "ZQV_Ads: onAgeGateStatusEvent",
                  "ZQV_Ads: onPrivacyPolicyStatusEvent",
                  "ZQV_Ads: onConfigUpdatedEvent",
                  "ZQV_Ads: Links: FacebookLink is not an http or https link; ignored",
                  "ZQV_Ads: ADD_LISTENERS base",
                  "ZQV_Ads: SET_CONSENT_IMP",
                  "ZQV_Ads: Connect",
                  "ZQV_Ads: LOAD_INTERSTITIAL_IMP",
                  "ZQV_Ads: Privacy_Main_Menu_Function",
                  "ZQV_Ads: isRewardedVideoAvailable",
                  "ZQV_Ads: onInterstitialAdReady",
                  "ZQV_Ads: onInterstitialAdLoadFailed",
                  "ZQV_Ads: onInterstitialAdLoadFailed: desc: no fill code: 3",
                  "ZQV_Ads: onRewardedVideoAdShowFailed",
                  "ZQV_Ads: onRewardedVideoAdShowFailed: no data",
                  "ZQV_Ads: onRewardedVideoAvailabilityChanged",
              }));
    EXPECT_TRUE(sdk_->called("ffiShowPrivacyPolicySettings"));
}

TEST_F(Identifiers, GetAllReklamaGivesTheOneService) {
    game::ShellPlugs plugs;
    // Has to come before the first getAllReklama(), which relies on the service plugged in here.
    game::plugServices(plugs);
    game::ReklamaService& first = PhisicConstants::getAllReklama();
    // Compares addresses: the second call must return the same object, not an equal one.
    EXPECT_EQ(&PhisicConstants::getAllReklama(), &first);
    EXPECT_NE(dynamic_cast<AllReklamaBase*>(&first), nullptr);
}

}  // namespace
}  // namespace services_test
