/*
 * Turns the bridge's loosely typed arguments and the data files into values of a known type, with
 * null, no value or 0 for whatever is absent or of the wrong kind.
 */
#include "standins/sdk/bridge_values.h"

namespace standins::sdk {

using nlohmann::json;

const json& argAt(const std::vector<json>& args, std::size_t index) {
    // One null lives for the whole run, so the returned reference stays valid after the call.
    static const json absent;
    return index < args.size() ? args[index] : absent;
}

std::optional<std::string> textAt(const std::vector<json>& args, std::size_t index) {
    const json& value = argAt(args, index);
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

std::string compact(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

rt::JsonFileReading readObjectFile(const std::filesystem::path& file) {
    rt::JsonFileReading reading = rt::readJsonFile(file, rt::JsonSource::ShippedData);
    // A file holding [1, 2] parses, yet ends here with no value and an error.
    if (reading.value && !reading.value->is_object()) {
        reading.value.reset();
        reading.error = "does not hold one JSON object";
    }
    return reading;
}

std::int64_t wholeNumber(const json& value) {
    constexpr std::int64_t EXACT = std::int64_t{1} << 53;
    std::int64_t n = rt::integerOr<std::int64_t>(value, 0);
    // 2^53 itself passes; 2^53 + 1 becomes 0 and is not clamped.
    return n < -EXACT || n > EXACT ? 0 : n;
}

}  // namespace standins::sdk
