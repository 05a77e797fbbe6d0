/*
 * Decodes JSON text and converts JSON values to integers, reals, flags and text under loose,
 * script-like rules in which odd input gives a fallback value instead of an error. Text on its way
 * to a number goes through NumberFromText, and AsInt32 then narrows the result with WrapToInt32.
 * AsText hands reals to NumberText and whatever is not a scalar to Write. The methods share no
 * state, so they can be called in any order.
 */
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "runtime/json_read.h"
#include "sdk/nativeextensions/sdk/helpers/log_redaction.h"
#include "sdk/nativeextensions/sdk/hexarind.h"

namespace sdk::helpers {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal number syntax: [+-] digits [. digits] [e [+-] digits], at least one mantissa digit.
bool isDecimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    // The digits on both sides of the point count together, so "5." and ".5" pass while "." and
    // "+" fail.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++exponent;
        // An exponent mark needs digits after it: "1e3" passes, "1e" and "1e+" do not.
        if (exponent == 0) return false;
    }
    // Anything left over refuses the whole text, so "12px" is not read as 12.
    return i == s.size();
}

}  // namespace

JsonValue JSONHelper::JsonDecodeString(const Text& inString) {
    if (!inString || inString->empty()) return Json::object();
    rt::JsonReading reading = rt::readJson(*inString, rt::JsonSource::NativeText);
    if (!reading.value) {
        // The input may hold tokens or passwords, so it is masked before it reaches the log.
        Hexarind::Log("Json parse error: " + reading.error +
                      " with input string: " + RedactSecretsInText(*inString));
        return Json::object();
    }
    // A JSON null becomes the absent value here, so callers that test the optional need no second
    // test for null.
    if (reading.value->is_null()) return std::nullopt;
    return std::move(reading.value);
}

double JSONHelper::NumberFromText(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty()) return 0;
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    // A bare "0x" is too short for this branch and a signed "-0x10" does not start with 0; both
    // fail the decimal check below and give NaN.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        double value = 0;
        for (char c : text.substr(2)) {
            int digit;
            if (isDigit(c))
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return kNaN;
            // The sum is kept in a double, so a long hexadecimal text loses low digits instead of
            // overflowing an integer. "0x1F" gives 1 * 16 + 15 = 31.
            value = value * 16 + digit;
        }
        return value;
    }
    // This check must come before strtod, which also accepts forms such as "inf" and "nan" and
    // stops quietly at trailing characters.
    if (!isDecimal(text)) return kNaN;
    // A string_view need not end in a zero byte, which strtod relies on, hence the copy.
    std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
}

std::int32_t JSONHelper::WrapToInt32(double value) {
    if (!std::isfinite(value)) return 0;
    double cut = std::trunc(value);
    // Casting a double outside the target's range is undefined, so the value is first brought into
    // 0 to 4294967295. For -1.5 the cut gives -1, adding 4294967296 gives 4294967295, and the
    // signed result is -1. For 4294967301 the remainder is 5.
    double wrapped = std::fmod(cut, 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    auto bits = static_cast<std::uint32_t>(wrapped);
    return static_cast<std::int32_t>(bits);
}

std::int32_t JSONHelper::AsInt32(const Json& value) {
    switch (value.type()) {
        case Json::value_t::number_integer:
            // Keeps the low 32 bits, the same wrap as WrapToInt32, but without a double in
            // between, which could not hold every 64-bit integer exactly.
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(value.get<std::int64_t>()));
        case Json::value_t::number_unsigned:
            return static_cast<std::int32_t>(
                static_cast<std::uint32_t>(value.get<std::uint64_t>()));
        case Json::value_t::number_float:
            return WrapToInt32(value.get<double>());
        case Json::value_t::string:
            return WrapToInt32(NumberFromText(value.get_ref<const std::string&>()));
        case Json::value_t::boolean:
            return value.get<bool>() ? 1 : 0;
        default:
            return 0;
    }
}

double JSONHelper::AsReal(const Json& value) {
    switch (value.type()) {
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return value.get<double>();
        case Json::value_t::string:
            return NumberFromText(value.get_ref<const std::string&>());
        case Json::value_t::boolean:
            return value.get<bool>() ? 1 : 0;
        case Json::value_t::null:
            return 0;
        // Lists and objects give NaN here, while AsInt32 turns them into 0.
        default:
            return kNaN;
    }
}

bool JSONHelper::AsFlag(const Json& value) {
    switch (value.type()) {
        case Json::value_t::boolean:
            return value.get<bool>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: {
            double number = value.get<double>();
            return number != 0 && !std::isnan(number);
        }
        case Json::value_t::string:
            return !value.get_ref<const std::string&>().empty();
        case Json::value_t::object:
        case Json::value_t::array:
            return true;
        default:
            return false;
    }
}

std::string JSONHelper::NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Whole numbers below 1e21 are forced into fixed form, because the plain to_chars below picks
    // the shorter spelling and would write 100000 as "1e+05". At most 21 digits and a sign are
    // written, which fits the buffer.
    if (value == std::trunc(value) && std::fabs(value) < 1e21) {
        char buffer[32];
        auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        (void)ec;
        return std::string(buffer, end);
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    return std::string(buffer, end);
}

std::string JSONHelper::AsText(const Json& value) {
    switch (value.type()) {
        // Returned without quotes or escapes; Write would add both.
        case Json::value_t::string:
            return value.get<std::string>();
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float:
            return NumberText(value.get<double>());
        default:
            return Write(value);
    }
}

std::string JSONHelper::Write(const JsonValue& value) {
    // Texts from outside may hold broken UTF-8; they are written, not refused.
    return value ? value->dump(-1, ' ', false, Json::error_handler_t::replace) : "null";
}

}  // namespace sdk::helpers
