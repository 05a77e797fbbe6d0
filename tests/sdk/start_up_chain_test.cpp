// The start-up chain end to end against the stand-in native half.
#include <algorithm>

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/events/agegate/agegate_events.h"
#include "sdk/nativeextensions/sdk/events/privacypolicy/privacypolicy_events.h"
#include "sdk_fixture.h"
#include "standins/sdk/sdk_standin.h"

namespace sdk_tests {
namespace {

using sdk::constants::SDKEvents;

// Leaves age and privacy unset unless a test gives them; with both unset the tests below see a
// consenting adult.
standins::sdk::SdkStandInOptions standInOptions(std::optional<int> age = std::nullopt,
                                                std::optional<std::string> privacy = std::nullopt) {
    standins::sdk::SdkStandInOptions options;
    options.age = age;
    options.privacy = privacy;
    options.dataFiles = std::filesystem::path(PXM2_SOURCE_DIR) / "assets" / "native" / "sdk";
    options.seed = 7;
    return options;
}

class ChainTest : public SdkFixture, public ::testing::WithParamInterface<rt::Persona> {
  protected:
    ChainTest() : SdkFixture(GetParam()) {}

    void start(std::optional<int> age = std::nullopt,
               std::optional<std::string> privacy = std::nullopt) {
        standins::sdk::installSdkStandIn(context().native(), standInOptions(age, privacy));
        auto& sdk = bridge();
        sdk.listen(SDKEvents::AGE_GATE_STATUS, this, [this](rt::Event& e) {
            heard.push_back(e.type());
            // The SDK's own next step went out before any listener hears the status.
            seenBeforeListener = lastNative;
        });
        sdk.listen(SDKEvents::PRIVACY_POLICY_STATUS, this, [this](rt::Event& e) {
            heard.push_back(e.type());
            // Taken at the moment of hearing: the helper objects must already exist when the game
            // learns of the policy status, not merely by the end of the slot.
            helpersWhenHeard = bridge().GameData != nullptr;
        });
        context().trace().setWatcher([this](const std::string& line) {
            // Cuts the function name out of a trace line. In "native ffiCheckAgeGate [true,1]" the
            // name starts at 7 and the next space is at 22, so 15 characters are kept.
            if (line.rfind("native ", 0) == 0) lastNative = line.substr(7, line.find(' ', 7) - 7);
        });
        sdk.DisableAutomaticRegisterForPushNotificationsiOS();
        sdk.Init(true, true, true, 1, false, json{{"MyExternalPartner", "MyExternalId"}});
    }

