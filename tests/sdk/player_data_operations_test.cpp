// The player-data, login, cloud-data, game-state and daily-bonus operations: what each sends to
// the native half, what it logs and how it reads the answer.
#include <functional>
#include <stdexcept>

#include "sdk/nativeextensions/sdk/data/playerdata/perk_item_data.h"
#include "sdk_fixture.h"

namespace sdk_tests {
namespace {

using sdk::Hexarind;
using sdk::helpers::playerdata::UniquePlayerItem;

// Checks the operations around player data by recording what they send, planting what the native
// half answers and comparing the log. Tables cover the plain sends and text queries, while
// separate tests follow unique items, the daily bonus and the helper objects that lead back to the
// same SDK operations. Tests that use GameData or PlayerData call Init first and then empty the
// recorder, so that only the operation under test is compared. A last fixture runs off the phones,
// where nothing may be logged or sent.
struct SendCase {
    const char* log;
    std::function<void(Hexarind&)> call;
    const char* native;  // "function args-json"
};

// Same setup as for the general operations, but with no platform column: each call here is
// expected on both Android and iOS.
class PlayerDataOperationsTest : public SdkFixture,
                                 public ::testing::WithParamInterface<rt::Persona> {
  protected:
    // Installs the recorder ahead of the first bridge() call and then throws away the setup's
    // trace, so the first logs() in a test sees only that test's lines.
    PlayerDataOperationsTest() : SdkFixture(GetParam()) {
        native = installRecorder();
        bridge();
        takeTrace();
    }
    std::vector<std::string> logs() {
        std::vector<std::string> out;
        for (const auto& line : traceOf({"trace [HexarindClientSDK] "}))
            out.push_back(line.substr(26));
        return out;
    }
    // A unique item as a caller holds it, of the given item id.
    static UniquePlayerItem uniqueItem(std::int32_t id) {
        // The name "n", the type 1 and the limit 9 differ from the catalogue item "sword" used
        // below, so a record built from the wrong source shows up. Amount 2 and delta 3 are the
        // item's own values and must survive.
        return UniquePlayerItem(id, "n", 1, 2, 3, "img", "rep", "dn", "dd", false, std::nullopt,
                                json{{"p", 1}}, 9, true, "u-1", "OWNED", json{{"level", 4}});
    }
    // The first argument of the last native call, read as JSON.
    json firstArgument() {
        const auto& args = native->calls.back().second;
        return args.at(0).is_string() ? json::parse(args.at(0).get<std::string>()) : args.at(0);
    }
    std::shared_ptr<NativeRecorder> native;
};

TEST_P(PlayerDataOperationsTest, EachOperationLogsAndSendsItsArgumentsInOrder) {
    using H = Hexarind;
    using sdk::data::playerdata::PerkItemData;
    // Only the name is set, so the expected text also shows how the untouched lists of a perk go
    // out: as empty arrays, not as null.
    PerkItemData perk;
    perk.name = "half";
    // Three kinds of "nothing" differ here. An absent optional is null, an empty perk list is the
    // text "[]", and UserLogin without its last argument sends the text "null".
    // SubtractItemFromInventory with -2 shows that amounts pass unchecked, and SetPublicGameState
    // and GetOtherUsersGameState put their arguments into the log line.
    const SendCase cases[] = {
        {"AddCurrencyToWallet", [](H& h) { h.AddCurrencyToWallet(1, 50, "Gift", "shop"); },
         R"(ffiAddCurrencyToWallet [1,50,"Gift","shop",null,null])"},
        {"SubtractCurrencyFromWallet",
         [](H& h) { h.SubtractCurrencyFromWallet(1, 5, "Trade", "shop", "d", "t-1"); },
         R"(ffiSubtractCurrencyFromWallet [1,5,"Trade","shop","d","t-1"])"},
        {"AddItemToInventory", [](H& h) { h.AddItemToInventory(7, 2, "Gift", std::nullopt); },
         R"(ffiAddItemToInventory [7,2,"Gift",null,null,null])"},
        {"SubtractItemFromInventory",
         [](H& h) { h.SubtractItemFromInventory(7, -2, "Cancel", "bag", "x"); },
         R"(ffiSubtractItemFromInventory [7,-2,"Cancel","bag","x",null])"},
        {"BuyBundle", [](H& h) { h.BuyBundle(3, "Item Bought", "shop"); },
         R"(ffiBuyBundle [3,"Item Bought","shop",null,null,null])"},
        {"BuyBundle",
         [](H& h) { h.BuyBundle(3, "r", "l", std::nullopt, "t", std::vector<PerkItemData>{}); },
         R"(ffiBuyBundle [3,"r","l",null,"t","[]"])"},
        {"BuyBundle",
         [perk](H& h) { h.BuyBundle(3, "r", "l", "d", "t", std::vector<PerkItemData>{perk}); },
         R"(ffiBuyBundle [3,"r","l","d","t","[{\"additions\":[],\"gachaWeights\":[],\"name\":\"half\",\"priceReductions\":[]}]"])"},
        {"OpenGacha", [](H& h) { h.OpenGacha(11, "Open Gacha", "bag"); },
         R"(ffiOpenGacha [11,"Open Gacha","bag",null,null])"},
        {"SetCurrencyLimit", [](H& h) { h.SetCurrencyLimit(1, 999); },
         "ffiSetCurrencyLimit [1,999]"},
        {"SetItemLimit", [](H& h) { h.SetItemLimit(7, 3); }, "ffiSetItemLimit [7,3]"},
        {"ResetPlayerData", [](H& h) { h.ResetPlayerData(); }, "ffiResetPlayerData []"},
        {"ResetInventory", [](H& h) { h.ResetInventory(); }, "ffiResetInventory []"},
        {"ResetWallet", [](H& h) { h.ResetWallet(); }, "ffiResetWallet []"},
        {"UpdatePlayerData", [](H& h) { h.UpdatePlayerData(); }, "ffiUpdatePlayerData []"},
        {"processUserDataTransactions",
         [](H& h) { h.processUserDataTransactions("[]", "r", "l", std::nullopt, "t"); },
         R"(ffiProcessUserDataTransactions ["[]","r","l",null,"t"])"},
        {"UserLogin", [](H& h) { h.UserLogin("id", "google", "tok"); },
         R"(ffiUserLogin ["id","google","tok","null"])"},
        {"UserLogin",
         [](H& h) {
             // The JSON object is sent as its compact text, so the native half gets a string in
             // fourth place and not an object.
             h.UserLogin("id", "apple", "tok", json{{"nonce", "n"}});
         },
         R"(ffiUserLogin ["id","apple","tok","{\"nonce\":\"n\"}"])"},
        {"UserLogout", [](H& h) { h.UserLogout(true); }, "ffiUserLogout [true]"},
        {"UserPlayAsGuest", [](H& h) { h.UserPlayAsGuest(); }, "ffiUserPlayAsGuest []"},
        {"ShowUnauthorizedDialog", [](H& h) { h.ShowUnauthorizedDialog("t", "m", "in", "guest"); },
         R"(ffiShowUnauthorizedDialog ["t","m","in","guest"])"},
        {"RequestUserData", [](H& h) { h.RequestUserData(); }, "ffiRequestUserData []"},
        {"MergeUserData", [](H& h) { h.MergeUserData("{}", "LOCAL"); },
         R"(ffiMergeUserData ["{}","LOCAL"])"},
        {"ShowMergeConflictDialog", [](H& h) { h.ShowMergeConflictDialog("t", "m", "l", "r"); },
         R"(ffiShowMergeConflictDialog ["t","m","l","r",null])"},
        {"ShowSyncErrorDialog", [](H& h) { h.ShowSyncErrorDialog("t", "m", "s"); },
         R"(ffiShowSyncErrorDialog ["t","m","s"])"},
        {"ShowMergeFailedDialog", [](H& h) { h.ShowMergeFailedDialog("t", "m", "r", "{}", "X"); },
         R"(ffiShowMergeFailedDialog ["t","m","r","{}","X"])"},
        {"ResetData", [](H& h) { h.ResetData(); }, "ffiResetData []"},
        {"SetPrivateGameState", [](H& h) { h.SetPrivateGameState("s"); },
         R"(ffiSetPrivateGameState ["s"])"},
        {"SetPublicGameState {\"lvl\":3}", [](H& h) { h.SetPublicGameState(R"({"lvl":3})"); },
         R"(ffiSetPublicGameState ["{\"lvl\":3}"])"},
        {"SetPublicGameState null", [](H& h) { h.SetPublicGameState(std::nullopt); },
         "ffiSetPublicGameState [null]"},
        {"GetOtherUsersGameState provider: fb userIdsList: [\"a\"]",
         [](H& h) { h.GetOtherUsersGameState("fb", R"(["a"])"); },
         R"(ffiGetOtherUsersGameState ["fb","[\"a\"]"])"},
        {"RequestDailyBonus", [](H& h) { h.RequestDailyBonus(); }, "ffiRequestDailyBonus []"},
        {"ShowDailyBonus", [](H& h) { h.ShowDailyBonus(); }, "ffiShowDailyBonus []"},
        {"CollectDailyBonus", [](H& h) { h.CollectDailyBonus(); }, "ffiCollectDailyBonus []"},
    };
    for (const auto& c : cases) {
        // callLines() covers everything since the last clear, so each case has to start from an
        // empty list to be compared with one line.
        native->calls.clear();
        c.call(bridge());
        EXPECT_EQ(logs(), std::vector<std::string>{c.log}) << c.native;
        EXPECT_EQ(native->callLines(), std::vector<std::string>{c.native}) << c.log;
    }
}

// Covers queries without arguments that hand the native text through unparsed: JSON stays a
// string, "" stays empty and null becomes absent.
TEST_P(PlayerDataOperationsTest, TextAnswersComeBackAsTheyAre) {
    using H = Hexarind;
    const std::tuple<const char*, json, std::function<sdk::Text(H&)>, const char*> cases[] = {
        {"ffiGetHexarindGameData", R"({"items":[]})",
         [](H& h) { return h.GetHexarindGameDataFromSdk(); }, "GetHexarindGameDataFromSdk"},
        {"ffiGetWallet", R"({"currencies":[]})", [](H& h) { return h.GetWalletFromSdk(); },
         "GetWalletFromSdk"},
        {"ffiGetInventory", "", [](H& h) { return h.GetInventoryFromSdk(); },
         "GetInventoryFromSdk"},
        {"ffiGetPrivateGameState", "p", [](H& h) { return h.GetPrivateGameState(); },
         "GetPrivateGameState"},
        {"ffiGetPublicGameState", nullptr, [](H& h) { return h.GetPublicGameState(); },
         "GetPublicGameState"},
    };
    // The log name is listed apart from the native function because they differ: GetWalletFromSdk
    // asks ffiGetWallet.
    for (const auto& [function, answer, call, log] : cases) {
        native->calls.clear();
        native->answers[function] = answer;
        sdk::Text got = call(bridge());
        // An absent result is turned back into JSON null, so the planted answer itself serves as
        // the expected value.
        EXPECT_EQ(got ? json(*got) : json(), answer) << function;
        EXPECT_EQ(logs(), std::vector<std::string>{log});
        EXPECT_EQ(native->callLines(), std::vector<std::string>{std::string(function) + " []"});
    }
}

// The answer is read as text. "true" in lower or upper case and "0" mean logged in; "1", an empty
// text and an absent answer do not. A real JSON true is not text, so it counts as no answer and
// gives false.
TEST_P(PlayerDataOperationsTest, LoggedInIsTrueOrZeroAndLogsTheAnswer) {
    const std::pair<json, bool> cases[] = {
        {"true", true},   {"TRUE", true}, {"0", true},      {"1", false},
        {"false", false}, {"", false},    {nullptr, false}, {true, false},
    };
    for (const auto& [answer, expected] : cases) {
        native->answers["ffiIsLoggedIn"] = answer;
        EXPECT_EQ(bridge().IsLoggedIn(), expected) << answer.dump();
        // The second log line shows the text as received, without changing its case: "TRUE" gives
        // "IsLoggedIn1: TRUE". An answer that is not a string appears as "null", also for the JSON
        // value true.
        std::string shown = answer.is_string() ? answer.get<std::string>() : "null";
        EXPECT_EQ(logs(), (std::vector<std::string>{"IsLoggedIn", "IsLoggedIn1: " + shown}));
    }
}

// The id is checked before the native call, so a refused id leaves no trace in the native half.
TEST_P(PlayerDataOperationsTest, AUniqueIdWithABlankIsRefusedBeforeAnythingIsSent) {
    native->calls.clear();
    try {
        bridge().CreateUniqueItem(4, "sword of doom");
        // Reached only if no exception came; it ends the test there, as the checks below would
        // make no sense.
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        // The message repeats the offending id, and the whole text is compared, so changing its
        // wording breaks this test.
        EXPECT_STREQ(error.what(),
                     "UniqueId cannot contain whitespace, for uniqueId: sword of doom");
    }
    EXPECT_TRUE(native->callLines().empty());
    // A tab is no blank here, and an absent id goes out as absent.
    EXPECT_NE(bridge().CreateUniqueItem(4, "a\tb"), nullptr);
    // No answer is planted in this test, yet an item comes back instead of a null pointer.
    EXPECT_NE(bridge().CreateUniqueItem(4), nullptr);
    // The refused call added nothing, so exactly the two later calls are listed, in their order.
    // The tab appears as \t because the arguments are written as JSON.
    EXPECT_EQ(native->callLines(), (std::vector<std::string>{R"(ffiCreateUniqueItem [4,"a\tb"])",
                                                             "ffiCreateUniqueItem [4,null]"}));
}

// Reads a full answer field by field, then shows what is left when there is nothing to read.
TEST_P(PlayerDataOperationsTest, ACreatedUniqueItemIsReadFromTheAnswer) {
    // The answer is a text holding JSON. Its content entry has no imageUrl, which must come out as
    // absent and not as an empty text.
    native->answers["ffiCreateUniqueItem"] =
        R"({"id":4,"name":"sword","type":2,"amount":1,"delta":1,"imageUrl":"i","isGacha":true,
            "content":[{"id":9,"type":"CURRENCY","amount":5,"weight":1,"position":0}],
            "isUnique":true,"uniqueId":"s-1","status":"NEW","uniqueProperties":{"sharp":true}})";
    auto made = bridge().CreateUniqueItem(4, "s-1");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Id, 4);
    EXPECT_EQ(made->Name, "sword");
    EXPECT_EQ(made->Type, 2);
    EXPECT_EQ(made->Amount, 1);
    EXPECT_TRUE(made->IsGacha);
    ASSERT_EQ(made->Content.size(), 1u);
    EXPECT_EQ(made->Content[0].GetAmount(), 5);
    EXPECT_EQ(made->Content[0].getImageUrl(), std::nullopt);
    EXPECT_EQ(made->UniqueId, "s-1");
    EXPECT_EQ(made->Status, "NEW");
    EXPECT_EQ(made->UniqueProperties, json::parse(R"({"sharp":true})"));

