#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_error.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::dailybonus {

class DailyBonusAvailableEvent : public rt::Event {
  public:
    explicit DailyBonusAvailableEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text dailyBonusType;
};

class DailyBonusOpenEvent : public SDKEventNoParams {
  public:
    DailyBonusOpenEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class DailyBonusClosedEvent : public SDKEventNoParams {
  public:
    DailyBonusClosedEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class DailyBonusNotAvailableEvent : public SDKEventNoParams {
  public:
    DailyBonusNotAvailableEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class DailyBonusErrorEvent : public SDKEventError {
  public:
    explicit DailyBonusErrorEvent(const JsonValue& eventParams);

  protected:
    std::string_view qualifiedName() const override;
};

class DailyBonusRewardEvent : public rt::Event {
  public:
    explicit DailyBonusRewardEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text reward;
};

}  // namespace sdk::events::dailybonus