    std::vector<std::string> heard;
    std::string lastNative;
    std::string seenBeforeListener;
    bool helpersWhenHeard = false;
};

TEST_P(ChainTest, ConsentingAdultRunsTheWholeChainOnLaterSlots) {
    start();
    // Taken before any slot has run, so these are the calls made inside start() itself. No status
    // may be among them.
    std::vector<std::string> inCall = traceOf({"native ", "status "});
    bool ios = GetParam() == rt::Persona::Ios;
    std::vector<std::string> expectedInCall;
    // The push call is expected on iOS alone; on Android the same bridge call leaves no native
    // line.
    if (ios) expectedInCall.push_back("native ffiDisableAutomaticRegisterForPushNotifications []");
    expectedInCall.push_back("native ffiAttachBridge []");
    expectedInCall.push_back("native ffiSetPluginInformation [\"pxrt\",\"5.3.2\"]");
    expectedInCall.push_back("native ffiCheckAgeGate [true,1]");
    EXPECT_EQ(inCall, expectedInCall);

    slots(1);
    // One slot delivers one status, and the SDK answers it with its next native call in that same
    // slot.
    EXPECT_EQ(traceOf({"native ", "status "}),
              (std::vector<std::string>{"status AGE_GATE_STATUS",
                                        "native ffiCheckPrivacyPolicy [false]"}));
    // The watcher had already noted the policy check when the listener ran, which proves that the
    // SDK acts on a status before the game hears it.
    EXPECT_EQ(seenBeforeListener, "ffiCheckPrivacyPolicy");

    slots(1);
    std::string store = ios ? "Apple" : "GooglePlay";
    EXPECT_EQ(
        traceOf({"native ", "status "}),
        (std::vector<std::string>{
            "status PRIVACY_POLICY_STATUS",
            "native ffiInit [true,false,\"{\\\"MyExternalPartner\\\":\\\"MyExternalId\\\"}\"]",
            "native ffiRegisterDevice [\"" + store + "\"]", "native ffiRequestServerTime []"}));
    EXPECT_TRUE(helpersWhenHeard);
    EXPECT_EQ(heard, (std::vector<std::string>{"AGE_GATE_STATUS", "PRIVACY_POLICY_STATUS"}));
    EXPECT_NE(bridge().PlayerData, nullptr);
    EXPECT_NE(bridge().Promotions, nullptr);
    // The three consent outcomes in this file read as 2 for the default answer, 1 for
    // "accept-basic" and 0 for a refusal.
    EXPECT_DOUBLE_EQ(bridge().GetPrivValue(), 2);
}

TEST_P(ChainTest, AgeGateNotPassedStopsTheChainButTheEventIsHeard) {
    // An age of 15 against the 18 handed to Init below fails the gate. The listener gets the band
    // "13-15" and not the exact age.
    standins::sdk::installSdkStandIn(context().native(), standInOptions(15));
    bridge().listen(SDKEvents::AGE_GATE_STATUS, this, [this](rt::Event& e) {
        auto& gate = dynamic_cast<sdk::events::agegate::AgeGateStatusEvent&>(e);
        heard.push_back(std::string(gate.passed ? "passed " : "failed ") +
                        gate.age.value_or("absent"));
    });
    bridge().Init(true, true, true, 18, false);
    // Drops the lines written during Init, so the check below sees just what the slots add.
    takeTrace();
    slots(3);
    // Three slots are more than the chain needs to move on, so a lone status shows that it has
    // stopped and is not just slow.
    EXPECT_EQ(traceOf({"native ", "status "}),
              (std::vector<std::string>{"status AGE_GATE_STATUS"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"failed 13-15"}));
    EXPECT_EQ(bridge().GameData, nullptr);
}

TEST_P(ChainTest, ChildSkipsThePolicyAndInitialisesWithoutServerTime) {
    // Age 10 passes the gate because start() hands Init a limit of 1, yet the policy check is left
    // out and ffiInit follows in the very first slot.
    start(10);
    takeTrace();
    slots(1);
    EXPECT_EQ(
        traceOf({"native ", "status "}),
        (std::vector<std::string>{
            "status AGE_GATE_STATUS",
            "native ffiInit [true,false,\"{\\\"MyExternalPartner\\\":\\\"MyExternalId\\\"}\"]",
            std::string("native ffiRegisterDevice [\"") +
                (GetParam() == rt::Persona::Ios ? "Apple" : "GooglePlay") + "\"]"}));
    // The adult path asks for server time straight after registering the device; two more slots
    // make sure that the request is not merely late here.
    slots(2);
    for (const std::string& line : traceOf({"native "}))
        EXPECT_EQ(line.find("ffiRequestServerTime"), std::string::npos);
}

TEST_P(ChainTest, RefusedPolicyLeavesTheHelpersAbsent) {
    start(30, "refuse");
    slots(3);
    std::vector<std::string> calls = traceOf({"native ffi"});
    // The trace was not emptied after start(), so this covers the calls from Init onwards. The
    // space after the name keeps longer function names from matching.
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& l) {
        return l.rfind("native ffiInit ", 0) == 0;
    }));
    EXPECT_EQ(heard, (std::vector<std::string>{"AGE_GATE_STATUS", "PRIVACY_POLICY_STATUS"}));
    EXPECT_EQ(bridge().GameData, nullptr);
    EXPECT_EQ(bridge().PlayerData, nullptr);
    EXPECT_EQ(bridge().Promotions, nullptr);
    EXPECT_DOUBLE_EQ(bridge().GetPrivValue(), 0);
}

