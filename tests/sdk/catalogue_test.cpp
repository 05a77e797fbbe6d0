// The game-data catalogue: its records and the view objects rebuilt from each status.
#include "sdk/nativeextensions/sdk/data/gamedata/game_data_records.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/hexarind_game_data_helper.h"
#include "sdk_fixture.h"

namespace sdk_tests {
namespace {

using namespace sdk::data::gamedata;
using sdk::helpers::gamedata::HexarindGameDataHelper;

TEST(CatalogueRecordsTest, ShopListIsAbsentWithoutItsKeyAndEmptyWhenEmpty) {
    EXPECT_FALSE(HexarindGameData::FromJSONString("{}").shop.has_value());
    // A null value reads like a missing key, while an empty array gives a list that is present and
    // empty. Code that uses shop therefore has to ask whether it is there before looking inside.
    EXPECT_FALSE(HexarindGameData::FromJSONString(R"({"shop":null})").shop.has_value());
    auto empty = HexarindGameData::FromJSONString(R"({"shop":[]})");
    ASSERT_TRUE(empty.shop.has_value());
    EXPECT_TRUE(empty.shop->empty());
    // "null" decodes to the absent value: a record of defaults, never an absent record.
    auto fromNull = HexarindGameData::FromJSONString("null");
    EXPECT_FALSE(fromNull.currencies.has_value());
}

TEST(CatalogueRecordsTest, TabListsAreAlwaysThereWhileAnEntrysPicturesMayBeAbsent) {
    // The two tabs cover both kinds of list. The tab's own lists are plain vectors, so a null or
    // missing key leaves them empty, while the pictures of an entry are optional and entry 4,
    // which lacks the key, has none.
    auto data = HexarindGameData::FromJSONString(
        R"({"shop":[{"name":"t","entries":null},
                    {"entries":[{"id":4,"type":"BUNDLE"},
                                {"id":5,"imageEntries":[{"name":"n"},{"imageUrl":"u"}]}],
                     "imageEntries":[{"name":"a","imageUrl":"b"}]}]})");
    // This has to be ASSERT and not EXPECT, because the lines below index the vector and would
    // read past its end if it were shorter.
    ASSERT_EQ(data.shop->size(), 2u);
    const auto& bare = (*data.shop)[0];
    EXPECT_EQ(bare.name, "t");
    EXPECT_TRUE(bare.entries.empty());
    EXPECT_TRUE(bare.imageEntries.empty());
    const auto& full = (*data.shop)[1];
    ASSERT_EQ(full.entries.size(), 2u);
    EXPECT_FALSE(full.entries[0].imageEntries.has_value());
    ASSERT_TRUE(full.entries[1].imageEntries.has_value());
    EXPECT_EQ((*full.entries[1].imageEntries)[0].name, "n");
    EXPECT_FALSE((*full.entries[1].imageEntries)[0].imageUrl.has_value());
    EXPECT_EQ((*full.entries[1].imageEntries)[1].imageUrl, "u");
    EXPECT_EQ(full.imageEntries[0].imageUrl, "b");
}

