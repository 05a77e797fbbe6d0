#pragma once

#include <string>
#include <string_view>

#include "runtime/event.h"

namespace sdk::events {

// The base of the SDK events that carry nothing but their type.
class SDKEventNoParams : public rt::Event {
  public:
    explicit SDKEventNoParams(std::string type) : rt::Event(std::move(type), false, false) {}
    std::string toString() const override;

  protected:
    virtual std::string_view qualifiedName() const;
};

}  // namespace sdk::events
