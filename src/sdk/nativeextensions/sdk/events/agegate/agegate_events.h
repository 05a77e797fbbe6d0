#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::agegate {

class AgeGateStatusEvent : public rt::Event {
  public:
    explicit AgeGateStatusEvent(const JsonValue& eventParams);
    std::string toString() const override;

    bool passed = false;
    Text age;
    bool checkPrivacyPolicy = false;
};

}  // namespace sdk::events::agegate