TEST(CatalogueRecordsTest, ItemsReadTheirContentElementByElement) {
    auto data = HexarindGameData::FromJSONString(
        R"({"items":[{"id":"7","name":null,"isGacha":true,"limit":2.9,
                      "content":[{"id":1,"type":null,"amount":3,"position":2,"imageUrl":"p"},
                                 {"type":"ITEM","weight":40}],
                      "properties":{"k":[1]}},
                     {"id":8}]})");
    ASSERT_EQ(data.items->size(), 2u);
    const auto& gacha = (*data.items)[0];
    // Whole-number fields accept digits in a string and cut a fraction off instead of rounding:
    // "7" reads as 7, and the limit 2.9 further down as 2.
    EXPECT_EQ(gacha.id, 7);
    EXPECT_FALSE(gacha.name.has_value());
    EXPECT_TRUE(gacha.isGacha);
    EXPECT_EQ(gacha.limit, 2);
    // Properties are kept as JSON and not read into fields; the expected value is the object whose
    // k is the list holding 1.
    EXPECT_EQ(*gacha.properties, (sdk::Json{{"k", {1}}}));
    ASSERT_EQ(gacha.content->size(), 2u);
    const auto& first = (*gacha.content)[0];
    EXPECT_EQ(first.id, 1);
    EXPECT_FALSE(first.type.has_value());
    EXPECT_EQ(first.amount, 3);
    // The first element has no weight, and a missing number reads as 0, so it cannot be told from
    // a written 0. Text behaves differently: a null type is absent and not an empty string.
    EXPECT_EQ(first.weight, 0);
    EXPECT_EQ(first.position, 2);
    EXPECT_EQ(first.imageUrl, "p");
    EXPECT_EQ((*gacha.content)[1].type, "ITEM");
    EXPECT_EQ((*gacha.content)[1].weight, 40);

    const auto& plain = (*data.items)[1];
    EXPECT_FALSE(plain.isGacha);
    EXPECT_FALSE(plain.content.has_value());
    EXPECT_FALSE(plain.properties.has_value());
}

TEST(CatalogueRecordsTest, BundlesAndTheirPricesAndContents) {
    auto bundle = HexarindBundleData::FromJSONString(
        R"({"id":3,"prices":[{"currencyId":1,"value":250},{}],"items":[{"id":9,"amount":2,"type":"ITEM"}]})");
    ASSERT_EQ(bundle.prices->size(), 2u);
    EXPECT_EQ((*bundle.prices)[0].value, 250);
    // The empty object still counts as a price, filled with defaults, so the list stays as long as
    // the one in the JSON.
    EXPECT_EQ((*bundle.prices)[1].currencyId, 0);
    EXPECT_EQ((*bundle.items)[0].type, "ITEM");
    EXPECT_FALSE(HexarindBundleData::FromJSONString(R"({"id":3})").prices.has_value());

    auto content = HexarindGachaContentData::FromJSONString(R"({"id":2,"weight":null,"type":"X"})");
    EXPECT_EQ(content.id, 2);
    // A null number gives 0, just as a missing one does.
    EXPECT_EQ(content.weight, 0);
    EXPECT_EQ(content.type, "X");
}

// The entries are chosen for the lookup tests. Currency id 1 and item id 10 each occur twice, to
// show which record wins; currency 2 has no name, to be found by an absent one; Box and box differ
// only in case. Bundle 101 and item 12 lack their lists. Changing an entry here can break several
// tests below.
const char* kCatalogue = R"({
  "currencies":[{"id":1,"name":"coins","type":4,"imageUrl":"c.png","limit":9},
                {"id":1,"name":"second coins"},
                {"id":2}],
  "items":[{"id":10,"name":"hint","isGacha":false},
           {"id":10,"name":"hint again"},
           {"id":11,"name":"Box","isGacha":true,"content":[{"id":10,"amount":2},{"id":2,"amount":5}]},
           {"id":12,"name":"box","isGacha":true}],
  "bundles":[{"id":100,"name":"starter","prices":[{"currencyId":1,"value":250}],
              "items":[{"id":10,"amount":5,"type":"ITEM"}],"properties":{"tag":"x"}},
             {"id":101,"name":"bare"}],
  "shop":[{"name":"offers","entries":[{"id":100,"type":"BUNDLE","label":"Best","position":1,
                                        "imageEntries":[{"name":"icon","imageUrl":"i.png"}]}],
           "imageEntries":[{"name":"banner","imageUrl":"b.png"}]}]
})";

class GameDataHelperTest : public SdkFixture {
  protected:
    // The recorder is installed in the constructor, so recorder_ can be used from the first line
    // of a test body.
    GameDataHelperTest() { installRecorder(); }
    void update(const std::string& text) {
        // The helper takes a decoded value and not text, so the decoder runs first.
        helper.UpdateHexarindGameData(sdk::helpers::JSONHelper::JsonDecodeString(text));
    }
    HexarindGameDataHelper helper;
};

