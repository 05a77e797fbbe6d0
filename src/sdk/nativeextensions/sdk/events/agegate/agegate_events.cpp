#include "sdk/nativeextensions/sdk/events/agegate/agegate_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::agegate {

using constants::SDKEvents;

AgeGateStatusEvent::AgeGateStatusEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::AGE_GATE_STATUS, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("passed", passed);
    fields.read("age", age);
    fields.read("checkPrivacyPolicy", checkPrivacyPolicy);
}

std::string AgeGateStatusEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.agegate.AgeGateStatusEvent", type(),
                         {{"passed", showValue(passed)},
                          {"age", showValue(age)},
                          {"checkPrivacyPolicy", showValue(checkPrivacyPolicy)}});
}

}  // namespace sdk::events::agegate
