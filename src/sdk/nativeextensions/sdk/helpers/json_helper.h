#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sdk {

using Json = nlohmann::json;
// A text that may be absent; an absent text differs from the empty one.
using Text = std::optional<std::string>;
// A decoded JSON value that may be absent; JSON null is a value of its own.
using JsonValue = std::optional<Json>;

namespace helpers {

// The SDK's JSON reader and the conversions that records and events apply to what they read.
class JSONHelper {
  public:
    // Absent or empty text gives an empty object; "null" gives the absent value; text that is
    // not JSON gives an empty object and a log line. Never throws.
    static JsonValue JsonDecodeString(const Text& inString);

    // A real is cut toward zero and wraps at 32 bits; a numeric text gives its number; the
    // empty text and any other text give 0.
    static std::int32_t AsInt32(const Json& value);
    // A numeric text gives its number, the empty text 0, any other text NaN.
    static double AsReal(const Json& value);
    // True for true, any number but 0 and NaN, any non-empty text (also "false"), any list
    // or object.
    static bool AsFlag(const Json& value);
    // The value's text form: a text as it is, a number in shortest decimal, a flag as
    // true/false, a list or object as JSON text.
    static std::string AsText(const Json& value);

    // A text read as a number the way the phone runtime does: surrounding blanks ignored,
    // decimal or 0x hexadecimal, "Infinity"; the empty text is 0; anything else NaN.
    static double NumberFromText(std::string_view text);
    // A real cut toward zero and wrapped into a signed 32-bit integer (NaN and infinities 0).
    static std::int32_t WrapToInt32(double value);
    // A number written as the phone runtime writes it: 12, 1.5, 1e+21.
    static std::string NumberText(double value);
    // The runtime's JSON writer: compact text, "null" for the absent value.
    static std::string Write(const JsonValue& value);
};

}  // namespace helpers
}  // namespace sdk
