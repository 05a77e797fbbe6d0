// The bridge's construction, logging, lifecycle hooks and status pump, against a recording
// native half.
#include <algorithm>

#include "runtime/context.h"
#include "runtime/input.h"
#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk_fixture.h"

namespace sdk_tests {
namespace {

using sdk::Hexarind;
using sdk::constants::SDKEvents;

class CoreTest : public SdkFixture, public ::testing::WithParamInterface<rt::Persona> {
  protected:
    CoreTest() : SdkFixture(GetParam()) {}
    bool android() const { return GetParam() == rt::Persona::Android; }
};

TEST_P(CoreTest, OnlyGetInstanceMayConstructAndAFailedPlainConstructionChangesNothing) {
    installRecorder();
    Hexarind& first = bridge();
    try {
        Hexarind plain;
        FAIL() << "a plain construction went through";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Use Hexarind.GetInstance() instead of 'new Hexarind()'.");
    }
    EXPECT_EQ(&bridge(), &first);
}

TEST_P(CoreTest, WithoutANativeHalfNoInstanceIsKeptAndTheNextCallTriesAgain) {
    try {
        bridge();
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Failed creating Hexarind Extension Context.");
    }
    installRecorder();
    EXPECT_NO_THROW(bridge());
}

TEST_P(CoreTest, ANativeHalfThatFailsToStartIsReported) {
    context().native().install(".extensions.sdk.Hexarind",
                               [](rt::ExtensionContext&) -> std::unique_ptr<rt::NativeExtension> {
                                   throw std::runtime_error("no library");
                               });
    try {
        bridge();
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Could not create the Hexarind extension context: no library");
    }
}

TEST_P(CoreTest, AFailingAttachStopsInitWithTheProtocolError) {
    auto native = installRecorder();
    native->failing.insert("ffiAttachBridge");
    try {
        bridge().Init(true, true, true, 1, false);
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Error initializing Hexarind protocol.");
    }
    std::vector<std::string> logs = traceOf({"trace "});
    EXPECT_EQ(logs.back(), "trace [HexarindClientSDK] Error initializing Hexarind protocol.");
    EXPECT_EQ(native->callLines(), std::vector<std::string>{"ffiAttachBridge []"});
}

TEST_P(CoreTest, AFailingInitKeepsTheNewHelpersAndRegistersNoDevice) {
    auto native = installRecorder();
    native->failing.insert("ffiInit");
    EXPECT_THROW(bridge().Init(false, false, false, 1, false), std::runtime_error);
    EXPECT_NE(bridge().GameData, nullptr);
    EXPECT_NE(bridge().PlayerData, nullptr);
    EXPECT_NE(bridge().Promotions, nullptr);
    EXPECT_EQ(native->callLines().back(), "ffiInit [false,false,null]");
}

TEST_P(CoreTest, LogLinesGoToTheTraceAndTheNativeLog) {
    installRecorder();
    Hexarind::LogNative("lost");  // no context yet
    Hexarind::Log("before");
    EXPECT_EQ(traceOf({"trace ", "nativelog "}),
              (std::vector<std::string>{"trace [HexarindClientSDK] before"}));
    bridge().Init(false, false, false, 1, false);
    std::vector<std::string> lines = traceOf({"trace ", "nativelog "});
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "trace [HexarindClientSDK] Init 5.3.2");
    EXPECT_EQ(lines[1], "nativelog [HexarindClientSDK] Init 5.3.2");
    Hexarind::LogNative("ZQV_Ads: x");
    EXPECT_EQ(traceOf({"trace ", "nativelog "}), std::vector<std::string>{"nativelog ZQV_Ads: x"});
}

TEST_P(CoreTest, LifecycleHooksReachTheNativeSideOnAndroidOnly) {
    auto native = installRecorder();
    bridge();
    auto& app = context().application();
    rt::Event activate(rt::Event::ACTIVATE), deactivate(rt::Event::DEACTIVATE);
    rt::KeyEvent back(rt::KeyEvent::BACK), other(65);
    app.dispatch(activate);
    app.dispatch(deactivate);
    app.dispatch(back);
    app.dispatch(other);
    EXPECT_FALSE(back.isDefaultPrevented());
    if (android()) {
        EXPECT_EQ(
            native->callLines(),
            (std::vector<std::string>{"ffiOnActivate []", "ffiOnDeactivate []", "ffiOnBack []"}));
    } else {
        EXPECT_TRUE(native->callLines().empty());
    }
    EXPECT_EQ(traceOf({"trace "}),
              (std::vector<std::string>{
                  "trace [HexarindClientSDK] OnActivate", "trace [HexarindClientSDK] OnDeactivate",
                  "trace [HexarindClientSDK] OnKey", "trace [HexarindClientSDK] OnKey"}));
}

TEST_P(CoreTest, AnIosDeepLinkIsHeldUntilThePolicyIsAcceptedAndAWeakMatchIsNeverHeld) {
    auto native = installRecorder();
    bridge().Init(true, false, false, 1, false);
    auto& app = context().application();
    auto sendLinks = [&](std::initializer_list<std::pair<const char*, const char*>> links) {
        for (const auto& [reason, link] : links) {
            rt::InvokeEvent event(reason, {link});
            app.dispatch(event);
        }
    };
    auto deeplinksOnAcceptance = [&] {
        native->calls.clear();
        raise(SDKEvents::PRIVACY_POLICY_STATUS, R"({"accepted":true})");
        slots(1);
        std::vector<std::string> calls = native->callLines();
        // The acceptance ran the chain to its end.
        EXPECT_NE(std::find(calls.begin(), calls.end(), "ffiRequestServerTime []"), calls.end());
        std::vector<std::string> sent;
        for (const std::string& call : calls)
            if (call.rfind("ffiDeeplinkReceivedClient ", 0) == 0) sent.push_back(call);
        return sent;
    };
    const std::vector<std::string> none;
    // A weak match or another reason after a good link leaves the good one in the cache.
    sendLinks({{"openUrl", "app://level/3"},
               {"openUrl", "app://x?is_weak_match=1"},
               {"launch", "app://y"}});
    EXPECT_EQ(deeplinksOnAcceptance(),
              android()
                  ? none
                  : std::vector<std::string>{"ffiDeeplinkReceivedClient [\"app://level/3\"]"});
    // Sent once, and a weak match alone is not held: the next acceptance finds the cache empty.
    sendLinks({{"openUrl", "app://x?is_weak_match=1"}});
    EXPECT_EQ(deeplinksOnAcceptance(), none);
}

TEST_P(CoreTest, StatusesArriveInALaterSlotNeverInsideTheCall) {
    auto native = installRecorder();
    std::vector<std::string> heard;
    bridge().listen(SDKEvents::AGE_GATE_STATUS, this,
                    [&heard](rt::Event& e) { heard.push_back(e.type()); });
    // The native half answers inside the call, as a phone library may.
    native->answers["ffiCheckAgeGate"] = nullptr;
    bridge().Init(true, true, true, 1, false);
    raise(SDKEvents::AGE_GATE_STATUS, R"({"passed":false})");
    EXPECT_TRUE(heard.empty());
    slots(1);
    EXPECT_EQ(heard, std::vector<std::string>{"AGE_GATE_STATUS"});
}

TEST_P(CoreTest, AFailingListenerDoesNotStopTheStatusesAfterIt) {
    installRecorder();
    std::vector<std::string> heard;
    bridge().listen(SDKEvents::CONFIG_UPDATED, this,
                    [](rt::Event&) { throw std::runtime_error("listener broke"); });
    bridge().listen(SDKEvents::ADS_INITIALIZED, this,
                    [&heard](rt::Event& e) { heard.push_back(e.type()); });
    raise(SDKEvents::CONFIG_UPDATED);
    raise(SDKEvents::ADS_INITIALIZED);
    raise(SDKEvents::CONFIG_UPDATED);
    raise(SDKEvents::ADS_INITIALIZED);
    slots(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"ADS_INITIALIZED", "ADS_INITIALIZED"}));
    EXPECT_EQ(context().trace().errors(), 2);
    context().trace().resetErrors();
}

