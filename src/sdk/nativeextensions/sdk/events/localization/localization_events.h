#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_error.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::localization {

class LocalizationAvailableEvent : public rt::Event {
  public:
    explicit LocalizationAvailableEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text locale;
    bool isDefaultLocale = false;
};

class LocalizationNotAvailableEvent : public SDKEventNoParams {
  public:
    LocalizationNotAvailableEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class LocalizationErrorEvent : public SDKEventError {
  public:
    explicit LocalizationErrorEvent(const JsonValue& eventParams);

  protected:
    std::string_view qualifiedName() const override;
};

}  // namespace sdk::events::localization
