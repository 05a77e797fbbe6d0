#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_error.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::configdata {

class ConfigUpdatedEvent : public SDKEventNoParams {
  public:
    ConfigUpdatedEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class ConfigErrorEvent : public SDKEventError {
  public:
    explicit ConfigErrorEvent(const JsonValue& eventParams);

  protected:
    std::string_view qualifiedName() const override;
};

class FirebaseRemoteConfigUpdatedEvent : public SDKEventNoParams {
  public:
    FirebaseRemoteConfigUpdatedEvent();

  protected:
    std::string_view qualifiedName() const override;
};

}  // namespace sdk::events::configdata