    // No answer and an unreadable one are treated alike: the caller gets an item with default
    // fields, Id 0 and no unique id. The "s-2" that was asked for is not copied into it, so a
    // non-null pointer does not mean that the item was created.
    for (json answer : {json(), json("not json")}) {
        native->answers["ffiCreateUniqueItem"] = answer;
        auto plain = bridge().CreateUniqueItem(4, "s-2");
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->Id, 0);
        EXPECT_EQ(plain->Name, std::nullopt);
        EXPECT_EQ(plain->UniqueId, std::nullopt);
        EXPECT_TRUE(plain->Content.empty());
    }
}

// A held item is sent as a record made from two sources: the catalogue item with the same id gives
// the general fields, and the held item gives uniqueId, amount, delta, status and
// uniqueProperties.
TEST_P(PlayerDataOperationsTest, AUniqueItemGoesOutAsItsCatalogueItemWithItsOwnFields) {
    // Init comes before the catalogue is touched, as in the other tests that use GameData.
    bridge().Init(false, false, false, 1, false);
    // The second entry has neither type nor image, so the record must show both as null while
    // keeping their keys.
    sdk::helpers::gamedata::GachaContentList contents = std::vector{
        sdk::helpers::gamedata::HexarindGachaContent(1, "ITEM", 2, 3, 4, "a"),
        sdk::helpers::gamedata::HexarindGachaContent(5, std::nullopt, 6, 7, 8, std::nullopt)};
    // Id 4 is the link: uniqueItem(4) finds this entry, uniqueItem(99) finds none.
    bridge().GameData->Items.push_back(std::make_shared<sdk::helpers::gamedata::Item>(
        4, "sword", 2, "img", "rep", "Sword", "sharp", true, contents, json{{"p", 1}}, 3, true));
    // From here on calls are only added, never cleared, and the index checks at the end of the
    // test count from this point.
    native->calls.clear();
    takeTrace();

    UniquePlayerItem held = uniqueItem(4);
    // Shows that the record is built at the moment of the call from the item's current state:
    // "UPGRADED" goes out, not the "OWNED" it was made with.
    held.Status = "UPGRADED";  // a caller's change before the update
    bridge().UpdateUniqueItemFromInventory(held, "Item Upgrade", "forge", std::nullopt, "t");
    EXPECT_EQ(logs(), std::vector<std::string>{"UpdateUniqueItemFromInventory"});
    // Name "sword", type 2 and limit 3 come from the catalogue, although the held item says "n", 1
    // and 9. Properties are the same on both sides, so they prove nothing about the source.
    EXPECT_EQ(firstArgument(), json::parse(R"({
        "id":4,"name":"sword","initialValue":0,"type":2,"reportingName":"rep","imageUrl":"img",
        "displayName":"Sword","displayDescription":"sharp","isGacha":true,
        "content":[{"id":1,"type":"ITEM","amount":2,"weight":3,"position":4,"imageUrl":"a"},
                   {"id":5,"type":null,"amount":6,"weight":7,"position":8,"imageUrl":null}],
        "properties":{"p":1},"limit":3,"isUnique":true,
        "uniqueId":"u-1","amount":2,"delta":3,"status":"UPGRADED","uniqueProperties":{"level":4}})"));
    auto args = native->calls.back().second;
    // The first argument is the record compared above, so it is skipped and the remaining four are
    // compared as one array.
    EXPECT_EQ(json(std::vector<json>(args.begin() + 1, args.end())),
              json::parse(R"(["Item Upgrade","forge",null,"t"])"));

    // Without a catalogue item the record holds defaults beside the item's own five fields.
    bridge().AddUniqueItemToInventory(uniqueItem(99), "Gift", "mail", "d", "t");
    EXPECT_EQ(native->calls.back().first, "ffiAddUniqueItemToInventory");
    json record = firstArgument();
    EXPECT_EQ(record["id"], 0);
    EXPECT_EQ(record["name"], nullptr);
    EXPECT_EQ(record["content"], nullptr);
    // A unique item whose id is not in the catalogue goes out with isUnique false and id 0; only
    // its uniqueId still tells which item is meant.
    EXPECT_EQ(record["isUnique"], false);
    EXPECT_EQ(record["uniqueId"], "u-1");
    EXPECT_EQ(record["amount"], 2);
    EXPECT_EQ(record["delta"], 3);
    EXPECT_EQ(record["status"], "OWNED");
    EXPECT_EQ(record["uniqueProperties"], json::parse(R"({"level":4})"));
    // 13 catalogue fields and the 5 of the item itself. The count ensures that missing values are
    // sent as null or defaults and that no key is dropped.
    EXPECT_EQ(record.size(), 18u);

    // Removal sends the absent text instead.
    UniquePlayerItem unknown = uniqueItem(99);
    // Removal treats an item without a catalogue entry like no item at all: null goes out in first
    // place, and the unique id is lost to the native half.
    bridge().RemoveUniqueItemFromInventory(&unknown, "Trade", "market", std::nullopt, std::nullopt);
    bridge().RemoveUniqueItemFromInventory(nullptr, "Trade", "market", std::nullopt, std::nullopt);
    UniquePlayerItem known = uniqueItem(4);
    bridge().RemoveUniqueItemFromInventory(&known, "Trade", "market", std::nullopt, std::nullopt);
    auto lines = native->callLines();
    // One update, one addition and three removals since the clear, so index 2 is the unknown item,
    // 3 the null pointer and 4 the known one.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], R"(ffiRemoveUniqueItemFromInventory [null,"Trade","market",null,null])");
    EXPECT_EQ(lines[3], lines[2]);
    // The last removal found its catalogue entry, so it sends a full record again.
    EXPECT_EQ(firstArgument()["name"], "sword");
}

