/*
 * Turns the decoded parameters of the reward and notification codes into event objects whose
 * members are filled in the constructor and later printed by toString. The received, claimed and
 * notification events build their debug text themselves through describeEvent. The claim failure
 * leaves toString to SDKEventError and supplies just its name and its one extra field.
 */
#include "sdk/nativeextensions/sdk/events/rewards/rewards_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::rewards {

using constants::SDKEvents;

RewardTokenReceivedEvent::RewardTokenReceivedEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::REWARD_TOKEN_RECEIVED, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("token", token);
    // A value that is not an array leaves rewards absent, while an empty array stays a present,
    // empty list.
    rewards = readList(fields, "rewards");
    fields.read("rewardType", rewardType);
}

std::string RewardTokenReceivedEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.rewards.RewardTokenReceivedEvent", type(),
                         {{"token", showValue(token)},
                          {"rewards", showValue(rewards)},
                          {"rewardType", showValue(rewardType)}});
}

RewardTokenClaimedEvent::RewardTokenClaimedEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::REWARD_TOKEN_CLAIMED, false, false) {
    data::JsonFields fields(eventParams);
    // The key is singular but still has to hold an array: {"reward": {"id": 1}} leaves reward
    // absent, {"reward": [{"id": 1}]} keeps the list.
    reward = readList(fields, "reward");
    fields.read("rewardType", rewardType);
}

std::string RewardTokenClaimedEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.rewards.RewardTokenClaimedEvent", type(),
                         {{"reward", showValue(reward)}, {"rewardType", showValue(rewardType)}});
}

// The error record comes from the nested "error" value, while rewardType sits beside it at the top
// level. From {"rewardType": "coins", "error": {...}} the base receives just the inner object.
RewardTokenClaimFailedEvent::RewardTokenClaimFailedEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::REWARD_TOKEN_CLAIM_FAILED, nestedError(eventParams)) {
    data::JsonFields fields(eventParams);
    fields.read("rewardType", rewardType);
}

std::string_view RewardTokenClaimFailedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.rewards.RewardTokenClaimFailedEvent";
}

std::string RewardTokenClaimFailedEvent::fieldsText() const {
    // The leading space is needed because SDKEventError::toString appends this text directly after
    // the closing quote of the type.
    return " rewardType=" + showValue(rewardType);
}

NotificationReceivedEvent::NotificationReceivedEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::NOTIFICATION_RECEIVED, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("uniqueNotificationId", uniqueNotificationId);
    fields.read("notificationType", notificationType);
    fields.read("didLaunchApp", didLaunchApp);
    // Keeps the whole parameters, so keys without a member of their own stay reachable; the fields
    // read above therefore show up twice in the debug text.
    notificationData = eventParams;
}

std::string NotificationReceivedEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.rewards.NotificationReceivedEvent", type(),
                         {{"uniqueNotificationId", showValue(uniqueNotificationId)},
                          {"notificationType", showValue(notificationType)},
                          {"didLaunchApp", showValue(didLaunchApp)},
                          {"notificationData", showValue(notificationData)}});
}

}  // namespace sdk::events::rewards
