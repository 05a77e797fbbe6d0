#include "sdk/nativeextensions/sdk/events/localization/localization_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::localization {

using constants::SDKEvents;

LocalizationAvailableEvent::LocalizationAvailableEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::LOCALIZATION_AVAILABLE, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("locale", locale);
    fields.read("isDefaultLocale", isDefaultLocale);
}

std::string LocalizationAvailableEvent::toString() const {
    return describeEvent(
        "nativeextensions.sdk.events.localization.LocalizationAvailableEvent", type(),
        {{"locale", showValue(locale)}, {"isDefaultLocale", showValue(isDefaultLocale)}});
}

LocalizationNotAvailableEvent::LocalizationNotAvailableEvent()
    : SDKEventNoParams(SDKEvents::LOCALIZATION_NOT_AVAILABLE) {}

std::string_view LocalizationNotAvailableEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.localization.LocalizationNotAvailableEvent";
}

LocalizationErrorEvent::LocalizationErrorEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::LOCALIZATION_ERROR, eventParams) {}

std::string_view LocalizationErrorEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.localization.LocalizationErrorEvent";
}

}  // namespace sdk::events::localization
