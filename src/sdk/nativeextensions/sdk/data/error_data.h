#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::data {

// The error record that every SDK error event carries.
struct ErrorData : Record<ErrorData> {
    ErrorData() = default;
    ErrorData(std::int32_t id, Text name, Text message)
        : id(id), name(std::move(name)), message(std::move(message)) {}

    std::int32_t id = 0;
    Text name;
    Text message;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

}  // namespace sdk::data
