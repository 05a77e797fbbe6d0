#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/data/error_data.h"

namespace sdk::events {

// The base of the SDK error events: an error record read from the object it is given.
class SDKEventError : public rt::Event {
  public:
    SDKEventError(std::string type, const JsonValue& object);
    std::string toString() const override;

    data::ErrorData error;

  protected:
    virtual std::string_view qualifiedName() const;
    // The event's own fields for its debug text, before the error record.
    virtual std::string fieldsText() const { return {}; }
};

}  // namespace sdk::events
