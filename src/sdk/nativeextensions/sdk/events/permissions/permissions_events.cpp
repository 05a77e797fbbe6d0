#include "sdk/nativeextensions/sdk/events/permissions/permissions_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::permissions {

using constants::SDKEvents;

PermissionResponseEvent::PermissionResponseEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::PERMISSION_RESPONSE, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("permission", permission);
    fields.read("granted", granted);
    fields.read("permanentlyDenied", permanentlyDenied);
}

std::string PermissionResponseEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.permissions.PermissionResponseEvent", type(),
                         {{"permission", showValue(permission)},
                          {"granted", showValue(granted)},
                          {"permanentlyDenied", showValue(permanentlyDenied)}});
}

}  // namespace sdk::events::permissions
