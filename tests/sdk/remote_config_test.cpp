// The game's remote configuration and analytics through the bridge and the stand-in.
#include <fstream>

#include "runtime/context.h"
#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk_fixture.h"
#include "standins/sdk/sdk_standin.h"

namespace sdk_tests {
namespace {

using sdk::constants::SDKEvents;

class RemoteConfigTest : public SdkFixture, public ::testing::WithParamInterface<rt::Persona> {
  protected:
    RemoteConfigTest() : SdkFixture(GetParam()) {
        standins::sdk::SdkStandInOptions options;
        options.dataFiles = std::filesystem::path(PXM2_SOURCE_DIR) / "assets" / "native" / "sdk";
        standins::sdk::installSdkStandIn(context().native(), options);
    }
};

TEST_P(RemoteConfigTest, TheGamesFiveValuesArriveWithTheConfigurationUpdate) {
    bool android = GetParam() == rt::Persona::Android;
    auto& sdk = bridge();
    std::map<std::string, sdk::Text> values;
    // The values are read inside the handler, so the map stays empty unless the configuration
    // update is heard.
    sdk.listen(SDKEvents::CONFIG_UPDATED, this, [&](rt::Event&) {
        for (const char* key : {"AdsMode", "Links", "MoreAppsData", "UniverseData", "LevelEndData"})
            values[key] = bridge().GetConfigValue(key);
    });
    // What the consent service does: on Android it asks once the policy is accepted.
    sdk.listen(SDKEvents::PRIVACY_POLICY_STATUS, this, [&](rt::Event&) {
        // On iOS the test makes no request of its own, so there the update has to come without
        // one.
        if (android) bridge().RequestGameConfig();
    });
    sdk.Init(true, true, true, 1, false, json{{"MyExternalPartner", "MyExternalId"}});
    slots(4);
    // Assigning through the map adds a key even when the value is absent, so five entries show
    // that the handler ran; the checks below look at the contents.
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values["AdsMode"], "AdMob");
    EXPECT_EQ(json::parse(*values["Links"]).size(), 2u);
    EXPECT_EQ(json::parse(*values["MoreAppsData"]).size(), 4u);
    EXPECT_EQ(json::parse(*values["UniverseData"]).size(), 10u);
    EXPECT_EQ(json::parse(*values["LevelEndData"]).size(), 1u);

    sdk.TrackLevelStartEvent("7");
    std::ifstream in(context().storage().dataDir() / "analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // Comparing parsed JSON leaves key order and spacing out of it. Just the first line of the
    // file is read, so the level start must be the first event written.
    EXPECT_EQ(json::parse(line), json::parse(R"({"event":"levelStart","params":{"level":"7"}})"));
    EXPECT_EQ(traceOf({"analytics "}),
              std::vector<std::string>{R"(analytics levelStart {"level":"7"})"});
}

INSTANTIATE_TEST_SUITE_P(Phones, RemoteConfigTest,
                         ::testing::Values(rt::Persona::Android, rt::Persona::Ios),
                         [](const auto& info) { return std::string(rt::personaName(info.param)); });

}  // namespace
}  // namespace sdk_tests