TEST_F(GameDataHelperTest, BeforeTheFirstUpdateEveryLookupIsAbsent) {
    EXPECT_EQ(helper.Shop, nullptr);
    // Id 0 and the absent name are what a record of defaults would carry, so these lookups would
    // also find a blank record if one were kept before the first update.
    EXPECT_EQ(helper.GetItemById(0), nullptr);
    EXPECT_EQ(helper.GetItemByName(std::nullopt), nullptr);
    EXPECT_EQ(helper.GetGachaById(0), nullptr);
    EXPECT_EQ(helper.GetBundleById(0), nullptr);
    EXPECT_EQ(helper.GetCurrencyByName(std::nullopt), nullptr);
    EXPECT_TRUE(helper.GetAllGachas().empty());
    // An absent value is not an empty catalogue: it leaves Shop null, whereas "{}" gives a Shop
    // without tabs, as the replacement test shows.
    helper.UpdateHexarindGameData(std::nullopt);
    EXPECT_EQ(helper.Shop, nullptr);
}

TEST_F(GameDataHelperTest, LookupsGiveTheFirstMatchInCatalogueOrder) {
    update(kCatalogue);
    ASSERT_EQ(helper.Items.size(), 4u);
    // Two items share id 10 and the earlier one wins; "hint again" cannot be reached by its id.
    EXPECT_EQ(helper.GetItemById(10)->Name, "hint");
    EXPECT_EQ(helper.GetCurrencyById(1)->GetName(), "coins");
    // The second record with id 1 is hidden from the lookup by id but still found by its own name.
    EXPECT_EQ(helper.GetCurrencyByName("second coins")->GetId(), 1);
    // Names are exact, case included; an absent name finds the first absent one.
    EXPECT_EQ(helper.GetItemByName("box")->Id, 12);
    EXPECT_EQ(helper.GetItemByName("BOX"), nullptr);
    EXPECT_EQ(helper.GetCurrencyByName(std::nullopt)->GetId(), 2);
    // The gacha lookups pass over items that are no gacha.
    EXPECT_EQ(helper.GetGachaById(10), nullptr);
    EXPECT_EQ(helper.GetGachaByName("hint"), nullptr);
    EXPECT_EQ(helper.GetGachaById(11)->Name, "Box");
    EXPECT_EQ(helper.GetGachaByName("box")->Id, 12);
    auto gachas = helper.GetAllGachas();
    // The list keeps catalogue order and skips both items with id 10, which leaves 11 and then 12.
    ASSERT_EQ(gachas.size(), 2u);
    EXPECT_EQ(gachas[0]->Id, 11);
    EXPECT_EQ(gachas[1]->Id, 12);
    EXPECT_EQ(helper.GetBundleByName("bare")->GetId(), 101);
    EXPECT_EQ(helper.GetBundleById(999), nullptr);
}

