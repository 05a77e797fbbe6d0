#pragma once

#include <cstdint>
#include <utility>

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::helpers {

// The view of an entity and a quantity of it: an id, a kind and an amount. The views of this
// shape (a daily bonus's collectible, a bundle's item, a promotion's extra entity and price
// override) keep their own names and share it.
class EntityAmount {
  public:
    EntityAmount(std::int32_t id, Text type, std::int32_t amount)
        : id_(id), type_(std::move(type)), amount_(amount) {}

    std::int32_t GetId() const { return id_; }
    const Text& GetType() const { return type_; }
    std::int32_t GetAmount() const { return amount_; }

  private:
    std::int32_t id_;
    Text type_;
    std::int32_t amount_;
};

}  // namespace sdk::helpers
