#include "sdk/nativeextensions/sdk/events/misc/misc_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::misc {

using constants::SDKEvents;

GameVersionStatusEvent::GameVersionStatusEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::GAME_VERSION_STATUS, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("status", status);
}

std::string GameVersionStatusEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.misc.GameVersionStatusEvent", type(),
                         {{"status", showValue(status)}});
}

}  // namespace sdk::events::misc
