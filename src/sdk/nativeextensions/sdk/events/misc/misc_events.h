#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::misc {

class GameVersionStatusEvent : public rt::Event {
  public:
    explicit GameVersionStatusEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text status;
};

}  // namespace sdk::events::misc
