// The user-data events read their records from a status.
#include "sdk/nativeextensions/sdk/events/userdata/userdata_events.h"
#include "sdk_fixture.h"

namespace sdk_tests {
namespace {

using namespace sdk::events::userdata;

// Drives the bridge with hand-written statuses, so each test decides the exact JSON that an event
// is read from.
class UserDataEventsTest : public SdkFixture {
  protected:
    UserDataEventsTest() {
        installRecorder();
        bridge();
    }

    // Sends one status and returns a copy of the event it became, or null if nothing arrived or
    // the event was of another type than E. Callers therefore test the pointer before reading
    // through it where the type is first in question.
    template <class E>
    std::shared_ptr<E> deliver(const std::string& code, std::optional<std::string> level) {
        std::shared_ptr<E> got;
        bridge().listen(code, this, [&got](rt::Event& event) {
            // The event is only borrowed during the call, so it is copied to outlive the dispatch.
            if (auto* typed = dynamic_cast<E*>(&event)) got = std::make_shared<E>(*typed);
        });
        raise(code, std::move(level));
        // A raised status waits for a slot; without this nothing would have been heard yet.
        slots(1);
        // The listener holds a reference to the local variable, so it must be gone before this
        // function returns. Otherwise the next status of that code would write through a dead
        // reference.
        bridge().unlistenAll(this);
        return got;
    }
};

TEST_F(UserDataEventsTest, UpdatedDataIsReadOnlyWhenSent) {
    auto plain = deliver<PlayerDataUpdatedEvent>("PLAYER_DATA_UPDATED", R"({"reason":"Gift"})");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->reason, "Gift");
    EXPECT_FALSE(plain->updatedData.has_value());
    EXPECT_EQ(plain->toString(),
              "[nativeextensions.sdk.events.userdata.PlayerDataUpdatedEvent "
              "type=\"PLAYER_DATA_UPDATED\" reason=\"Gift\" updatedData=null]");

    // An explicit null counts the same as a missing key.
    auto nulled = deliver<PlayerDataUpdatedEvent>("PLAYER_DATA_UPDATED", R"({"updatedData":null})");
    EXPECT_FALSE(nulled->updatedData.has_value());

    auto full = deliver<PlayerDataUpdatedEvent>(
        "PLAYER_DATA_UPDATED",
        R"({"reason":"Item Bought","updatedData":{"reason":"Item Bought","bundleId":"3",
            "currencies":[{"id":1,"currentBalance":150,"delta":-50}],
            "perkItems":[{"name":"half"}]}})");
    ASSERT_TRUE(full->updatedData.has_value());
    // The id was sent as the text "3" and is read as a number.
    EXPECT_EQ(full->updatedData->bundleId, 3);
    EXPECT_EQ(full->updatedData->currencies->at(0).delta, -50);
    // A list missing inside an item reads as empty, whereas the missing items list of the record
    // itself stays absent, as the next check shows.
    EXPECT_TRUE(full->updatedData->perkItems->at(0).additions->empty());
    EXPECT_EQ(full->updatedData->items, std::nullopt);
}

TEST_F(UserDataEventsTest, UniqueItemAndConflictSidesAreAlwaysRecords) {
    auto none = deliver<PlayerDataNewUniqueItemEvent>("PLAYER_DATA_NEW_UNIQUE_ITEM", "{}");
    ASSERT_TRUE(none);
    // Without any data the item is still a record, with id 0 and no unique id, so a listener can
    // read it without checking for its presence.
    EXPECT_EQ(none->uniqueItem.id, 0);
    EXPECT_EQ(none->uniqueItem.uniqueId, std::nullopt);

    auto item = deliver<PlayerDataNewUniqueItemEvent>(
        "PLAYER_DATA_NEW_UNIQUE_ITEM",
        R"({"uniqueItem":{"id":4,"uniqueId":"s-1","status":"NEW","uniqueProperties":[1]}})");
    EXPECT_EQ(item->uniqueItem.id, 4);
    EXPECT_EQ(item->uniqueItem.uniqueId, "s-1");
    EXPECT_EQ(item->uniqueItem.uniqueProperties, json::parse("[1]"));

    auto conflict = deliver<UserDataMergeConflictEvent>(
        "USER_DATA_MERGE_CONFLICT",
        R"({"localData":{"playerData":{"inventory":{"items":[]}},
                         "gameState":{"gameStates":[{"access":"private","data":"d"}]},
                         "metaData":{"clientTime":"12","deviceModel":"Pixel"}}})");
    ASSERT_TRUE(conflict);
    const auto& local = conflict->localData;
    // Guards the reads through these optionals below. Each part of a side can be absent by itself,
    // as the wallet is here.
    ASSERT_TRUE(local.playerData && local.gameState && local.metaData);
    EXPECT_FALSE(local.playerData->wallet.has_value());
    EXPECT_TRUE(local.playerData->inventory->items->empty());
    EXPECT_EQ(local.gameState->gameStates.at(0).data, "d");
    // The time also arrives as text, "12", and is read as a number.
    EXPECT_DOUBLE_EQ(local.metaData->clientTime, 12);
    EXPECT_FALSE(conflict->remoteData.playerData || conflict->remoteData.gameState ||
                 conflict->remoteData.metaData);
    // The side that was not sent is still printed as an object with three null parts. The closing
    // bracket in the pattern pins it as the last property.
    EXPECT_NE(conflict->toString().find(" remoteData={\"gameState\":null,\"metaData\":null,"
                                        "\"playerData\":null}]"),
              std::string::npos)
        << conflict->toString();
}

// Sends fields that other errors might carry, to show that this event ignores them: its text holds
// the type alone.
TEST_F(UserDataEventsTest, TheLockErrorCarriesNothingWhateverItIsSent) {
    auto locked = deliver<UserDataLockErrorEvent>("USER_DATA_LOCK_ERROR",
                                                  R"({"id":3,"name":"Locked","message":"m"})");
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->toString(),
              "[nativeextensions.sdk.events.userdata.UserDataLockErrorEvent "
              "type=\"USER_DATA_LOCK_ERROR\"]");
}

}  // namespace
}  // namespace sdk_tests
