/*
 * Gives events without parameters a debug text of just name and type, with the name taken from the
 * virtual qualifiedName.
 */
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"

#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events {

std::string_view SDKEventNoParams::qualifiedName() const {
    return "nativeextensions.sdk.events.SDKEventNoParams";
}

std::string SDKEventNoParams::toString() const {
    return describeEvent(qualifiedName(), type(), {});
}

}  // namespace sdk::events
