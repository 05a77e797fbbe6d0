#include "sdk/nativeextensions/sdk/events/deeplinks/deeplinks_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::deeplinks {

using constants::SDKEvents;

DeepLinkReceivedEvent::DeepLinkReceivedEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::DEEP_LINK_RECEIVED, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("url", url);
    fields.read("payload", payload);
}

std::string DeepLinkReceivedEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.deeplinks.DeepLinkReceivedEvent", type(),
                         {{"url", showValue(url)}, {"payload", showValue(payload)}});
}

}  // namespace sdk::events::deeplinks
