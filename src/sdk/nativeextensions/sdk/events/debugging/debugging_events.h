#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::debugging {

class AppEventResponseEvent : public rt::Event {
  public:
    explicit AppEventResponseEvent(const JsonValue& eventParams);
    std::string toString() const override;

    JsonValue payload;
};

}  // namespace sdk::events::debugging
