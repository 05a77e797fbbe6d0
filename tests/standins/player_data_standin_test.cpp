// The stand-in's player data, game states, login and daily bonus, through its native context.
#include <sstream>

#include "runtime/context.h"
#include "standins/sdk/sdk_standin.h"
#include "support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using standins::sdk::SdkStandInOptions;

class PlayerDataStandInTest : public ::testing::Test {
  protected:
    PlayerDataStandInTest() {
        char pattern[] = "/tmp/pxm2-sdk-player-XXXXXX";
        dataDir = mkdtemp(pattern);
    }
    ~PlayerDataStandInTest() override {
        // The extension goes before its context, and both go before the directory is removed.
        ext_.reset();
        context_.reset();
        fs::remove_all(dataDir);
    }

    // A fresh runtime on the data directory on the given device date.
    rt::ExtensionContext& start(rt::Date date = {2027, 3, 10}) {
        // The old runtime is torn down before the new one is built, so references from an earlier
        // start() are dead from here on.
        ext_.reset();
        context_.reset();
        rt::ContextOptions c = testing_support::defaultOptions();
        c.dataDir = dataDir;
        // The daily bonus test moves through the calendar by restarting with another date here.
        c.system.date = date;
        // Emptied only after the old context, which held a pointer to it, is gone.
        trace_.str("");
        c.traceOut = &trace_;
        context_ = std::make_unique<rt::Context>(c);
        SdkStandInOptions options;
        options.dataFiles = fs::path(PXM2_SOURCE_DIR) / "assets" / "native" / "sdk";
        options.seed = 5;
        standins::sdk::installSdkStandIn(context_->native(), options);
        ext_ = rt::ExtensionContext::create("org.example.extensions.sdk.Hexarind", "");
        ext_->listen(rt::StatusEvent::STATUS, this, [this](rt::Event& event) {
            auto& status = dynamic_cast<rt::StatusEvent&>(event);
            // The level is parsed as JSON, so tests can look into the payload by key. A status
            // without a level is stored with a null payload.
            statuses.push_back({status.code, status.level ? json::parse(*status.level) : json()});
        });
        return *ext_;
    }

    // The statuses raised so far, after the slot that delivers them.
    std::vector<std::pair<std::string, json>> delivered() {
        context_->runSlot();
        // Copied and then cleared, so a status is returned once and cannot be mistaken for the
        // result of a later call.
        auto out = statuses;
        statuses.clear();
        return out;
    }
    // Goes through delivered(), so it uses the statuses up and drops their payloads. A test that
    // needs a payload must call delivered() instead.
    std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (const auto& [code, payload] : delivered())
            out.push_back(code);
        return out;
    }

    fs::path dataDir;
    std::ostringstream trace_;
    std::unique_ptr<rt::Context> context_;
    std::shared_ptr<rt::ExtensionContext> ext_;
    std::vector<std::pair<std::string, json>> statuses;
};

TEST_F(PlayerDataStandInTest, TheWalletStartsFromTheShippedDataAndKeepsEachChange) {
    auto& ext = start();
    EXPECT_EQ(json::parse(ext.call("ffiGetWallet").get<std::string>()),
              json::parse(R"({"currencies":[],"logic":"CLIENT","offset":0})"));
    ext.call("ffiAddCurrencyToWallet", {1, 50, "Gift", "shop", nullptr, nullptr});
    // Statuses are not delivered during the call: nothing arrives until delivered() runs a slot.
    EXPECT_TRUE(statuses.empty()) << "raised inside the call";
    auto raised = delivered();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, "PLAYER_DATA_UPDATED");
    const json& payload = raised[0].second;
    EXPECT_EQ(payload["reason"], "Gift");
    // The wallet travels as JSON text inside the payload and needs its own parse, while
    // updatedData below is a plain object.
    json wallet = json::parse(payload["wallet"].get<std::string>());
    EXPECT_EQ(wallet["currencies"][0]["currentBalance"], 50);
    EXPECT_EQ(payload["updatedData"]["currencies"][0]["delta"], 50);
    EXPECT_TRUE(payload["inventory"].is_string());

    // A later start finds the balance again; taking more than there is is refused.
    auto& again = start();
    // The balance is 50, so taking 80 must fail and change nothing. Taking 20 afterwards leaves
    // 30, which shows that the refused call took no part of the balance.
    again.call("ffiSubtractCurrencyFromWallet", {1, 80, "Trade", "shop", nullptr, nullptr});
    auto refused = delivered();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].first, "USER_DATA_ERROR");
    EXPECT_EQ(refused[0].second["name"], "InsufficientBalance");
    again.call("ffiSubtractCurrencyFromWallet", {1, 20, "Trade", "shop", nullptr, nullptr});
    // Clears the status of the successful call; only the wallet matters from here.
    delivered();
    json kept = json::parse(again.call("ffiGetWallet").get<std::string>());
    EXPECT_EQ(kept["currencies"][0]["currentBalance"], 30);
}

