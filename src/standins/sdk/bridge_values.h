#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/json_read.h"

namespace standins::sdk {

// What the native half reads of the bridge's arguments and of its own data files.

// The argument at the index, or null when the call gave fewer.
const nlohmann::json& argAt(const std::vector<nlohmann::json>& args, std::size_t index);
std::optional<std::string> textAt(const std::vector<nlohmann::json>& args, std::size_t index);

// Compact JSON text; bytes of a text that are not UTF-8 become the replacement character
// rather than failing the whole answer.
std::string compact(const nlohmann::json& value);

// A JSON object from a file the native half reads (its shipped data, a remote configuration),
// or no value and why.
rt::JsonFileReading readObjectFile(const std::filesystem::path& file);

// A whole number as the phone's numbers hold it exactly (within 2^53 either side of 0); any
// other value counts as 0. Sums of two of them cannot overflow.
std::int64_t wholeNumber(const nlohmann::json& value);

}  // namespace standins::sdk
