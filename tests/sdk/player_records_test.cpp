// The player-data, merge-conflict, reward and daily-bonus records, read by the SDK's rules, and
// the SDK's constant tables.
#include <cmath>

#include "sdk/nativeextensions/sdk/constants/hexarind_ad_networks.h"
#include "sdk/nativeextensions/sdk/constants/hexarind_ad_types.h"
#include "sdk/nativeextensions/sdk/constants/player_data_update_reasons.h"
#include "sdk/nativeextensions/sdk/data/gamestate/other_users_game_state_data.h"
#include "sdk/nativeextensions/sdk/data/playerdata/player_data.h"
#include "sdk/nativeextensions/sdk/data/rewards/reward_data.h"
#include "sdk/nativeextensions/sdk/data/userdata/merge_conflict_data.h"
#include "sdk/nativeextensions/sdk/events/ads/ads_events.h"
#include "sdk_fixture.h"

namespace sdk_tests {
namespace {

using namespace sdk::data;
using sdk::helpers::gamedata::HexarindGachaContent;
using sdk::helpers::gamedata::Item;

TEST(PlayerRecordsTest, MergeConflictPartsAreReadOnlyWhenSent) {
    // An empty object counts as sent: playerData is present, but the wallet inside it stays
    // absent. The keys left out give absent parts, so callers must check each level separately.
    auto only = userdata::MergeConflictData::FromJSONString(R"({"playerData":{}})");
    ASSERT_TRUE(only.playerData.has_value());
    EXPECT_EQ(only.playerData->wallet, std::nullopt);
    EXPECT_FALSE(only.gameState.has_value());
    EXPECT_FALSE(only.metaData.has_value());

    // A part sent as null reads the same as one left out, and so does a whole object that is
    // absent.
    auto nulls = userdata::MergeConflictData::FromJSONString(
        R"({"playerData":null,"gameState":null,"metaData":null})");
    EXPECT_FALSE(nulls.playerData || nulls.gameState || nulls.metaData);
    auto absent = userdata::MergeConflictData::FromJSONObject(std::nullopt);
    EXPECT_FALSE(absent.playerData || absent.gameState || absent.metaData);

    auto player = userdata::ConflictedPlayerData::FromJSONString(
        R"({"wallet":{"currencies":[{"id":2,"currentBalance":40}],"logic":"CLIENT"}})");
    // The assertions on optionals come first because the lines after them dereference the values;
    // a failed ASSERT leaves the test before that happens.
    ASSERT_TRUE(player.wallet.has_value());
    EXPECT_EQ(player.wallet->logic, "CLIENT");
    ASSERT_TRUE(player.wallet->currencies.has_value());
    EXPECT_EQ(player.wallet->currencies->at(0).currentBalance, 40);
    EXPECT_FALSE(player.inventory.has_value());
}

// The list is a plain vector rather than an optional, so callers can loop over it without checking
// for presence. A missing key, a null key and a null document all give an empty list.
TEST(PlayerRecordsTest, GameStatesAreAlwaysAListInTheirOrder) {
    auto two = userdata::ConflictedGameStateData::FromJSONString(
        R"({"gameStates":[{"access":"private","data":"a"},{"access":"public","data":{"x":1}}]})");
    ASSERT_EQ(two.gameStates.size(), 2u);
    EXPECT_EQ(two.gameStates[0].access, "private");
    // State data always ends up as text here. The string "a" is kept without added quotes, while
    // the object {"x":1} is written back out as compact JSON.
    EXPECT_EQ(two.gameStates[0].data, "a");
    EXPECT_EQ(two.gameStates[1].access, "public");
    EXPECT_EQ(two.gameStates[1].data, R"({"x":1})");
    EXPECT_TRUE(userdata::ConflictedGameStateData::FromJSONString("{}").gameStates.empty());
    EXPECT_TRUE(userdata::ConflictedGameStateData::FromJSONString("null").gameStates.empty());
    EXPECT_TRUE(userdata::ConflictedGameStateData::FromJSONString(R"({"gameStates":null})")
                    .gameStates.empty());
}

// A time can be a number or a numeric text, and the ways of having no time differ: an explicit
// null gives 0, while a missing key gives NaN. Code that looks for an unset time therefore can't
// test for just one of them.
TEST(PlayerRecordsTest, MetaDataTimesReadNumbersAndNumericTexts) {
    struct Case {
        const char* value;  // the JSON of "clientTime", or null for the key left out
        double expected;    // NaN for NaN
    };
    const double nan = std::nan("");
    // The text "1546300800000" gives the same double as the bare number, "soon" can't be converted
    // and gives NaN, and -1.5 shows that sign and fraction survive.
    const Case cases[] = {{"1546300800000", 1546300800000.0},
                          {"\"1546300800000\"", 1546300800000.0},
                          {"\"\"", 0},
                          {"\"soon\"", nan},
                          {"null", 0},
                          {nullptr, nan},
                          {"-1.5", -1.5}};
    for (const auto& c : cases) {
        // A null pointer builds "{}", which leaves the key out altogether; the text "null" builds
        // {"clientTime":null}. The two must stay apart because they expect NaN and 0.
        std::string text = c.value ? std::string(R"({"clientTime":)") + c.value + "}" : "{}";
        double got = userdata::MetaData::FromJSONString(text).clientTime;
        // NaN never compares equal, not even to itself, so it needs its own check rather than the
        // equality below.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(got)) << text;
        } else {
            EXPECT_DOUBLE_EQ(got, c.expected) << text;
        }
    }
    // The same rules hold for the other times: serverTime is null and gives 0, timezoneOffset is
    // missing and gives NaN. The number 1.2 sent for a text field becomes "1.2".
    auto meta = userdata::MetaData::FromJSONString(
        R"({"serverTime":null,"deviceModel":"Pixel","appVersion":1.2})");
    EXPECT_DOUBLE_EQ(meta.serverTime, 0);
    EXPECT_TRUE(std::isnan(meta.timezoneOffset));
    EXPECT_EQ(meta.deviceModel, "Pixel");
    EXPECT_EQ(meta.appVersion, "1.2");
    auto absent = userdata::MetaData::FromJSONObject(std::nullopt);
    EXPECT_TRUE(std::isnan(absent.clientTime) && std::isnan(absent.serverTime));
    // NaN is written as null.
    EXPECT_EQ(absent.toJson()["clientTime"], nullptr);
}

TEST(PlayerRecordsTest, RewardsKeepTheCurrencyIdAsText) {
    // Conversion follows the field's type, not the JSON's: the number 5 becomes the text "5", and
    // 2.7 loses its fraction and becomes 2 rather than being rounded to 3.
    auto note = rewards::NotificationRewardData::FromJSONString(
        R"({"currencyName":"gems","currencyId":5,"reward":2.7})");
    EXPECT_EQ(note.currencyName, "gems");
    EXPECT_EQ(note.currencyId, "5");
    EXPECT_EQ(note.reward, 2);
    // With no keys sent, the texts are absent but the reward is a plain 0, so a missing reward
    // can't be told from one of zero.
    auto advert = rewards::AdvertisementRewardData::FromJSONString("{}");
    EXPECT_EQ(advert.currencyName, std::nullopt);
    EXPECT_EQ(advert.currencyId, std::nullopt);
    EXPECT_EQ(advert.reward, 0);

    auto other =
        gamestate::OtherUsersGameStateData::FromJSONString(R"({"provider":"fb","data":[{"u":1}]})");
    EXPECT_EQ(other.provider, "fb");
    // This data stays a parsed JSON value, unlike the game state data above, which is turned into
    // text.
    EXPECT_EQ(other.data, json::parse(R"([{"u":1}])"));
}

// The three perk lists are optionals by type but hold an empty list by default, and neither a
// missing key, a null key nor a null document takes that away.
TEST(PlayerRecordsTest, PerkListsAreNeverAbsent) {
    for (const char* text : {R"({"name":"p"})", R"({"name":"p","additions":null})", "null"}) {
        auto perk = playerdata::PerkItemData::FromJSONString(text);
        ASSERT_TRUE(perk.additions && perk.priceReductions && perk.gachaWeights) << text;
        EXPECT_TRUE(perk.additions->empty());
    }
    auto full = playerdata::PerkItemData::FromJSONString(
        R"({"priceReductions":[{"currencyId":1,"discountValue":20}],
            "additions":[{"id":3,"type":"ITEM","additionValue":7}],
            "gachaWeights":[{"id":4,"type":"ITEM","weight":9}]})");
    EXPECT_EQ(full.priceReductions->at(0).discountValue, 20);
    // The addition's value is held as text, so 7 becomes "7", while the discount and the weight
    // next to it remain numbers.
    EXPECT_EQ(full.additions->at(0).additionValue, "7");
    EXPECT_EQ(full.gachaWeights->at(0).weight, 9);
}

