#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::deeplinks {

class DeepLinkReceivedEvent : public rt::Event {
  public:
    explicit DeepLinkReceivedEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text url;
    Text payload;
};

}  // namespace sdk::events::deeplinks