TEST_P(ChainTest, WithoutTheAgeGateThePolicyIsCheckedFirst) {
    standins::sdk::installSdkStandIn(context().native(), standInOptions(30, "accept-basic"));
    bridge().Init(true, false, false, 1, true);
    // The prefix would also catch ffiCheckAgeGate, so a single line shows that the gate was
    // skipped. No slot has run yet: the policy check goes out inside Init.
    EXPECT_EQ(traceOf({"native ffiCheck"}),
              (std::vector<std::string>{"native ffiCheckPrivacyPolicy [true]"}));
    slots(1);
    // The second value follows Init's fifth argument, true here and false in start(). Without
    // partner ids the third is null.
    EXPECT_EQ(traceOf({"native ffiInit"}),
              (std::vector<std::string>{"native ffiInit [true,true,null]"}));
    EXPECT_DOUBLE_EQ(bridge().GetPrivValue(), 1);
}

TEST_P(ChainTest, WithoutAnyCheckItInitialisesAtOnce) {
    standins::sdk::installSdkStandIn(context().native(), standInOptions());
    // No slot is run, so both native calls must happen inside Init. The store name given here is
    // sent in place of the one that belongs to the phone.
    bridge().Init(false, false, false, 1, false, std::nullopt, "CustomStore");
    EXPECT_EQ(traceOf({"native ffiInit", "native ffiRegisterDevice"}),
              (std::vector<std::string>{"native ffiInit [false,false,null]",
                                        "native ffiRegisterDevice [\"CustomStore\"]"}));
}

INSTANTIATE_TEST_SUITE_P(Phones, ChainTest,
                         ::testing::Values(rt::Persona::Android, rt::Persona::Ios),
                         [](const auto& info) { return std::string(rt::personaName(info.param)); });

// A persona that is neither phone. It needs no parameter, as the bridge has nothing to tell apart
// here.
class UnsupportedTest : public SdkFixture {
  protected:
    UnsupportedTest() : SdkFixture(rt::Persona::Other) {}
};

TEST_F(UnsupportedTest, EveryCallAnswersItsDefaultAndNothingReachesTheNativeSide) {
    standins::sdk::installSdkStandIn(context().native(), standInOptions());
    sdk::Hexarind plain;  // allowed off the phones
    auto& sdk = bridge();
    EXPECT_FALSE(sdk::Hexarind::isSupported());
    sdk.Init(true, true, true, 1, false);
    sdk::Hexarind::Log("hello");
    sdk::Hexarind::LogNative("hello");
    // The numeric defaults differ: -1 for the consent value and the live event dates, 0 for the
    // remote configuration numbers.
    EXPECT_DOUBLE_EQ(sdk.GetPrivValue(), -1);
    EXPECT_DOUBLE_EQ(sdk.GetLiveEventStartDate(), -1);
    EXPECT_DOUBLE_EQ(sdk.GetLiveEventEndDate(), -1);
    EXPECT_DOUBLE_EQ(sdk.getDoubleFirebaseRemoteConfig("k", "n"), 0);
    EXPECT_DOUBLE_EQ(sdk.getLongFirebaseRemoteConfig("k", "n"), 0);
    EXPECT_FALSE(sdk.getBooleanFirebaseRemoteConfig("k", "n"));
    EXPECT_EQ(sdk.GetConfigValue("AdsMode"), std::nullopt);
    EXPECT_EQ(sdk.GetUserId(), std::nullopt);
    EXPECT_EQ(sdk.GetDeviceId(), std::nullopt);
    EXPECT_EQ(sdk.GetImagePath("x"), std::nullopt);
    sdk.RequestGameConfig();
    sdk.TrackLevelStartEvent("1");
    sdk.SendCustomEvent("x");
    sdk.LoadImage("/tmp/none.png");
    slots(3);
    // The whole trace must be empty, without a prefix filter, so the two log calls above may leave
    // no line either.
    EXPECT_EQ(takeTrace(), std::vector<std::string>{});
}

}  // namespace
}  // namespace sdk_tests
