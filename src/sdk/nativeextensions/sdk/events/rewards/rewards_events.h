/*
 * Declares the reward and notification events, which carry their parameters as public members; an
 * optional member is empty when its value was absent.
 */
#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_error.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::rewards {

class RewardTokenReceivedEvent : public rt::Event {
  public:
    explicit RewardTokenReceivedEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text token;
    // Holds a JSON array or nothing, because readList drops other kinds.
    JsonValue rewards;
    Text rewardType;
};

class RewardTokenClaimedEvent : public rt::Event {
  public:
    explicit RewardTokenClaimedEvent(const JsonValue& eventParams);
    std::string toString() const override;

    // A list as well, despite the singular name.
    JsonValue reward;
    Text rewardType;
};

class RewardTokenClaimFailedEvent : public SDKEventError {
  public:
    explicit RewardTokenClaimFailedEvent(const JsonValue& eventParams);

    Text rewardType;

  protected:
    // The two overrides below are called from SDKEventError::toString, which this class inherits
    // unchanged.
    std::string_view qualifiedName() const override;
    std::string fieldsText() const override;
};

class NotificationReceivedEvent : public rt::Event {
  public:
    explicit NotificationReceivedEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text uniqueNotificationId;
    Text notificationType;
    // A text, not a bool: it prints in quotes, and a value that is merely present does not mean
    // true.
    Text didLaunchApp;
    JsonValue notificationData;
};

}  // namespace sdk::events::rewards