// Runs each change twice, once through the helper objects and once on the SDK, and demands the
// same trace. This also compares the default arguments of both sides, since several cases leave
// the last ones out.
TEST_P(PlayerDataOperationsTest, EachHelperChangeSendsWhatTheSameSdkOperationSends) {
    using H = Hexarind;
    using Helper = sdk::helpers::playerdata::PlayerDataHelper;
    bridge().Init(false, false, false, 1, false);
    // The catalogue needs id 4, otherwise the removal of the held item would send null and could
    // not be told from the removal of a null pointer.
    bridge().GameData->Items.push_back(std::make_shared<sdk::helpers::gamedata::Item>(
        4, "sword", 2, "img", "rep", "Sword", "sharp", false, std::nullopt, json{{"p", 1}}, 3,
        true));
    // The cases reach through p.Wallet and p.Inventory, so the player data is loaded first, here
    // from two empty objects.
    bridge().PlayerData->UpdatePlayerData(std::string("{}"), std::string("{}"));
    // Both sides get this same answer, so any difference in the returned item comes from the
    // bridge or the helper.
    native->answers["ffiCreateUniqueItem"] = R"({"id":4,"uniqueId":"s-1","status":"NEW"})";
    const UniquePlayerItem held = uniqueItem(4);
    // What the one operation that answers gave back.
    std::string made;
    // Reduces a returned item to a short text: "s-1/4" for the planted answer, "?" in place of a
    // missing unique id, and "absent" for a null pointer. The variable stays empty for operations
    // that return nothing, and the loop below uses that.
    auto keep = [&made](const std::shared_ptr<UniquePlayerItem>& item) {
        made = item ? item->UniqueId.value_or("?") + "/" + std::to_string(item->Id) : "absent";
    };
    struct Case {
        const char* function;  // the native function both must call once
        std::function<void(const Helper&)> helper;
        std::function<void(H&)> sdk;
    };
    // The helper's BuyBundle and OpenGacha take fewer arguments than the SDK's, so the SDK side of
    // the longer cases passes std::nullopt for the last one to get the same call.
    const Case cases[] = {
        {"ffiBuyBundle", [](const Helper& p) { p.BuyBundle(3, "Item Bought", "shop"); },
         [](H& h) { h.BuyBundle(3, "Item Bought", "shop"); }},
        {"ffiBuyBundle", [](const Helper& p) { p.BuyBundle(3, "r", "l", "d", "t"); },
         [](H& h) { h.BuyBundle(3, "r", "l", "d", "t", std::nullopt); }},
        {"ffiOpenGacha", [](const Helper& p) { p.OpenGacha(11, "Open Gacha", "bag"); },
         [](H& h) { h.OpenGacha(11, "Open Gacha", "bag"); }},
        {"ffiOpenGacha", [](const Helper& p) { p.OpenGacha(11, "r", std::nullopt, "d"); },
         [](H& h) { h.OpenGacha(11, "r", std::nullopt, "d", std::nullopt); }},
        {"ffiAddCurrencyToWallet", [](const Helper& p) { p.Wallet->Add(1, 50, "Gift", "shop"); },
         [](H& h) { h.AddCurrencyToWallet(1, 50, "Gift", "shop"); }},
        {"ffiSubtractCurrencyFromWallet",
         [](const Helper& p) { p.Wallet->Subtract(1, 5, "Trade", "shop", "d", "t-1"); },
         [](H& h) { h.SubtractCurrencyFromWallet(1, 5, "Trade", "shop", "d", "t-1"); }},
        {"ffiAddItemToInventory",
         [](const Helper& p) { p.Inventory->Add(7, 2, "Gift", std::nullopt, "d"); },
         [](H& h) { h.AddItemToInventory(7, 2, "Gift", std::nullopt, "d"); }},
        // The helper checks nothing: a negative amount goes out as it is.
        {"ffiSubtractItemFromInventory",
         [](const Helper& p) { p.Inventory->Subtract(7, -2, "Cancel", "bag"); },
         [](H& h) { h.SubtractItemFromInventory(7, -2, "Cancel", "bag"); }},
        {"ffiCreateUniqueItem",
         [&keep](const Helper& p) { keep(p.Inventory->CreateUniqueItem(4)); },
         [&keep](H& h) { keep(h.CreateUniqueItem(4)); }},
        {"ffiCreateUniqueItem",
         [&keep](const Helper& p) { keep(p.Inventory->CreateUniqueItem(4, "s-1")); },
         [&keep](H& h) { keep(h.CreateUniqueItem(4, "s-1")); }},
        {"ffiAddUniqueItemToInventory",
         [&held](const Helper& p) {
             p.Inventory->AddUniqueItemToInventory(held, "Gift", "mail", "d", "t");
         },
         [&held](H& h) { h.AddUniqueItemToInventory(held, "Gift", "mail", "d", "t"); }},
        {"ffiUpdateUniqueItemFromInventory",
         [&held](const Helper& p) {
             p.Inventory->UpdateUniqueItemFromInventory(held, "Item Upgrade", "forge", std::nullopt,
                                                        "t");
         },
         [&held](H& h) {
             h.UpdateUniqueItemFromInventory(held, "Item Upgrade", "forge", std::nullopt, "t");
         }},
        {"ffiRemoveUniqueItemFromInventory",
         [&held](const Helper& p) {
             // The item is passed by address because null is allowed here, as the next case shows;
             // adding and updating take it by reference.
             p.Inventory->RemoveUniqueItemFromInventory(&held, "Trade", "market", "d",
                                                        std::nullopt);
         },
         [&held](H& h) {
             h.RemoveUniqueItemFromInventory(&held, "Trade", "market", "d", std::nullopt);
         }},
        {"ffiRemoveUniqueItemFromInventory",
         [](const Helper& p) {
             p.Inventory->RemoveUniqueItemFromInventory(nullptr, "r", "l", std::nullopt,
                                                        std::nullopt);
         },
         [](H& h) {
             h.RemoveUniqueItemFromInventory(nullptr, "r", "l", std::nullopt, std::nullopt);
         }},
    };
    std::vector<std::string> answers;
    for (const auto& c : cases) {
        // Drops the lines left from the setup or the previous case before the first of the two
        // recordings.
        takeTrace();
        made.clear();
        c.helper(*bridge().PlayerData);
        // Taken before the SDK call, so that the two halves do not run together in one trace.
        std::vector<std::string> helperTrace = takeTrace();
        // Copied, because the SDK call writes its own result into the same variable.
        std::string helperMade = made;
        c.sdk(bridge());
        std::vector<std::string> sdkTrace = takeTrace();
        // The same log lines and native call with the same arguments, nothing of its own.
        EXPECT_EQ(helperTrace, sdkTrace) << c.function;
        EXPECT_EQ(helperMade, made) << c.function;
        // Two empty traces would also be equal, so the native call is counted as well. Counting in
        // one trace is enough once both are known to match.
        int calls = 0;
        // A line counts if it begins with, say, "native ffiBuyBundle [". The bracket after the
        // name keeps a longer function name with the same beginning from being counted.
        for (const std::string& line : sdkTrace)
            calls += line.rfind(std::string("native ") + c.function + " [", 0) == 0;
        EXPECT_EQ(calls, 1) << c.function;
        // Only the two CreateUniqueItem cases fill made, which is why the list below has two
        // entries.
        if (!made.empty()) answers.push_back(made);
    }
    // The call without a unique id also yields "s-1", as the id is read from the answer and not
    // from the argument.
    EXPECT_EQ(answers, (std::vector<std::string>{"s-1/4", "s-1/4"}));
}