TEST_P(CoreTest, AFailingStepOfOneStatusDoesNotStopTheNext) {
    auto native = installRecorder();
    std::vector<std::string> heard;
    bridge().listen(SDKEvents::ADS_INITIALIZED, this,
                    [&heard](rt::Event& e) { heard.push_back(e.type()); });
    native->failing.insert("ffiInit");
    raise(SDKEvents::PRIVACY_POLICY_STATUS, R"({"accepted":true})");
    raise(SDKEvents::ADS_INITIALIZED);
    slots(1);
    EXPECT_EQ(heard, std::vector<std::string>{"ADS_INITIALIZED"});
    EXPECT_EQ(context().trace().errors(), 1);
    context().trace().resetErrors();
}

TEST_P(CoreTest, ASecondAcceptanceMakesNewHelpersAndRunsInitialisationAgain) {
    auto native = installRecorder();
    bridge();
    raise(SDKEvents::USER_DATA_AVAILABLE,
          R"({"wallet":"{}","inventory":"{}"})");  // before init: no helper
    raise(SDKEvents::PRIVACY_POLICY_STATUS, R"({"accepted":true})");
    slots(1);
    auto firstGameData = bridge().GameData;
    auto firstPromotions = bridge().Promotions;
    ASSERT_NE(firstGameData, nullptr);
    raise(SDKEvents::PRIVACY_POLICY_STATUS, R"({"accepted":true})");
    slots(1);
    EXPECT_NE(bridge().GameData, firstGameData);
    EXPECT_NE(bridge().Promotions, firstPromotions);
    int inits = 0;
    for (const auto& line : native->callLines())
        inits += line.rfind("ffiInit ", 0) == 0;
    EXPECT_EQ(inits, 2);
}

