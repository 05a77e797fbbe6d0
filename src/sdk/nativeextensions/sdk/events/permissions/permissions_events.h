#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::permissions {

class PermissionResponseEvent : public rt::Event {
  public:
    explicit PermissionResponseEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text permission;
    bool granted = false;
    bool permanentlyDenied = false;
};

}  // namespace sdk::events::permissions
