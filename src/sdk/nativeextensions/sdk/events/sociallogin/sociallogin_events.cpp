/*
 * Builds the login, logout and authentication events. A successful login reads its own fields and
 * prints them itself. The failures hand their parameters to SDKEventError, and the events without
 * data hand just their code to SDKEventNoParams; both bases write the debug text and ask the
 * subclass for its name.
 */
#include "sdk/nativeextensions/sdk/events/sociallogin/sociallogin_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::sociallogin {

using constants::SDKEvents;

LoginSuccessfulEvent::LoginSuccessfulEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::LOGIN_SUCCESSFUL, false, false) {
    // Reads by key from the top level of the parameters; the key strings match the member names,
    // and toString prints them under the same names.
    data::JsonFields fields(eventParams);
    fields.read("resetData", resetData);
    fields.read("socialProvider", socialProvider);
    fields.read("socialId", socialId);
    fields.read("isGuest", isGuest);
}

std::string LoginSuccessfulEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.sociallogin.LoginSuccessfulEvent", type(),
                         {{"resetData", showValue(resetData)},
                          {"socialProvider", showValue(socialProvider)},
                          {"socialId", showValue(socialId)},
                          {"isGuest", showValue(isGuest)}});
}

// The whole parameters serve as the error record, so its fields are expected at the top level and
// not under an "error" key.
LoginFailedEvent::LoginFailedEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::LOGIN_FAILED, eventParams) {}

std::string_view LoginFailedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.sociallogin.LoginFailedEvent";
}

// Takes no parameters, which is why its table row uses plain; a constructor with parameters would
// need withParams and a true flag there.
LogoutSuccessfulEvent::LogoutSuccessfulEvent() : SDKEventNoParams(SDKEvents::LOGOUT_SUCCESSFUL) {}

std::string_view LogoutSuccessfulEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.sociallogin.LogoutSuccessfulEvent";
}

LogoutFailedEvent::LogoutFailedEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::LOGOUT_FAILED, eventParams) {}

std::string_view LogoutFailedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.sociallogin.LogoutFailedEvent";
}

AuthErrorEvent::AuthErrorEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::AUTH_ERROR, eventParams) {}

// Reached through the virtual call in SDKEventError::toString; without this override the text
// would carry the base class name.
std::string_view AuthErrorEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.sociallogin.AuthErrorEvent";
}

RequestLoginEvent::RequestLoginEvent() : SDKEventNoParams(SDKEvents::REQUEST_LOGIN) {}

std::string_view RequestLoginEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.sociallogin.RequestLoginEvent";
}

}  // namespace sdk::events::sociallogin
