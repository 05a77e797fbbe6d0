/*
 * Builds the debug text shared by the error events, with the name and extra fields supplied by
 * virtual calls to the subclass.
 */
#include "sdk/nativeextensions/sdk/events/sdk_event_error.h"

#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events {

SDKEventError::SDKEventError(std::string type, const JsonValue& object)
    : rt::Event(std::move(type), false, false), error(data::ErrorData::FromJSONObject(object)) {}

std::string_view SDKEventError::qualifiedName() const {
    return "nativeextensions.sdk.events.SDKEventError";
}

std::string SDKEventError::toString() const {
    std::string text = describeEvent(qualifiedName(), type(), {});
    // Drops the closing bracket so that more fields can follow: [Name type="CODE"] becomes [Name
    // type="CODE" rewardType="coins" error={...}] once the bracket is added back.
    text.pop_back();
    text += fieldsText();
    text += " error=";
    text += showRecord(error.toJson());
    text += ']';
    return text;
}

}  // namespace sdk::events