TEST_F(GameDataHelperTest, ViewObjectsCarryTheirRecordsValues) {
    update(kCatalogue);
    auto coins = helper.GetCurrencyById(1);
    EXPECT_EQ(coins->GetType(), 4);
    EXPECT_EQ(coins->GetLimit(), 9);
    EXPECT_TRUE(coins->HasImage());
    EXPECT_FALSE(helper.GetCurrencyById(2)->HasImage());

    auto box = helper.GetItemById(11);
    ASSERT_EQ(box->Content.size(), 2u);
    EXPECT_EQ(box->Content[1].GetId(), 2);
    EXPECT_EQ(box->Content[1].GetAmount(), 5);
    // A list that is absent in the record becomes an empty one in the view object, so callers can
    // loop over it without asking whether it exists. The same holds for the prices and items of
    // bundle 101 below.
    EXPECT_TRUE(helper.GetItemById(10)->Content.empty());

    auto starter = helper.GetBundleById(100);
    ASSERT_EQ(starter->GetPrices().size(), 1u);
    EXPECT_EQ(starter->GetPrices()[0].GetCurrencyId(), 1);
    EXPECT_EQ(starter->GetPrices()[0].GetValue(), 250);
    EXPECT_EQ(starter->GetItems()[0].GetType(), "ITEM");
    EXPECT_EQ((*starter->GetProperties())["tag"], "x");
    EXPECT_TRUE(helper.GetBundleById(101)->GetPrices().empty());
    EXPECT_TRUE(helper.GetBundleById(101)->GetItems().empty());

    ASSERT_NE(helper.Shop, nullptr);
    ASSERT_EQ(helper.Shop->GetTabs().size(), 1u);
    // tab and entry are plain references and do not keep their objects alive, so no update may
    // come between here and their last use.
    const auto& tab = *helper.Shop->GetTabs()[0];
    EXPECT_EQ(tab.GetName(), "offers");
    EXPECT_EQ(tab.GetImageEntries()[0].GetImageUrl(), "b.png");
    const auto& entry = *tab.GetEntries()[0];
    EXPECT_EQ(entry.GetType(), "BUNDLE");
    EXPECT_EQ(entry.GetLabel(), "Best");
    EXPECT_EQ(entry.GetImageEntries()[0].GetName(), "icon");
}

TEST_F(GameDataHelperTest, AnUpdateReplacesTheCatalogueWhole) {
    update(kCatalogue);
    // Taken before the update, so that it outlives the catalogue it came from.
    auto held = helper.GetItemById(11);
    // Throws away the trace of the first update; otherwise the comparison at the end would find
    // its line as well.
    takeTrace();
    update("{}");
    EXPECT_TRUE(helper.Items.empty());
    EXPECT_TRUE(helper.Currencies.empty());
    EXPECT_TRUE(helper.Bundles.empty());
    // After an update with an empty object the shop is present without tabs. It is not null, as it
    // was before the first update.
    ASSERT_NE(helper.Shop, nullptr);
    EXPECT_TRUE(helper.Shop->GetTabs().empty());
    EXPECT_EQ(helper.GetItemById(11), nullptr);
    // Whoever still holds an old view object keeps its values.
    EXPECT_EQ(held->Name, "Box");
    EXPECT_EQ(traceOf({"trace "}),
              std::vector<std::string>{"trace [HexarindClientSDK] Hexarind Game Data Updated"});
}

TEST_F(GameDataHelperTest, PicturesComeFromTheCacheOrAreRequested) {
    update(kCatalogue);
    // A canned answer plays the part of a cached picture: the path comes back as it is.
    recorder_->answers["ffiGetImagePath"] = "/cache/c.png";
    EXPECT_EQ(helper.GetCurrencyById(1)->GetImagePath(), "/cache/c.png");
    // Taking the answer away turns the next lookups into misses, and clearing the calls makes the
    // expected list start from here.
    recorder_->answers.erase("ffiGetImagePath");
    recorder_->calls.clear();
    auto hint = helper.GetItemById(10);
    EXPECT_EQ(hint->GetImagePath(), std::nullopt);
    // Asked twice on purpose: nothing remembers that a request is already under way, so each miss
    // sends a new one and the pair appears twice in the list below.
    EXPECT_EQ(hint->GetImagePath(), std::nullopt);
    EXPECT_EQ(helper.GetBundleById(100)->GetImagePath(), std::nullopt);
    // Each miss is a query followed by a request that carries the id and the kind of object.
    // Neither item 10 nor bundle 100 has an imageUrl in the catalogue, which fits the null in
    // front.
    std::vector<std::string> expected = {
        "ffiGetImagePath [null]", "ffiRequestImage [null,10,\"item\"]",
        "ffiGetImagePath [null]", "ffiRequestImage [null,10,\"item\"]",
        "ffiGetImagePath [null]", "ffiRequestImage [null,100,\"bundle\"]"};
    EXPECT_EQ(recorder_->callLines(), expected);
}

}  // namespace
}  // namespace sdk_tests