TEST(PlayerRecordsTest, WalletAndInventoryRecordsReadTheirBaseKeysToo) {
    auto wallet = playerdata::WalletData::FromJSONString("{}");
    // Wallet lists differ from perk lists: without the key there is no list at all, so callers
    // must check before they loop.
    EXPECT_EQ(wallet.currencies, std::nullopt);
    EXPECT_EQ(wallet.logic, std::nullopt);

    // One inventory mixes keys found on plain items, unique items and the inventory itself. The
    // amount "4" is converted to 4, the null type stays absent, and the weight left out of the
    // content entry reads as 0.
    auto inventory = playerdata::InventoryData::FromJSONString(R"({
        "items":[{"id":7,"name":"potion","reportingName":"hp","overflow":3,"amount":"4",
                  "content":[{"id":1,"type":null}]}],
        "uniqueItems":[{"id":8,"uniqueId":"u","status":"NEW"}],"offset":2,"logic":"SERVER"})");
    ASSERT_TRUE(inventory.items.has_value());
    const auto& item = inventory.items->at(0);
    EXPECT_EQ(item.name, "potion");
    EXPECT_EQ(item.reportingName, "hp");
    EXPECT_EQ(item.overflow, 3);
    EXPECT_EQ(item.amount, 4);
    ASSERT_TRUE(item.content.has_value());
    EXPECT_EQ(item.content->at(0).type, std::nullopt);
    EXPECT_EQ(item.content->at(0).weight, 0);
    EXPECT_EQ(inventory.uniqueItems->at(0).uniqueId, "u");
    EXPECT_EQ(inventory.offset, 2);

    // An update may carry nothing but a reason. Its lists are then absent rather than empty, and
    // the numeric bundleId falls back to 0.
    auto updated = playerdata::PlayerDataUpdatedData::FromJSONString(R"({"reason":"Gift"})");
    EXPECT_EQ(updated.reason, "Gift");
    EXPECT_EQ(updated.bundleId, 0);
    EXPECT_EQ(updated.currencies, std::nullopt);
    EXPECT_EQ(updated.perkItems, std::nullopt);

    auto info = playerdata::PlayerDataNewUniqueItemInfo::FromJSONString(R"({"tierId":2})");
    EXPECT_EQ(info.tierId, 2);
    EXPECT_FALSE(info.uniquePlayerItem.has_value());
}

