#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events {

// Pieces of an SDK event's debug text: texts quoted, absent values null, lists, objects and
// records as JSON text.
std::string showValue(const Text& text);
std::string showValue(bool flag);
std::string showValue(std::int32_t number);
std::string showValue(double number);
std::string showValue(const JsonValue& value);
std::string showRecord(const Json& record);

// [qualified.Name type="CODE" field=value ...]
std::string describeEvent(std::string_view qualifiedName, std::string_view type,
                          std::initializer_list<std::pair<std::string_view, std::string>> fields);

// Where the event classes live, for their debug texts.
inline constexpr std::string_view kEventsPackage = "nativeextensions.sdk.events.";

}  // namespace sdk::events
