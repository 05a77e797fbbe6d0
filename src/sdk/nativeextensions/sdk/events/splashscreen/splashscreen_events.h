/*
 * Declares the splash screen events, split by what they carry: nothing, one optional text, or an
 * error record. The base class follows from that and decides whether a class overrides toString or
 * just qualifiedName.
 */
#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_error.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::splashscreen {

class SplashScreenOpenEvent : public SDKEventNoParams {
  public:
    SplashScreenOpenEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class SplashScreenOpenShopEvent : public SDKEventNoParams {
  public:
    SplashScreenOpenShopEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class SplashScreenClosedEvent : public SDKEventNoParams {
  public:
    SplashScreenClosedEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class SplashScreenAvailableEvent : public rt::Event {
  public:
    explicit SplashScreenAvailableEvent(const JsonValue& eventParams);
    std::string toString() const override;

    // Comes from the "type" key of the parameters and is unrelated to the event code that type()
    // returns.
    Text splashScreenType;
};

class SplashScreenNotAvailableEvent : public SDKEventNoParams {
  public:
    SplashScreenNotAvailableEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class SplashScreenDataEvent : public rt::Event {
  public:
    explicit SplashScreenDataEvent(const JsonValue& eventParams);
    std::string toString() const override;

    // Optional, so check it before use; an empty text and an absent one are different states.
    Text payload;
};

class SplashScreenErrorEvent : public SDKEventError {
  public:
    explicit SplashScreenErrorEvent(const JsonValue& eventParams);

  protected:
    // The one thing this class adds to the debug text; the error record itself is printed by the
    // base.
    std::string_view qualifiedName() const override;
};

}  // namespace sdk::events::splashscreen
