/*
 * Turns event fields into text pieces and joins them into the one-line form used by the toString
 * methods.
 */
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events {

using helpers::JSONHelper;

std::string showValue(const Text& text) {
    // The quotes keep an absent text, printed as null, apart from the text "null". The content is
    // inserted as it is, without escaping.
    return text ? "\"" + *text + "\"" : "null";
}

// A string literal passed to showValue would pick this overload, since pointer to bool is a
// built-in conversion; wrap it in Text first.
std::string showValue(bool flag) {
    return flag ? "true" : "false";
}

std::string showValue(std::int32_t number) {
    return std::to_string(number);
}

std::string showValue(double number) {
    return JSONHelper::NumberText(number);
}

std::string showValue(const JsonValue& value) {
    return JSONHelper::Write(value);
}

std::string showRecord(const Json& record) {
    return JSONHelper::Write(record);
}

std::string describeEvent(std::string_view qualifiedName, std::string_view type,
                          std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    std::string out = "[";
    out += qualifiedName;
    out += " type=\"";
    out += type;
    out += '"';
    for (const auto& [name, value] : fields) {
        out += ' ';
        out += name;
        out += '=';
        out += value;
    }
    // The bracket has to stay the last character, because SDKEventError::toString removes it to
    // append its own fields. With no fields the result is [a.B type="X"].
    out += ']';
    return out;
}

}  // namespace sdk::events
