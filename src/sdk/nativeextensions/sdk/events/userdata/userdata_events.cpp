/*
 * Builds the user-data events and renders them as text. An event with a payload hands its type
 * constant to the base class first, then copies named values out of the JSON parameters through
 * JsonFields; its toString passes the same members, under the same names, to describeEvent. A
 * payload field therefore has to be kept in step in three places: the declaration, the constructor
 * and toString. Events without a payload give SDKEventNoParams their type and add only a qualified
 * name.
 */
#include "sdk/nativeextensions/sdk/events/userdata/userdata_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::userdata {

using constants::SDKEvents;

UserDataAvailableEvent::UserDataAvailableEvent()
    : SDKEventNoParams(SDKEvents::USER_DATA_AVAILABLE) {}

// The view points at a string literal, which has static storage, so it stays valid even after the
// event is destroyed.
std::string_view UserDataAvailableEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.userdata.UserDataAvailableEvent";
}

PlayerDataUpdatedEvent::PlayerDataUpdatedEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::PLAYER_DATA_UPDATED, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("reason", reason);
    // updatedData is an optional member, so it goes through readPart; the plain record members of
    // the other events go through readRecord.
    fields.readPart("updatedData", updatedData);
}

std::string PlayerDataUpdatedEvent::toString() const {
    // toJson is a free function here because updatedData may be empty, and then there is no object
    // on which to call a member toJson.
    return describeEvent(
        "nativeextensions.sdk.events.userdata.PlayerDataUpdatedEvent", type(),
        {{"reason", showValue(reason)}, {"updatedData", showRecord(data::toJson(updatedData))}});
}

PlayerDataEmptyGachaEvent::PlayerDataEmptyGachaEvent()
    : SDKEventNoParams(SDKEvents::PLAYER_DATA_EMPTY_GACHA) {}

std::string_view PlayerDataEmptyGachaEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.userdata.PlayerDataEmptyGachaEvent";
}

PlayerDataNewUniqueItemEvent::PlayerDataNewUniqueItemEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::PLAYER_DATA_NEW_UNIQUE_ITEM, false, false) {
    // One field is read, so a temporary JsonFields is enough; it lives until the end of this
    // statement.
    data::JsonFields(eventParams).readRecord("uniqueItem", uniqueItem);
}

std::string PlayerDataNewUniqueItemEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.userdata.PlayerDataNewUniqueItemEvent",
                         type(), {{"uniqueItem", showRecord(uniqueItem.toJson())}});
}

// No field is read here: the parameters go on whole to SDKEventError, and this class adds only its
// name.
UserDataErrorEvent::UserDataErrorEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::USER_DATA_ERROR, eventParams) {}

std::string_view UserDataErrorEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.userdata.UserDataErrorEvent";
}

GameStateUpdatedEvent::GameStateUpdatedEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::GAME_STATE_UPDATED, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("access", access);
}

std::string GameStateUpdatedEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.userdata.GameStateUpdatedEvent", type(),
                         {{"access", showValue(access)}});
}

OtherUsersGameStateDataLoadedEvent::OtherUsersGameStateDataLoadedEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::OTHER_USERS_GAME_STATE_DATA_LOADED, false, false) {
    // The member called data does not get in the way: a name before :: is looked up only among
    // namespaces and types, so data::JsonFields still finds the namespace.
    data::JsonFields fields(eventParams);
    fields.read("provider", provider);
    fields.read("data", data);
}

std::string OtherUsersGameStateDataLoadedEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.userdata.OtherUsersGameStateDataLoadedEvent",
                         type(), {{"provider", showValue(provider)}, {"data", showValue(data)}});
}

UserDataMergeConflictEvent::UserDataMergeConflictEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::USER_DATA_MERGE_CONFLICT, false, false) {
    data::JsonFields fields(eventParams);
    // Both sides have the same record type, so only the keys tell them apart; exchanging them
    // would still compile but would swap local and remote.
    fields.readRecord("localData", localData);
    fields.readRecord("remoteData", remoteData);
}

std::string UserDataMergeConflictEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.userdata.UserDataMergeConflictEvent", type(),
                         {{"localData", showRecord(localData.toJson())},
                          {"remoteData", showRecord(remoteData.toJson())}});
}

UserDataMergeSuccessfulEvent::UserDataMergeSuccessfulEvent()
    : SDKEventNoParams(SDKEvents::USER_DATA_MERGE_SUCCESSFUL) {}

std::string_view UserDataMergeSuccessfulEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.userdata.UserDataMergeSuccessfulEvent";
}

UserDataMergeFailedEvent::UserDataMergeFailedEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::USER_DATA_MERGE_FAILED, false, false) {
    data::JsonFields fields(eventParams);
    // mergeData is kept as a raw JsonValue, not turned into a record as the two sides of a merge
    // conflict are, so toString prints it with showValue.
    fields.read("mergeData", mergeData);
    fields.read("mergeType", mergeType);
}

std::string UserDataMergeFailedEvent::toString() const {
    return describeEvent(
        "nativeextensions.sdk.events.userdata.UserDataMergeFailedEvent", type(),
        {{"mergeData", showValue(mergeData)}, {"mergeType", showValue(mergeType)}});
}

UserDataLockErrorEvent::UserDataLockErrorEvent()
    : SDKEventNoParams(SDKEvents::USER_DATA_LOCK_ERROR) {}

std::string_view UserDataLockErrorEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.userdata.UserDataLockErrorEvent";
}

// Differs from the lock error only in its type constant and name, as neither event carries details
// of the failure.
UserDataSyncErrorEvent::UserDataSyncErrorEvent()
    : SDKEventNoParams(SDKEvents::USER_DATA_SYNC_ERROR) {}

std::string_view UserDataSyncErrorEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.userdata.UserDataSyncErrorEvent";
}

UserDataHandleMergeEvent::UserDataHandleMergeEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::USER_DATA_HANDLE_MERGE, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("mergeType", mergeType);
}

std::string UserDataHandleMergeEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.userdata.UserDataHandleMergeEvent", type(),
                         {{"mergeType", showValue(mergeType)}});
}

}  // namespace sdk::events::userdata
