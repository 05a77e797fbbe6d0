#include "sdk/nativeextensions/sdk/events/initialization/initialization_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::initialization {

using constants::SDKEvents;

InitializationCompletedEvent::InitializationCompletedEvent()
    : SDKEventNoParams(SDKEvents::INITIALIZATION_COMPLETED) {}

std::string_view InitializationCompletedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.initialization.InitializationCompletedEvent";
}

}  // namespace sdk::events::initialization