// Building a unique item from a catalogue item takes over the descriptive fields and the contents.
// The uniqueId stays absent and the initial value is 0.
TEST(PlayerRecordsTest, AUniqueItemMadeFromACatalogueItemCopiesItsContents) {
    // The third entry has neither a type nor a final text, so the copy is also checked for keeping
    // absent values absent.
    sdk::helpers::gamedata::GachaContentList three =
        std::vector{HexarindGachaContent(1, "ITEM", 2, 3, 4, "a"),
                    HexarindGachaContent(5, "CURRENCY", 6, 7, 8, "b"),
                    HexarindGachaContent(9, std::nullopt, 10, 11, 12, std::nullopt)};
    Item gacha(4, "box", 1, "img", "rep", "Box", "a box", true, three, json{{"rare", true}}, 5,
               false);
    playerdata::UniquePlayerItemData made(gacha);
    EXPECT_EQ(made.id, 4);
    EXPECT_EQ(made.imageUrl, "img");
    EXPECT_EQ(made.properties, json::parse(R"({"rare":true})"));
    EXPECT_EQ(made.initialValue, 0);
    EXPECT_EQ(made.uniqueId, std::nullopt);
    ASSERT_TRUE(made.content.has_value());
    // The size is asserted first because the loop indexes both lists up to three.
    ASSERT_EQ(made.content->size(), 3u);
    // Comparing the JSON forms covers all the fields an entry writes, and the index in the message
    // tells which entry differs.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(made.content->at(i).toJson(), three->at(i).toJson()) << i;

    // A catalogue item without contents gives a unique item with an empty list, whereas a
    // default-made unique item has no list at all. Code that treats the two alike would lose that
    // difference.
    Item plain(6, "rock", 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false,
               std::nullopt, std::nullopt, 0, false);
    ASSERT_TRUE(playerdata::UniquePlayerItemData(plain).content.has_value());
    EXPECT_TRUE(playerdata::UniquePlayerItemData(plain).content->empty());
    playerdata::UniquePlayerItemData none;
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.content, std::nullopt);
}

