#pragma once

#include <string_view>

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::events {

// Field readers that only the SDK events need.

// Always a real: JSON null gives 0, an absent key NaN.
double readServerTime(const data::JsonFields& fields, const char* key);
// A list, or absent when the value is of another kind.
JsonValue readList(const data::JsonFields& fields, const char* key);
// The ad type from "type" when it is one of the four known ones; otherwise absent and a log line.
Text readAdType(const data::JsonFields& fields, std::string_view className);
// The value of "error" of the parameters, where the nested error events find their record.
JsonValue nestedError(const JsonValue& eventParams);

}  // namespace sdk::events
