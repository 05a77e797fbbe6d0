#include "sdk/nativeextensions/sdk/events/liveevents/liveevents_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::liveevents {

using constants::SDKEvents;

LiveEventAvailableEvent::LiveEventAvailableEvent()
    : SDKEventNoParams(SDKEvents::LIVE_EVENT_AVAILABLE) {}

std::string_view LiveEventAvailableEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.liveevents.LiveEventAvailableEvent";
}

LiveEventStageOpenEvent::LiveEventStageOpenEvent()
    : SDKEventNoParams(SDKEvents::LIVE_EVENT_STAGE_OPEN) {}

std::string_view LiveEventStageOpenEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.liveevents.LiveEventStageOpenEvent";
}

LiveEventStageClosedEvent::LiveEventStageClosedEvent()
    : SDKEventNoParams(SDKEvents::LIVE_EVENT_STAGE_CLOSED) {}

std::string_view LiveEventStageClosedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.liveevents.LiveEventStageClosedEvent";
}

LiveEventNotAvailableEvent::LiveEventNotAvailableEvent()
    : SDKEventNoParams(SDKEvents::LIVE_EVENT_NOT_AVAILABLE) {}

std::string_view LiveEventNotAvailableEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.liveevents.LiveEventNotAvailableEvent";
}

LiveEventErrorEvent::LiveEventErrorEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::LIVE_EVENT_ERROR, eventParams) {}

std::string_view LiveEventErrorEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.liveevents.LiveEventErrorEvent";
}

LiveEventUsedExternalItemsEvent::LiveEventUsedExternalItemsEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::LIVE_EVENT_USED_EXTERNAL_ITEMS, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("items", items);
}

std::string LiveEventUsedExternalItemsEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.liveevents.LiveEventUsedExternalItemsEvent",
                         type(), {{"items", showValue(items)}});
}

LiveEventRewardEvent::LiveEventRewardEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::LIVE_EVENT_REWARD, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("data", rewardList);
}

std::string LiveEventRewardEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.liveevents.LiveEventRewardEvent", type(),
                         {{"rewardList", showValue(rewardList)}});
}

LiveEventMetRequirementsEvent::LiveEventMetRequirementsEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::LIVE_EVENT_MET_REQUIREMENTS, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("metRequirements", metRequirements);
}

std::string LiveEventMetRequirementsEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.liveevents.LiveEventMetRequirementsEvent",
                         type(), {{"metRequirements", showValue(metRequirements)}});
}

LiveEventCompletedEvent::LiveEventCompletedEvent()
    : SDKEventNoParams(SDKEvents::LIVE_EVENT_COMPLETED) {}

std::string_view LiveEventCompletedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.liveevents.LiveEventCompletedEvent";
}

}  // namespace sdk::events::liveevents
