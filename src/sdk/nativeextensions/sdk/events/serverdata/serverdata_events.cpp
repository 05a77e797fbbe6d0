/*
 * Builds the two outcomes of a server time request: a success event holding the time as a real
 * number and a failure event holding an error record.
 */
#include "sdk/nativeextensions/sdk/events/serverdata/serverdata_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::serverdata {

using constants::SDKEvents;

ServerTimeRequestSuccessEvent::ServerTimeRequestSuccessEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::SERVER_TIME_REQUEST_SUCCESS, false, false) {
    data::JsonFields fields(eventParams);
    // The result is a number in both odd cases: {} gives NaN and {"serverTime": null} gives 0, so
    // 0 does not prove that a time was sent.
    serverTime = readServerTime(fields, "serverTime");
}

std::string ServerTimeRequestSuccessEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.serverdata.ServerTimeRequestSuccessEvent",
                         type(), {{"serverTime", showValue(serverTime)}});
}

// The parameters themselves are the error record here; there is no step through a nested "error"
// value as in RewardTokenClaimFailedEvent.
ServerTimeRequestFailedEvent::ServerTimeRequestFailedEvent(const JsonValue& eventParams)
    : SDKEventError(SDKEvents::SERVER_TIME_REQUEST_FAILED, eventParams) {}

std::string_view ServerTimeRequestFailedEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.serverdata.ServerTimeRequestFailedEvent";
}

}  // namespace sdk::events::serverdata
