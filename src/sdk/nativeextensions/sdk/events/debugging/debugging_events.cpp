#include "sdk/nativeextensions/sdk/events/debugging/debugging_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::debugging {

using constants::SDKEvents;

AppEventResponseEvent::AppEventResponseEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::APP_EVENT_RESPONSE, false, false) {
    payload = eventParams;
}

std::string AppEventResponseEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.debugging.AppEventResponseEvent", type(),
                         {{"payload", showValue(payload)}});
}

}  // namespace sdk::events::debugging
