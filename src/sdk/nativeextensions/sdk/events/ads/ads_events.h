/*
 * Event classes for the stages of an advert, from initialization to the end of an advert. Those
 * with parameters are built from one decoded JSON value and keep what they read in public members.
 */
#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::ads {

// Has no parameters to read or show, so it supplies only its event type and its name.
class AdsInitializedEvent : public SDKEventNoParams {
  public:
    AdsInitializedEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class AdAvailableEvent : public rt::Event {
  public:
    explicit AdAvailableEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text adType;
};

class AdNotAvailableEvent : public rt::Event {
  public:
    explicit AdNotAvailableEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text adType;
};

class AdStartedEvent : public rt::Event {
  public:
    explicit AdStartedEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text adType;
};

class AdFinishedEvent : public rt::Event {
  public:
    explicit AdFinishedEvent(const JsonValue& eventParams);
    std::string toString() const override;

    Text network;
    Text adType;
    Text reason;
    // May hold a JSON value of whatever kind was sent, so check the kind before using it; absent
    // when the key is missing or null.
    JsonValue reward;
};

}  // namespace sdk::events::ads
