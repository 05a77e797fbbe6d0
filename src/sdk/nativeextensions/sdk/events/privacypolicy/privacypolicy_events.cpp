#include "sdk/nativeextensions/sdk/events/privacypolicy/privacypolicy_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::privacypolicy {

using constants::SDKEvents;

PrivacyPolicyStatusEvent::PrivacyPolicyStatusEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::PRIVACY_POLICY_STATUS, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("accepted", accepted);
}

std::string PrivacyPolicyStatusEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.privacypolicy.PrivacyPolicyStatusEvent",
                         type(), {{"accepted", showValue(accepted)}});
}

}  // namespace sdk::events::privacypolicy
