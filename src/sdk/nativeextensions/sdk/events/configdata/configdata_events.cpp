#include "sdk/nativeextensions/sdk/events/configdata/configdata_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::configdata {

using constants::SDKEvents;

ConfigUpdatedEvent::ConfigUpdatedEvent() : SDKEventNoParams(SDKEvents::CONFIG_UPDATED) {}

std::string_view ConfigUpdatedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.configdata.ConfigUpdatedEvent";
}

ConfigErrorEvent::ConfigErrorEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::CONFIG_ERROR, eventParams) {}

std::string_view ConfigErrorEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.configdata.ConfigErrorEvent";
}

FirebaseRemoteConfigUpdatedEvent::FirebaseRemoteConfigUpdatedEvent()
    : SDKEventNoParams(SDKEvents::FIREBASE_REMOTE_CONFIG_UPDATED) {}

std::string_view FirebaseRemoteConfigUpdatedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.configdata.FirebaseRemoteConfigUpdatedEvent";
}

}  // namespace sdk::events::configdata