// A caller may keep the helper, wallet or inventory after the SDK is reset. Using them then must
// do nothing: no native call, no log line and no exception.
TEST_P(PlayerDataOperationsTest, HelperViewsKeptPastTheirSdkChangeNothing) {
    bridge().Init(false, false, false, 1, false);
    bridge().PlayerData->UpdatePlayerData(std::string("{}"), std::string("{}"));
    // Copies of the handles are taken before the reset, since afterwards the calls must go through
    // these and not through bridge().
    auto helper = bridge().PlayerData;
    auto wallet = helper->Wallet;
    auto inventory = helper->Inventory;
    Hexarind::ResetStatics();
    // Emptied after the reset, so that anything the reset itself records is not blamed on the
    // calls below.
    native->calls.clear();
    takeTrace();
    wallet->Add(1, 50, "Gift", "shop");
    inventory->Subtract(7, 1, "Trade", "shop");
    helper->BuyBundle(3, "Item Bought", "shop");
    // Here the result is a null pointer, unlike a live SDK with an unreadable answer, which gives
    // an item with defaults.
    EXPECT_EQ(inventory->CreateUniqueItem(4, "s-1"), nullptr);
    EXPECT_TRUE(native->calls.empty());
    EXPECT_EQ(takeTrace(), std::vector<std::string>{});
}