TEST_P(CoreTest, ThePumpLogsEachStatusAndItsParams) {
    installRecorder();
    bridge();
    raise(SDKEvents::CONFIG_UPDATED);
    raise(SDKEvents::GAME_DATA_AVAILABLE, R"({"items":[]})");
    takeTrace();
    slots(1);
    EXPECT_EQ(
        traceOf({"trace "}),
        (std::vector<std::string>{
            "trace [HexarindClientSDK] onExtStatus: CONFIG_UPDATED == null",
            "trace [HexarindClientSDK] onExtStatus: GAME_DATA_AVAILABLE == {\"items\":[]}",
            "trace [HexarindClientSDK] onExtStatus GAME_DATA_AVAILABLE params: {\"items\":[]}",
            "trace [HexarindClientSDK] HexarindSDK-Corvid Hexarind Game Data is available"}));
}

TEST_P(CoreTest, SecretsInPayloadsAreMaskedInEveryLogLine) {
    installRecorder();
    bridge();
    raise(SDKEvents::REWARD_TOKEN_RECEIVED,
          R"({"token":"tok-9f2","rewardType":"coins","nested":{"apiKey":"k-77"}})");
    raise(SDKEvents::PLAYER_DATA_UPDATED, R"({"reason":"r","authToken":"a-55"})");
    takeTrace();
    slots(1);
    for (const std::string& line : traceOf({"trace ", "nativelog "})) {
        EXPECT_EQ(line.find("tok-9f2"), std::string::npos) << line;
        EXPECT_EQ(line.find("k-77"), std::string::npos) << line;
        EXPECT_EQ(line.find("a-55"), std::string::npos) << line;
    }
    bridge().SendCustomEvent("login", json{{"password", "hunter2"}, {"user", "u"}});
    for (const std::string& line : traceOf({"trace ", "nativelog "})) {
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        EXPECT_NE(line.find("\"user\":\"u\""), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, CoreTest,
                         ::testing::Values(rt::Persona::Android, rt::Persona::Ios),
                         [](const auto& info) { return std::string(rt::personaName(info.param)); });

}  // namespace
}  // namespace sdk_tests
