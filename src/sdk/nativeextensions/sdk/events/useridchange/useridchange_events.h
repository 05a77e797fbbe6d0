/*
 * Declares the request to change a user id, which carries the new id as an optional text, and its
 * confirmation, which carries no data and so takes no constructor arguments.
 */
#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::useridchange {

class RequestUserIdChangeEvent : public rt::Event {
  public:
    explicit RequestUserIdChangeEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text newUid;
};

class ConfirmUserIdChangeEvent : public SDKEventNoParams {
  public:
    ConfirmUserIdChangeEvent();

  protected:
    std::string_view qualifiedName() const override;
};

}  // namespace sdk::events::useridchange
