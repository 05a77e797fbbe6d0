/*
 * Declares the social login events. Those with an error record derive from SDKEventError, those
 * with nothing but a type from SDKEventNoParams, and the successful login derives from rt::Event
 * directly because it has fields of its own.
 */
#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_error.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::sociallogin {

class LoginSuccessfulEvent : public rt::Event {
  public:
    explicit LoginSuccessfulEvent(const JsonValue& eventParams);
    std::string toString() const override;

    // A plain bool has no absent state, so false can also mean that the flag was not sent; the two
    // texts below can be empty instead.
    bool resetData = false;
    Text socialProvider;
    Text socialId;
    bool isGuest = false;
};

class LoginFailedEvent : public SDKEventError {
  public:
    explicit LoginFailedEvent(const JsonValue& eventParams);

  protected:
    std::string_view qualifiedName() const override;
};

// Default-constructible, as plain in the event table requires.
class LogoutSuccessfulEvent : public SDKEventNoParams {
  public:
    LogoutSuccessfulEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class LogoutFailedEvent : public SDKEventError {
  public:
    explicit LogoutFailedEvent(const JsonValue& eventParams);

  protected:
    std::string_view qualifiedName() const override;
};

// Adds no fields, so the inherited fieldsText stays empty and the debug text shows just the error
// record after the type.
class AuthErrorEvent : public SDKEventError {
  public:
    explicit AuthErrorEvent(const JsonValue& eventParams);

  protected:
    std::string_view qualifiedName() const override;
};

class RequestLoginEvent : public SDKEventNoParams {
  public:
    RequestLoginEvent();

  protected:
    std::string_view qualifiedName() const override;
};

}  // namespace sdk::events::sociallogin
