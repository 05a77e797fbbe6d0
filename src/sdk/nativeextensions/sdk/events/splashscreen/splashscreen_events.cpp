/*
 * Builds the splash screen events. Opening, closing and unavailability carry nothing but their
 * code and get their text from SDKEventNoParams. The available and data events each read one text
 * from the parameters and print it through describeEvent, and the error event leaves both its
 * record and its text to SDKEventError.
 */
#include "sdk/nativeextensions/sdk/events/splashscreen/splashscreen_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::splashscreen {

using constants::SDKEvents;

SplashScreenOpenEvent::SplashScreenOpenEvent() : SDKEventNoParams(SDKEvents::SPLASH_SCREEN_OPEN) {}

std::string_view SplashScreenOpenEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.splashscreen.SplashScreenOpenEvent";
}

// A code of its own marks the shop case; the event has no field that says so, and listeners must
// tell it from SPLASH_SCREEN_OPEN by type.
SplashScreenOpenShopEvent::SplashScreenOpenShopEvent()
    : SDKEventNoParams(SDKEvents::SPLASH_SCREEN_OPEN_SHOP) {}

std::string_view SplashScreenOpenShopEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.splashscreen.SplashScreenOpenShopEvent";
}

SplashScreenClosedEvent::SplashScreenClosedEvent()
    : SDKEventNoParams(SDKEvents::SPLASH_SCREEN_CLOSED) {}

std::string_view SplashScreenClosedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.splashscreen.SplashScreenClosedEvent";
}

SplashScreenAvailableEvent::SplashScreenAvailableEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::SPLASH_SCREEN_AVAILABLE, false, false) {
    data::JsonFields fields(eventParams);
    // The JSON key is "type", but the member has another name, which keeps it apart from the
    // event's own type(). For {"type": "promo"} the debug text ends in splashScreenType="promo",
    // while type= shows the event code.
    fields.read("type", splashScreenType);
}

std::string SplashScreenAvailableEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.splashscreen.SplashScreenAvailableEvent",
                         type(), {{"splashScreenType", showValue(splashScreenType)}});
}

// Unlike its available counterpart, this event reports no splash screen type, since its
// constructor receives no parameters.
SplashScreenNotAvailableEvent::SplashScreenNotAvailableEvent()
    : SDKEventNoParams(SDKEvents::SPLASH_SCREEN_NOT_AVAILABLE) {}

std::string_view SplashScreenNotAvailableEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.splashscreen.SplashScreenNotAvailableEvent";
}

SplashScreenDataEvent::SplashScreenDataEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::SPLASH_SCREEN_DATA, false, false) {
    data::JsonFields fields(eventParams);
    // Read as a text and not parsed here, so a payload that contains JSON stays a string, and the
    // debug text shows it in quotes.
    fields.read("payload", payload);
}

std::string SplashScreenDataEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.splashscreen.SplashScreenDataEvent", type(),
                         {{"payload", showValue(payload)}});
}

// The error record is read from the parameters as a whole, not from a nested "error" value.
SplashScreenErrorEvent::SplashScreenErrorEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::SPLASH_SCREEN_ERROR, eventParams) {}

std::string_view SplashScreenErrorEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.splashscreen.SplashScreenErrorEvent";
}

}  // namespace sdk::events::splashscreen
