// Promotions and the player's data as view objects rebuilt from their statuses.
#include <cmath>

#include "sdk/nativeextensions/sdk/data/gamedata/promotion_records.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/player_data_helper.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/promotions_helper.h"
#include "sdk_fixture.h"
#include "standins/sdk/sdk_standin.h"

namespace sdk_tests {
namespace {

using sdk::data::gamedata::HexarindPromotionData;
using sdk::helpers::playerdata::PlayerDataHelper;
using sdk::helpers::promotions::PromotionsHelper;

// Keys are matched by exact case: "hasSplashscreen" sets the flag, while "hasSplashScreen",
// spelled like the C++ field, is ignored and leaves it false.
TEST(PromotionRecordTest, TheSplashFlagIsReadFromItsLowerCaseKeyAndDatesFromNumbersOrTexts) {
    EXPECT_TRUE(
        HexarindPromotionData::FromJSONString(R"({"hasSplashscreen":true})").hasSplashScreen);
    EXPECT_FALSE(
        HexarindPromotionData::FromJSONString(R"({"hasSplashScreen":true})").hasSplashScreen);
    auto text = HexarindPromotionData::FromJSONString(R"({"startDate":"1798761600000"})");
    auto number = HexarindPromotionData::FromJSONString(R"({"startDate":1798761600000})");
    EXPECT_EQ(text.startDate, 1798761600000.0);
    EXPECT_EQ(number.startDate, text.startDate);
    // A missing end date and a null one both give NaN here. MetaData times behave differently,
    // since null gives 0 there.
    EXPECT_TRUE(std::isnan(number.endDate));
    EXPECT_TRUE(std::isnan(HexarindPromotionData::FromJSONString(R"({"endDate":null})").endDate));
}

// The list travels as JSON text inside the JSON object, so promotions is a string that the helper
// has to parse a second time, not an array.
sdk::JsonValue payload(const std::string& promotions) {
    return sdk::Json{{"promotions", promotions}};
}

TEST(PromotionsHelperTest, LookupsScanInListOrderAndTheBundleTypeMatters) {
    PromotionsHelper helper;
    ASSERT_TRUE(helper.UpdatePromotions(payload(R"([
        {"id":1,"affectedEntities":[{"id":7,"type":"ITEM"}]},
        {"id":2,"affectedEntities":[{"id":8,"type":"BUNDLE"},{"id":9,"type":"BUNDLE"}],
         "extraEntities":[{"id":3,"type":"CURRENCY","amount":5}]},
        {"id":3,"affectedEntities":[{"id":9,"type":"BUNDLE"}]}])")));
    ASSERT_EQ(helper.promotions.size(), 3u);
    // HasBundlePromotion goes by id alone, so 7 is found although its entity is an ITEM.
    // GetBundlePromotion also needs the type BUNDLE and returns null for 7, so a true answer from
    // the first doesn't promise a pointer from the second.
    EXPECT_TRUE(helper.HasBundlePromotion(7));
    EXPECT_EQ(helper.GetBundlePromotion(7), nullptr);
    // Bundle 9 is listed by promotions 2 and 3; the scan stops at the first match in list order
    // and gives 2.
    EXPECT_EQ(helper.GetBundlePromotion(9)->GetId(), 2);
    EXPECT_FALSE(helper.HasBundlePromotion(10));
    const auto& second = *helper.promotions[1];
    EXPECT_EQ(second.AffectedEntities.size(), 2u);
    ASSERT_EQ(second.ExtraEntities.size(), 1u);
    EXPECT_EQ(second.ExtraEntities[0].GetAmount(), 5);
    // Lists that the JSON leaves out are empty, so they can be looped over without a check.
    EXPECT_TRUE(second.PriceOverrides.empty());
    EXPECT_TRUE(second.GameAssets.empty());

    sdk::helpers::gamedata::Entry bundle(8, std::string("BUNDLE"), std::nullopt, 0, std::nullopt,
                                         std::nullopt);
    sdk::helpers::gamedata::Entry item(7, std::string("ITEM"), std::nullopt, 0, std::nullopt,
                                       std::nullopt);
    // For an entry the type counts: bundle 8 matches promotion 2, but item 7 finds nothing even
    // though promotion 1 names it.
    EXPECT_TRUE(helper.HasActiveEntryPromotion(bundle));
    EXPECT_FALSE(helper.HasActiveEntryPromotion(item));
}

TEST(PromotionsHelperTest, UnreadableOrMissingListsLeaveTheListAndAnEmptyArrayEmptiesIt) {
    PromotionsHelper helper;
    ASSERT_TRUE(helper.UpdatePromotions(payload(R"([{"id":1}])")));
    // The result tells whether the payload could be read, not whether the list changed. Broken
    // text returns false; an absent payload or a null list returns true. In all three cases the
    // promotion already held stays.
    EXPECT_FALSE(helper.UpdatePromotions(payload("[not json")));
    EXPECT_TRUE(helper.UpdatePromotions(std::nullopt));
    EXPECT_TRUE(helper.UpdatePromotions(sdk::Json{{"promotions", nullptr}}));
    EXPECT_EQ(helper.promotions.size(), 1u);
    // The pointer is copied before the list is emptied, and the promotion can still be read
    // afterwards, so a caller holding one isn't cut off by an update.
    auto held = helper.promotions[0];
    EXPECT_TRUE(helper.UpdatePromotions(payload("[]")));
    EXPECT_TRUE(helper.promotions.empty());
    EXPECT_EQ(held->GetId(), 1);
}

// A promotion is valid while its end lies strictly after now and its purchases are below the
// maximum, where a maximum of 0 means no limit.
TEST(PromotionTest, ValidityLooksAtTheEndAndThePurchases) {
    struct Case {
        int amount, maximum;
        double end;
        bool valid;
    };
    const double now = 1000;
    // With now at 1000, 5 purchases pass under a maximum of 0, 3 of 3 are used up, and 2 of 3
    // still pass. An end of 999 or exactly 1000 is over, and a NaN end is never valid because
    // comparisons with NaN are false.
    const Case cases[] = {{5, 0, 2000, true}, {3, 3, 2000, false}, {2, 3, 2000, true},
                          {0, 0, 999, false}, {0, 0, 1000, false}, {0, 0, std::nan(""), false}};
    for (const Case& c : cases) {
        sdk::helpers::promotions::Promotion p(1, std::nullopt, c.amount, c.maximum, std::nullopt, 0,
                                              c.end, std::nullopt, std::nullopt, std::nullopt,
                                              std::nullopt, false);
        EXPECT_EQ(p.IsValidAt(now), c.valid) << c.amount << " " << c.maximum << " " << c.end;
    }
}

class PlayerDataHelperTest : public SdkFixture {
  protected:
    PlayerDataHelperTest() { installRecorder(); }
    PlayerDataHelper helper;
};

// Amounts answer -1 when nothing is found, which keeps an unknown id apart from a real balance of
// 0.
TEST_F(PlayerDataHelperTest, WithoutDataLookupsAnswerMinusOneFalseOrAbsent) {
    EXPECT_EQ(helper.GetCurrencyBalance(1), -1);
    EXPECT_EQ(helper.GetItemAmount(1), -1);
    EXPECT_FALSE(helper.InventoryHasItem(1));
    EXPECT_FALSE(helper.InventoryHasUniquePlayerItem(std::string("u")));
    EXPECT_EQ(helper.GetItem(1), nullptr);
    EXPECT_TRUE(helper.GetGachas().empty());
    // Both texts have to be present for the data to be built: with the inventory absent, the
    // wallet stays null even though its own text is given. Once both are passed, both objects
    // exist, with empty lists.
    helper.UpdatePlayerData(std::string("{}"), std::nullopt);
    EXPECT_EQ(helper.Wallet, nullptr);
    helper.UpdatePlayerData(std::string(""), std::string(""));
    ASSERT_NE(helper.Wallet, nullptr);
    ASSERT_NE(helper.Inventory, nullptr);
    EXPECT_TRUE(helper.Wallet->GetCurrencies().empty());
    EXPECT_TRUE(helper.Inventory->GetItems().empty());
}

TEST_F(PlayerDataHelperTest, LookupsGiveTheFirstMatchAndKeepItemsAndUniqueItemsApart) {
    helper.UpdatePlayerData(
        std::string(R"({"currencies":[{"id":1,"currentBalance":0},{"id":1,"currentBalance":9},
                                      {"id":2,"currentBalance":40}]})"),
        std::string(R"({"items":[{"id":10,"amount":3},{"id":11,"amount":1,"isGacha":true}],
                        "uniqueItems":[{"id":12,"uniqueId":"u-1","amount":1,"status":"NEW"}]})"));
    // Currency 1 is listed twice, with 0 and then 9. The first match wins, and its 0 is a real
    // balance, unlike the -1 for the unlisted currency 3.
    EXPECT_EQ(helper.GetCurrencyBalance(1), 0);
    EXPECT_EQ(helper.GetCurrencyBalance(2), 40);
    EXPECT_EQ(helper.GetCurrencyBalance(3), -1);
    EXPECT_EQ(helper.GetItemAmount(10), 3);
    // Id 12 exists only among the unique items, so the plain item lookups miss it. The reverse
    // holds too: "10" is a plain item's id and matches no uniqueId.
    EXPECT_FALSE(helper.InventoryHasItem(12));
    EXPECT_EQ(helper.GetItemAmount(12), -1);
    EXPECT_TRUE(helper.InventoryHasUniquePlayerItem(std::string("u-1")));
    EXPECT_EQ(helper.GetUniqueItem(std::string("u-1"))->Status, "NEW");
    EXPECT_EQ(helper.GetUniqueItem(std::string("10")), nullptr);
    auto gachas = helper.GetGachas();
    ASSERT_EQ(gachas.size(), 1u);
    EXPECT_EQ(gachas[0]->Id, 11);
}

class ThroughTheStandInTest : public SdkFixture {};

TEST_F(ThroughTheStandInTest, StatusesRebuildTheCatalogueAndThePromotions) {
    standins::sdk::SdkStandInOptions options;
    options.dataFiles = std::filesystem::path(PXM2_SOURCE_DIR) / "assets" / "native" / "sdk";
    options.seed = 7;
    standins::sdk::installSdkStandIn(context().native(), options);
    auto& sdk = bridge();
    sdk.Init(false, true, true, 1, false);
    slots(10);
    ASSERT_NE(sdk.GameData, nullptr);
    auto bundle = sdk.GameData->GetBundleByName(std::string("starter pack"));
    ASSERT_NE(bundle, nullptr);
    ASSERT_NE(sdk.GameData->GetGachaById(11), nullptr);
    // The entry is a reference into the catalogue held by sdk.GameData, so it is good only as long
    // as that catalogue lives.
    const auto& entry = *sdk.GameData->Shop->GetTabs().at(0)->GetEntries().at(0);
    // After Init with these arguments the entry has no active promotion yet; it gets one only
    // after the explicit request and the slots that let the answer in.
    EXPECT_FALSE(sdk.Promotions->HasActiveEntryPromotion(entry));
    sdk.RequestPromotions();
    slots(2);
    EXPECT_TRUE(sdk.Promotions->HasActiveEntryPromotion(entry));
    EXPECT_TRUE(sdk.Promotions->GetBundlePromotion(bundle->GetId())->GetHasSplashScreen());
}

TEST_F(ThroughTheStandInTest, AWalletChangeShowsOnlyOnceTheNativeHalfSendsTheNewWallet) {
    standins::sdk::SdkStandInOptions options;
    options.dataFiles = std::filesystem::path(PXM2_SOURCE_DIR) / "assets" / "native" / "sdk";
    standins::sdk::installSdkStandIn(context().native(), options);
    auto& sdk = bridge();
    sdk.Init(false, false, false, 1, false);
    sdk.RequestUserData();
    slots(2);
    ASSERT_NE(sdk.PlayerData->Wallet, nullptr);
    // The first change gives currency 1 a known balance of 100, so the second can show an old
    // value and a new one.
    sdk.PlayerData->Wallet->Add(1, 100, "Gift", "mail");
    slots(1);
    ASSERT_EQ(sdk.PlayerData->GetCurrencyBalance(1), 100);
    // Taking the trace drops the lines so far, so the check further down sees only what the second
    // change causes.
    takeTrace();

    sdk.PlayerData->Wallet->Add(1, 50, "Gift", "mail");
    // Adding doesn't touch the local balance. It still reads 100 here and becomes 100 + 50 = 150
    // only when the status brings the new wallet.
    EXPECT_EQ(sdk.PlayerData->GetCurrencyBalance(1), 100);
    slots(1);
    EXPECT_EQ(traceOf({"status "}), std::vector<std::string>{"status PLAYER_DATA_UPDATED"});
    EXPECT_EQ(sdk.PlayerData->GetCurrencyBalance(1), 150);
}

}  // namespace
}  // namespace sdk_tests
