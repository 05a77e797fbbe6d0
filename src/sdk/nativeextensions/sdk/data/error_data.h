/*
 * Defines a three-field error record that can be built empty or from its values.
 */
#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::data {

// The error record that every SDK error event carries.
struct ErrorData : Record<ErrorData> {
    // Needs spelling out, because the constructor below suppresses the implicit default one.
    ErrorData() = default;
    // Name and message have the same type, so swapping them still compiles.
    ErrorData(std::int32_t id, Text name, Text message)
        : id(id), name(std::move(name)), message(std::move(message)) {}

    std::int32_t id = 0;
    Text name;
    Text message;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("name", self.name);
        field("message", self.message);
    }
};

}  // namespace sdk::data
