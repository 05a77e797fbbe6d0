/*
 * Implements the two events of a user id change. The request reads the new id from its JSON
 * parameters and shows it in toString; the confirmation passes on only its type and name. Code
 * that needs the id when confirming must therefore have it from elsewhere, such as the request
 * event.
 */
#include "sdk/nativeextensions/sdk/events/useridchange/useridchange_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::useridchange {

using constants::SDKEvents;

RequestUserIdChangeEvent::RequestUserIdChangeEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::REQUEST_USER_ID_CHANGE, false, false) {
    data::JsonFields fields(eventParams);
    // The key here and the label in toString are separate literals, so renaming one does not
    // rename the other.
    fields.read("newUid", newUid);
}

std::string RequestUserIdChangeEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.useridchange.RequestUserIdChangeEvent",
                         type(), {{"newUid", showValue(newUid)}});
}

ConfirmUserIdChangeEvent::ConfirmUserIdChangeEvent()
    : SDKEventNoParams(SDKEvents::CONFIRM_USER_ID_CHANGE) {}

std::string_view ConfirmUserIdChangeEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.useridchange.ConfirmUserIdChangeEvent";
}

}  // namespace sdk::events::useridchange