// Reads the configuration into objects and shows how lenient the reading is with odd, missing or
// broken parts.
TEST_P(PlayerDataOperationsTest, TheDailyBonusConfigurationBecomesViewObjects) {
    // Three days with growing defects: a complete one with a fractional amount, one with its
    // number given as text and no collectibles, and a null in place of a day.
    native->answers["ffiGetDailyBonusConfig"] = R"({"url":"u","type":"calendar","days":[
        {"day":1,"status":"COLLECTED","collectibles":[{"id":1,"type":"CURRENCY","amount":50},
                                                      {"id":2,"type":"ITEM","amount":1.9}]},
        {"day":"2","status":"AVAILABLE"},
        null]})";
    auto bonus = bridge().GetDailyBonusConfig();
    ASSERT_TRUE(bonus.has_value());
    EXPECT_EQ(logs(), std::vector<std::string>{"GetDailyBonusConfig"});
    EXPECT_EQ(bonus->GetUrl(), "u");
    EXPECT_EQ(bonus->GetType(), "calendar");
    // The null entry is kept as a day with defaults and not skipped, so positions in the list
    // still match the answer.
    ASSERT_EQ(bonus->Days.size(), 3u);
    EXPECT_EQ(bonus->Days[0].GetDay(), 1);
    EXPECT_EQ(bonus->Days[0].GetStatus(), "COLLECTED");
    ASSERT_EQ(bonus->Days[0].Collectibles.size(), 2u);
    EXPECT_EQ(bonus->Days[0].Collectibles[0].GetType(), "CURRENCY");
    EXPECT_EQ(bonus->Days[0].Collectibles[1].GetId(), 2);
    // The fraction is cut off and not rounded: 1.9 becomes 1.
    EXPECT_EQ(bonus->Days[0].Collectibles[1].GetAmount(), 1);
    // The text "2" is read as the number 2.
    EXPECT_EQ(bonus->Days[1].GetDay(), 2);
    EXPECT_TRUE(bonus->Days[1].Collectibles.empty());
    EXPECT_EQ(bonus->Days[2].GetDay(), 0);
    EXPECT_EQ(bonus->Days[2].GetStatus(), std::nullopt);

    // An answer without "days" gives an empty list, and the result can still be used.
    native->answers["ffiGetDailyBonusConfig"] = R"({"type":"t"})";
    EXPECT_TRUE(bridge().GetDailyBonusConfig()->Days.empty());

    // On the phones there is a configuration object even if nothing could be read; its texts are
    // absent and its list is empty.
    for (json answer : {json(), json("{oops")}) {
        native->answers["ffiGetDailyBonusConfig"] = answer;
        // The call just above the loop was logged but not read, so its line has to go before the
        // lines are counted.
        takeTrace();
        auto empty = bridge().GetDailyBonusConfig();
        ASSERT_TRUE(empty.has_value());
        EXPECT_EQ(empty->GetUrl(), std::nullopt);
        EXPECT_EQ(empty->GetType(), std::nullopt);
        EXPECT_TRUE(empty->Days.empty());
        auto lines = logs();
        // A null answer leaves only the operation's own line, while an unreadable text adds a
        // second one about the parse error.
        EXPECT_EQ(lines.size(), answer.is_null() ? 1u : 2u);
        if (!answer.is_null()) {
            // Only the beginning is compared, so the detail after it may vary.
            EXPECT_EQ(lines.back().rfind("Json parse error", 0), 0u);
        }
    }
}

