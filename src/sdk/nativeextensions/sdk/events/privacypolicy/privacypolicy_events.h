#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::privacypolicy {

class PrivacyPolicyStatusEvent : public rt::Event {
  public:
    explicit PrivacyPolicyStatusEvent(const JsonValue& eventParams);
    std::string toString() const override;

    bool accepted = false;
};

}  // namespace sdk::events::privacypolicy
