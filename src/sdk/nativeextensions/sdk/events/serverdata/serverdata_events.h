/*
 * Declares the success and failure events of a server time request, the failure building on
 * SDKEventError for its record and debug text.
 */
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_error.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::serverdata {

class ServerTimeRequestSuccessEvent : public rt::Event {
  public:
    explicit ServerTimeRequestSuccessEvent(const JsonValue& eventParams);
    std::string toString() const override;

    // NaN stands for a missing time. It compares unequal even to itself, so test it with
    // std::isnan and not with ==.
    double serverTime = std::numeric_limits<double>::quiet_NaN();
};

class ServerTimeRequestFailedEvent : public SDKEventError {
  public:
    explicit ServerTimeRequestFailedEvent(const JsonValue& eventParams);

  protected:
    std::string_view qualifiedName() const override;
};

}  // namespace sdk::events::serverdata