TEST_F(PlayerDataStandInTest, LimitsCapBalancesAndCountTheOverflow) {
    auto& ext = start();
    ext.call("ffiSetItemLimit", {7, 3});
    ext.call("ffiAddItemToInventory", {7, 5, "Gift", "mail", nullptr, nullptr});
    auto raised = delivered();
    // One status comes from setting the limit and one from adding the item, so the item's change
    // is at index 1.
    ASSERT_EQ(raised.size(), 2u);
    json item = raised[1].second["updatedData"]["items"][0];
    // Adding 5 under a limit of 3 keeps 3 and reports the other 2 as overflow.
    EXPECT_EQ(item["amount"], 3);
    EXPECT_EQ(item["overflow"], 2);
}

TEST_F(PlayerDataStandInTest, UniqueItemsAreAddedUpdatedAndRemovedByTheirUniqueId) {
    auto& ext = start();
    json made = json::parse(ext.call("ffiCreateUniqueItem", {4, "s-1"}).get<std::string>());
    EXPECT_EQ(made["id"], 4);
    EXPECT_EQ(made["uniqueId"], "s-1");
    // Creating an item only returns its description. It raises no status, and the item enters the
    // inventory with the add call below.
    EXPECT_TRUE(delivered().empty());
    std::string text = made.dump();
    ext.call("ffiAddUniqueItemToInventory", {text, "Gift", "mail", nullptr, nullptr});
    EXPECT_EQ(codes(),
              (std::vector<std::string>{"PLAYER_DATA_UPDATED", "PLAYER_DATA_NEW_UNIQUE_ITEM"}));
    // The same unique id a second time is refused, not stacked or replaced.
    ext.call("ffiAddUniqueItemToInventory", {text, "Gift", "mail", nullptr, nullptr});
    EXPECT_EQ(codes(), std::vector<std::string>{"USER_DATA_ERROR"});
    // Only made changes; text still holds the item as it was first created, which matters for the
    // removal below.
    made["status"] = "UPGRADED";
    ext.call("ffiUpdateUniqueItemFromInventory",
             {made.dump(), "Item Upgrade", "forge", nullptr, nullptr});
    EXPECT_EQ(codes(), std::vector<std::string>{"PLAYER_DATA_UPDATED"});
    json inventory = json::parse(ext.call("ffiGetInventory").get<std::string>());
    EXPECT_EQ(inventory["uniqueItems"][0]["status"], "UPGRADED");
    // A null item is answered with an error status, and the inventory keeps its item, as the next
    // removal shows.
    ext.call("ffiRemoveUniqueItemFromInventory", {nullptr, "Trade", "m", nullptr, nullptr});
    EXPECT_EQ(codes(), std::vector<std::string>{"USER_DATA_ERROR"});
    // This text has the old status while the stored item is UPGRADED, yet it is removed: the item
    // need not match in full.
    ext.call("ffiRemoveUniqueItemFromInventory", {text, "Trade", "m", nullptr, nullptr});
    EXPECT_EQ(codes(), std::vector<std::string>{"PLAYER_DATA_UPDATED"});
    inventory = json::parse(ext.call("ffiGetInventory").get<std::string>());
    EXPECT_TRUE(inventory["uniqueItems"].empty());
}

