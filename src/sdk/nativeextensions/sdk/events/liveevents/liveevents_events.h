#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_error.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::liveevents {

class LiveEventAvailableEvent : public SDKEventNoParams {
  public:
    LiveEventAvailableEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class LiveEventStageOpenEvent : public SDKEventNoParams {
  public:
    LiveEventStageOpenEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class LiveEventStageClosedEvent : public SDKEventNoParams {
  public:
    LiveEventStageClosedEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class LiveEventNotAvailableEvent : public SDKEventNoParams {
  public:
    LiveEventNotAvailableEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class LiveEventErrorEvent : public SDKEventError {
  public:
    explicit LiveEventErrorEvent(const JsonValue& eventParams);

  protected:
    std::string_view qualifiedName() const override;
};

class LiveEventUsedExternalItemsEvent : public rt::Event {
  public:
    explicit LiveEventUsedExternalItemsEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text items;
};

class LiveEventRewardEvent : public rt::Event {
  public:
    explicit LiveEventRewardEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text rewardList;
};

class LiveEventMetRequirementsEvent : public rt::Event {
  public:
    explicit LiveEventMetRequirementsEvent(const JsonValue& eventParams);
    std::string toString() const override;

    bool metRequirements = false;
};

class LiveEventCompletedEvent : public SDKEventNoParams {
  public:
    LiveEventCompletedEvent();

  protected:
    std::string_view qualifiedName() const override;
};

}  // namespace sdk::events::liveevents
