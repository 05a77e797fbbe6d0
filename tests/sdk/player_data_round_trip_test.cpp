// Player data through the bridge and the stand-in: a change goes out, and comes back in a later
// status.
#include "sdk/nativeextensions/sdk/constants/player_data_update_reasons.h"
#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/playerdata/player_data.h"
#include "sdk/nativeextensions/sdk/events/userdata/userdata_events.h"
#include "sdk_fixture.h"
#include "standins/sdk/sdk_standin.h"

namespace sdk_tests {
namespace {

using sdk::constants::PlayerDataUpdateReasons;
using sdk::constants::SDKEvents;
using sdk::data::playerdata::WalletData;
using sdk::events::userdata::PlayerDataUpdatedEvent;

class PlayerDataRoundTripTest : public SdkFixture,
                                public ::testing::WithParamInterface<rt::Persona> {
  protected:
    PlayerDataRoundTripTest() : SdkFixture(GetParam()) {
        standins::sdk::SdkStandInOptions options;
        options.dataFiles = std::filesystem::path(PXM2_SOURCE_DIR) / "assets" / "native" / "sdk";
        standins::sdk::installSdkStandIn(context().native(), options);
    }
};

TEST_P(PlayerDataRoundTripTest, ACurrencyAddedComesBackInTheNextPlayerDataStatus) {
    auto& sdk = bridge();
    sdk.Init(true, true, true, 1, false);
    // The listener below is added only after these slots have run, so the list holds nothing
    // raised during start-up.
    slots(3);
    std::vector<std::shared_ptr<PlayerDataUpdatedEvent>> updates;
    // The handler receives only a reference, so the event is copied into a shared pointer to be
    // examined after the handler returns. The reference cast throws std::bad_cast if another event
    // type arrives under this name.
    sdk.listen(SDKEvents::PLAYER_DATA_UPDATED, this, [&updates](rt::Event& event) {
        updates.push_back(
            std::make_shared<PlayerDataUpdatedEvent>(dynamic_cast<PlayerDataUpdatedEvent&>(event)));
    });
    sdk.AddCurrencyToWallet(2, 75, PlayerDataUpdateReasons::LevelComplete, "level-7");
    // Nothing changes before the native half answers.
    EXPECT_TRUE(updates.empty());
    slots(1);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]->reason, "Level Complete");
    ASSERT_TRUE(updates[0]->updatedData.has_value());
    ASSERT_TRUE(updates[0]->updatedData->currencies.has_value());
    EXPECT_EQ(updates[0]->updatedData->currencies->at(0).id, 2);
    EXPECT_EQ(updates[0]->updatedData->currencies->at(0).currentBalance, 75);

    // The wallet fetched as JSON must agree with the event: both report 75 for the first currency.
    WalletData wallet = WalletData::FromJSONString(sdk.GetWalletFromSdk());
    ASSERT_TRUE(wallet.currencies.has_value());
    EXPECT_EQ(wallet.currencies->at(0).currentBalance, 75);
    EXPECT_EQ(wallet.logic, "CLIENT");

    bool available = false;
    sdk.listen(SDKEvents::USER_DATA_AVAILABLE, this,
               [&available](rt::Event&) { available = true; });
    sdk.RequestUserData();
    slots(1);
    EXPECT_TRUE(available);
    // The texts select trace lines by how they begin, and the comparison also fixes their order:
    // native call, player status, user status. The two trailing nulls stand for the arguments the
    // test left out.
    auto trace = traceOf({"status PLAYER", "status USER", "native ffiAdd"});
    EXPECT_EQ(trace,
              (std::vector<std::string>{
                  R"(native ffiAddCurrencyToWallet [2,75,"Level Complete","level-7",null,null])",
                  "status PLAYER_DATA_UPDATED", "status USER_DATA_AVAILABLE"}));
}

// The persona name becomes the test's suffix, so a failing run shows which persona it belongs to.
INSTANTIATE_TEST_SUITE_P(Phones, PlayerDataRoundTripTest,
                         ::testing::Values(rt::Persona::Android, rt::Persona::Ios),
                         [](const auto& info) { return std::string(rt::personaName(info.param)); });

}  // namespace
}  // namespace sdk_tests
