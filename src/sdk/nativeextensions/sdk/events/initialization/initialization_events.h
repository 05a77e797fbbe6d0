#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::initialization {

class InitializationCompletedEvent : public SDKEventNoParams {
  public:
    InitializationCompletedEvent();

  protected:
    std::string_view qualifiedName() const override;
};

}  // namespace sdk::events::initialization
