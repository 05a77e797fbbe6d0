/*
 * Turns the decoded parameters of advert events into typed members when the event is built, and
 * describes them as text in toString. The events with parameters read them through a JsonFields
 * that lives only inside the constructor, since it refers to eventParams and does not copy it. The
 * advert type goes through readAdType, which is also given the event's class name; the other
 * fields are read directly by key.
 */
#include "sdk/nativeextensions/sdk/events/ads/ads_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::ads {

using constants::SDKEvents;

AdsInitializedEvent::AdsInitializedEvent() : SDKEventNoParams(SDKEvents::ADS_INITIALIZED) {}

std::string_view AdsInitializedEvent::qualifiedName() const {
    // The name is a literal and is not derived from the class, so renaming the class or its
    // namespace leaves this text as it is. The returned view stays valid because a literal lasts
    // as long as the program.
    return "nativeextensions.sdk.events.ads.AdsInitializedEvent";
}

AdAvailableEvent::AdAvailableEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::AD_AVAILABLE, false, false) {
    data::JsonFields fields(eventParams);
    adType = readAdType(fields, "AdAvailableEvent");
}

std::string AdAvailableEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.ads.AdAvailableEvent", type(),
                         {{"adType", showValue(adType)}});
}

AdNotAvailableEvent::AdNotAvailableEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::AD_NOT_AVAILABLE, false, false) {
    data::JsonFields fields(eventParams);
    adType = readAdType(fields, "AdNotAvailableEvent");
}

std::string AdNotAvailableEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.ads.AdNotAvailableEvent", type(),
                         {{"adType", showValue(adType)}});
}

AdStartedEvent::AdStartedEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::AD_STARTED, false, false) {
    data::JsonFields fields(eventParams);
    adType = readAdType(fields, "AdStartedEvent");
}

std::string AdStartedEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.ads.AdStartedEvent", type(),
                         {{"adType", showValue(adType)}});
}

AdFinishedEvent::AdFinishedEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::AD_FINISHED, false, false) {
    data::JsonFields fields(eventParams);
    // network and reason stay absent when their key is missing or null; a value that is not text
    // is converted by JSONHelper::AsText.
    fields.read("network", network);
    adType = readAdType(fields, "AdFinishedEvent");
    fields.read("reason", reason);
    // The JsonValue overload takes the value as decoded: a plain 5 and an object both arrive
    // unchanged, and neither is turned into a reward record here.
    fields.read("reward", reward);
}

std::string AdFinishedEvent::toString() const {
    // The pairs are listed by hand, so a new member shows up in the text only once it is added
    // here too.
    return describeEvent("nativeextensions.sdk.events.ads.AdFinishedEvent", type(),
                         {{"network", showValue(network)},
                          {"adType", showValue(adType)},
                          {"reason", showValue(reason)},
                          {"reward", showValue(reward)}});
}

}  // namespace sdk::events::ads
