#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_error.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::gamedata {

class GameDataAvailableEvent : public SDKEventNoParams {
  public:
    GameDataAvailableEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class GameDataErrorEvent : public SDKEventError {
  public:
    explicit GameDataErrorEvent(const JsonValue& eventParams);

  protected:
    std::string_view qualifiedName() const override;
};

}  // namespace sdk::events::gamedata
