/*
 * Declares the user-data event classes in two shapes. Those with a payload take a JsonValue in an
 * explicit constructor, so a JSON value never turns into an event by implicit conversion; the
 * others take nothing and derive from SDKEventNoParams. Payload fields are public and not const:
 * code that writes to one changes what later readers of the same event object see, including its
 * toString.
 */
#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/data/playerdata/player_data.h"
#include "sdk/nativeextensions/sdk/data/userdata/merge_conflict_data.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_error.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::userdata {

class UserDataAvailableEvent : public SDKEventNoParams {
  public:
    UserDataAvailableEvent();

  protected:
    // An override must return text that outlives the call, since a string_view owns nothing; a
    // view of a local std::string would dangle.
    std::string_view qualifiedName() const override;
};

class PlayerDataUpdatedEvent : public rt::Event {
  public:
    explicit PlayerDataUpdatedEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text reason;
    // The one record of the SDK events that may be absent: only read when sent.
    std::optional<data::playerdata::PlayerDataUpdatedData> updatedData;
};

class PlayerDataEmptyGachaEvent : public SDKEventNoParams {
  public:
    PlayerDataEmptyGachaEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class PlayerDataNewUniqueItemEvent : public rt::Event {
  public:
    explicit PlayerDataNewUniqueItemEvent(const JsonValue& eventParams);
    std::string toString() const override;

    data::playerdata::UniquePlayerItemData uniqueItem;
};

// Declares no fields of its own; whatever is kept of the parameters is held by SDKEventError.
class UserDataErrorEvent : public SDKEventError {
  public:
    explicit UserDataErrorEvent(const JsonValue& eventParams);

  protected:
    std::string_view qualifiedName() const override;
};

class GameStateUpdatedEvent : public rt::Event {
  public:
    explicit GameStateUpdatedEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text access;
};

class OtherUsersGameStateDataLoadedEvent : public rt::Event {
  public:
    explicit OtherUsersGameStateDataLoadedEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text provider;
    // Left as raw JSON with no record type, so code that uses it has to check its shape itself.
    JsonValue data;
};

class UserDataMergeConflictEvent : public rt::Event {
  public:
    explicit UserDataMergeConflictEvent(const JsonValue& eventParams);
    std::string toString() const override;

    // Both records are plain members, not optionals, so they exist even before the constructor
    // body reads them, and toString can use them without a test.
    data::userdata::MergeConflictData localData;
    data::userdata::MergeConflictData remoteData;
};

class UserDataMergeSuccessfulEvent : public SDKEventNoParams {
  public:
    UserDataMergeSuccessfulEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class UserDataMergeFailedEvent : public rt::Event {
  public:
    explicit UserDataMergeFailedEvent(const JsonValue& eventParams);
    std::string toString() const override;

    JsonValue mergeData;
    // Text is an optional string: test for presence before dereferencing it.
    Text mergeType;
};

class UserDataLockErrorEvent : public SDKEventNoParams {
  public:
    UserDataLockErrorEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class UserDataSyncErrorEvent : public SDKEventNoParams {
  public:
    UserDataSyncErrorEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class UserDataHandleMergeEvent : public rt::Event {
  public:
    explicit UserDataHandleMergeEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text mergeType;
};

}  // namespace sdk::events::userdata