// The same rule for an operation that returns nothing: the caller learns of the native failure
// through the exception.
TEST_P(PlayerDataOperationsTest, AnErrorOfTheContextReachesTheCaller) {
    native->failing.insert("ffiAddCurrencyToWallet");
    EXPECT_THROW(bridge().AddCurrencyToWallet(1, 1, "r", "l"), std::runtime_error);
}

// Runs the tests of this class once for Android and once for iOS, with the platform in the test
// name.
INSTANTIATE_TEST_SUITE_P(Phones, PlayerDataOperationsTest,
                         ::testing::Values(rt::Persona::Android, rt::Persona::Ios),
                         [](const auto& info) { return std::string(rt::personaName(info.param)); });

// Stands apart from the class above because its persona is fixed and the expectations are the
// opposite: silence instead of one log line and one call.
class PlayerDataUnsupportedTest : public SdkFixture {
  protected:
    PlayerDataUnsupportedTest() : SdkFixture(rt::Persona::Other) {}
};

TEST_F(PlayerDataUnsupportedTest, OffThePhonesEveryOperationAnswersItsDefault) {
    // The recorder is installed although nothing may reach it; only so can the empty list at the
    // end prove that no call went out.
    auto native = installRecorder();
    auto& sdk = bridge();
    // The id with a blank raises no error here, so the platform is checked before the id. On a
    // phone the same call would throw.
    EXPECT_EQ(sdk.CreateUniqueItem(1, "has blank"), nullptr);
    // No object at all, whereas a phone with an unreadable answer gives an empty configuration.
    EXPECT_EQ(sdk.GetDailyBonusConfig(), std::nullopt);
    EXPECT_FALSE(sdk.IsLoggedIn());
    EXPECT_EQ(sdk.GetWalletFromSdk(), std::nullopt);
    EXPECT_EQ(sdk.GetPublicGameState(), std::nullopt);
    sdk.AddCurrencyToWallet(1, 1, "r", "l");
    sdk.RemoveUniqueItemFromInventory(nullptr, "r", "l", std::nullopt, std::nullopt);
    sdk.ShowDailyBonus();
    sdk.SetPublicGameState("s");
    sdk.UserLogin("a", "b", "c");
    EXPECT_TRUE(native->calls.empty());
    // The trace is not emptied anywhere in this test, so getting the bridge must not leave a line
    // either, and the operations do not even log their names.
    EXPECT_EQ(takeTrace(), std::vector<std::string>{});
}

}  // namespace
}  // namespace sdk_tests