// The texts are pinned because they go out with wallet changes, as with "Level Complete" in the
// round-trip test. Several can't be derived from their constant's name: DailyBonus is "Daily Bonus
// From Client", and DebugTest has a small t in "test".
TEST(ConstantTablesTest, ReasonTextsAreExact) {
    using R = sdk::constants::PlayerDataUpdateReasons;
    const std::pair<const char*, const char*> reasons[] = {
        {R::RewardAds, "Reward Ads"},
        {R::ItemBought, "Item Bought"},
        {R::ItemSold, "Item Sold"},
        {R::EventReward, "Event Reward"},
        {R::LoginReward, "Login Reward"},
        {R::PlayerLevelUp, "Player Level Up"},
        {R::LevelComplete, "Level Complete"},
        {R::ItemUpgrade, "Item Upgrade"},
        {R::BonusFeatures, "Bonus Features"},
        {R::Trade, "Trade"},
        {R::ClientServerMismatch, "Client-Server Mismatch"},
        {R::ItemPickedUp, "Item Picked Up"},
        {R::ServerUpdate, "Server Update"},
        {R::DailyBonus, "Daily Bonus From Client"},
        {R::Rush, "Rush"},
        {R::Gift, "Gift"},
        {R::Cancel, "Cancel"},
        {R::Collection, "Collection"},
        {R::Reset, "Reset"},
        {R::InitialValue, "Initial Value"},
        {R::Deeplink, "Deeplink From Client"},
        {R::PushNotification, "Push Notification From Client"},
        {R::LiveEvent, "Live Event From Client"},
        {R::OpenGacha, "Open Gacha"},
        {R::DebugTest, "Debug test"},
    };
    // The constants are C strings, so EXPECT_STREQ compares their characters; a plain equality
    // check would compare addresses.
    for (const auto& [value, expected] : reasons)
        EXPECT_STREQ(value, expected);
    EXPECT_STREQ(sdk::constants::HexarindAdNetworks::ADMOB, "Admob");
    EXPECT_STREQ(sdk::constants::HexarindAdNetworks::CHARTBOOST, "Chartboost");
}

class AdTypesTest : public SdkFixture {};

// Each constant is sent through a raised AD_STARTED event and read back from the typed event, so a
// value that the event class reads differently shows up as a mismatch.
TEST_F(AdTypesTest, EveryAdTypeIsOneTheAdEventsAccept) {
    installRecorder();
    using T = sdk::constants::HexarindAdTypes;
    std::vector<sdk::Text> seen;
    // The adType is copied out within the handler, and the cast throws if the event under this
    // name is not an AdStartedEvent.
    bridge().listen("AD_STARTED", this, [&seen](rt::Event& event) {
        seen.push_back(dynamic_cast<sdk::events::ads::AdStartedEvent&>(event).adType);
    });
    const char* types[] = {T::REWARD_VIDEO, T::INTERSTITIAL, T::MORE_APPS, T::BANNER};
    for (const char* type : types)
        raise("AD_STARTED", json{{"type", type}}.dump());
    // Raising doesn't have to deliver at once. One slot is enough for all four events, and the
    // comparison requires them in the order they were raised.
    slots(1);
    EXPECT_EQ(seen, (std::vector<sdk::Text>{"rewardVideo", "interstitial", "moreApps", "banner"}));
}

}  // namespace
}  // namespace sdk_tests