TEST_F(PlayerDataStandInTest, OfflineAnswersOfLoginCloudDataAndGameStates) {
    auto& ext = start();
    // Each row holds a function, its arguments and the exact codes it must raise. The rows run in
    // order on one runtime, so an earlier row can affect a later one, and the checks after the
    // loop rely on the state set here.
    const std::tuple<const char*, std::vector<json>, std::vector<std::string>> cases[] = {
        {"ffiUserLogin", {"id", "google", "token", "null"}, {"LOGIN_FAILED"}},
        {"ffiUserPlayAsGuest", {}, {"LOGIN_SUCCESSFUL"}},
        {"ffiUserLogout", {false}, {"LOGOUT_SUCCESSFUL"}},
        {"ffiRequestUserData", {}, {"USER_DATA_AVAILABLE"}},
        {"ffiMergeUserData", {"{}", "LOCAL"}, {"USER_DATA_MERGE_SUCCESSFUL"}},
        {"ffiUpdatePlayerData", {}, {"PLAYER_DATA_UPDATED"}},
        {"ffiBuyBundle", {3, "r", "l", nullptr, nullptr, nullptr}, {"USER_DATA_ERROR"}},
        {"ffiOpenGacha", {11, "r", "l", nullptr, nullptr}, {"USER_DATA_ERROR"}},
        {"ffiSetPublicGameState", {"{\"lvl\":3}"}, {"GAME_STATE_UPDATED"}},
        {"ffiGetOtherUsersGameState", {"fb", "[]"}, {"OTHER_USERS_GAME_STATE_DATA_LOADED"}},
        {"ffiShowMergeConflictDialog", {"t", "m", "l", "r", nullptr}, {}},
    };
    for (const auto& [function, args, expected] : cases) {
        ext.call(function, args);
        // codes() empties the list after each row, so a late or extra status would show up. The
        // empty list in the last row means that the call raises nothing.
        EXPECT_EQ(codes(), expected) << function;
    }
    // The answer is the text "false", not a JSON boolean. The guest login above was followed by a
    // logout.
    EXPECT_EQ(ext.call("ffiIsLoggedIn"), "false");
    EXPECT_EQ(ext.call("ffiGetPublicGameState"), "{\"lvl\":3}");
    // Setting the public state leaves the private one unset, which reads as null.
    EXPECT_EQ(ext.call("ffiGetPrivateGameState"), json());
    // Restarts on the same directory to show that the public state was saved; ext must not be used
    // after this.
    EXPECT_EQ(start().call("ffiGetPublicGameState"), "{\"lvl\":3}");
}

TEST_F(PlayerDataStandInTest, TheDailyBonusFollowsTheDeviceDate) {
    // Days are numbered from 1 but stored from index 0, so day 2 is read from days[1].
    auto statusOf = [](const json& config, int day) {
        return config["days"][day - 1]["status"].get<std::string>();
    };
    auto& first = start({2027, 3, 10});
    first.call("ffiRequestDailyBonus");
    EXPECT_EQ(codes(), std::vector<std::string>{"DAILY_BONUS_AVAILABLE"});
    json config = json::parse(first.call("ffiGetDailyBonusConfig").get<std::string>());
    EXPECT_EQ(config["days"].size(), 7u);
    EXPECT_EQ(statusOf(config, 1), "AVAILABLE");
    EXPECT_EQ(statusOf(config, 2), "LOCKED");
    first.call("ffiCollectDailyBonus");
    auto reward = delivered();
    ASSERT_EQ(reward.size(), 1u);
    EXPECT_EQ(reward[0].first, "DAILY_BONUS_REWARD");
    EXPECT_EQ(reward[0].second["data"]["day"], 1);
    // Day 1 is already collected on this date, so collecting again is an error and a request finds
    // nothing available.
    first.call("ffiCollectDailyBonus");
    first.call("ffiRequestDailyBonus");
    EXPECT_EQ(codes(),
              (std::vector<std::string>{"DAILY_BONUS_ERROR", "DAILY_BONUS_NOT_AVAILABLE"}));

    // The next day goes on with day 2; a day missed starts the calendar again.
    auto& next = start({2027, 3, 11});
    config = json::parse(next.call("ffiGetDailyBonusConfig").get<std::string>());
    // The collection made before the restart is read back from the data directory.
    EXPECT_EQ(statusOf(config, 1), "COLLECTED");
    EXPECT_EQ(statusOf(config, 2), "AVAILABLE");
    next.call("ffiCollectDailyBonus");
    // Uses at(), which throws if no status came, where plain indexing would be undefined.
    EXPECT_EQ(delivered().at(0).second["data"]["day"], 2);
    // The last collection was on the 11th and the 12th is skipped, so day 1 is open again instead
    // of day 3.
    auto& later = start({2027, 3, 13});
    config = json::parse(later.call("ffiGetDailyBonusConfig").get<std::string>());
    EXPECT_EQ(statusOf(config, 1), "AVAILABLE");

    later.call("ffiShowDailyBonus");
    // Both statuses arrive in one delivery, without any further call to close the display.
    EXPECT_EQ(codes(), (std::vector<std::string>{"DAILY_BONUS_OPEN", "DAILY_BONUS_CLOSED"}));
}

}  // namespace
