#include "sdk/nativeextensions/sdk/events/dailybonus/dailybonus_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::dailybonus {

using constants::SDKEvents;

DailyBonusAvailableEvent::DailyBonusAvailableEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::DAILY_BONUS_AVAILABLE, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("type", dailyBonusType);
}

std::string DailyBonusAvailableEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.dailybonus.DailyBonusAvailableEvent", type(),
                         {{"dailyBonusType", showValue(dailyBonusType)}});
}

DailyBonusOpenEvent::DailyBonusOpenEvent() : SDKEventNoParams(SDKEvents::DAILY_BONUS_OPEN) {}

std::string_view DailyBonusOpenEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.dailybonus.DailyBonusOpenEvent";
}

DailyBonusClosedEvent::DailyBonusClosedEvent() : SDKEventNoParams(SDKEvents::DAILY_BONUS_CLOSED) {}

std::string_view DailyBonusClosedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.dailybonus.DailyBonusClosedEvent";
}

DailyBonusNotAvailableEvent::DailyBonusNotAvailableEvent()
    : SDKEventNoParams(SDKEvents::DAILY_BONUS_NOT_AVAILABLE) {}

std::string_view DailyBonusNotAvailableEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.dailybonus.DailyBonusNotAvailableEvent";
}

DailyBonusErrorEvent::DailyBonusErrorEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::DAILY_BONUS_ERROR, eventParams) {}

std::string_view DailyBonusErrorEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.dailybonus.DailyBonusErrorEvent";
}

DailyBonusRewardEvent::DailyBonusRewardEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::DAILY_BONUS_REWARD, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("data", reward);
}

std::string DailyBonusRewardEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.dailybonus.DailyBonusRewardEvent", type(),
                         {{"reward", showValue(reward)}});
}

}  // namespace sdk::events::dailybonus
