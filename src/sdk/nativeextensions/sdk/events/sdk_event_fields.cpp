/*
 * Reads event fields whose handling of null, absent or wrongly typed values differs from a plain
 * field read.
 */
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"

#include <limits>

#include "sdk/nativeextensions/sdk/hexarind.h"

namespace sdk::events {

using helpers::JSONHelper;

double readServerTime(const data::JsonFields& fields, const char* key) {
    // Keeps at() below from being asked for a missing key; a key holding JSON null passes this
    // check and is converted.
    if (!fields.has(key)) return std::numeric_limits<double>::quiet_NaN();
    return JSONHelper::AsReal(fields.source()->at(key));
}

JsonValue readList(const data::JsonFields& fields, const char* key) {
    const Json* value = fields.find(key);
    if (value == nullptr || !value->is_array()) return std::nullopt;
    return *value;
}

Text readAdType(const data::JsonFields& fields, std::string_view className) {
    // The ad events hold the known types themselves.
    static constexpr const char* known[] = {"rewardVideo", "interstitial", "moreApps", "banner"};
    const Json* value = fields.find("type");
    if (value != nullptr && value->is_string()) {
        // The match is exact and case-sensitive, so "banner" is accepted and "Banner" falls
        // through to the log line.
        for (const char* type : known)
            if (value->get_ref<const std::string&>() == type) return std::string(type);
    }
    // The log tells three cases apart: no "type" key gives undefined, a JSON null gives null, and
    // another value gives its own text. find returns a null pointer for the first two, hence the
    // extra has check.
    std::string received = "undefined";
    if (value != nullptr)
        received = JSONHelper::AsText(*value);
    else if (fields.has("type"))
        received = "null";
    Hexarind::Log(std::string(className) + " fired but type is unknown. Type: " + received);
    return std::nullopt;
}

JsonValue nestedError(const JsonValue& eventParams) {
    // The object check comes first because the key lookup below needs an object; absent parameters
    // or a list give an absent result.
    if (!eventParams || !eventParams->is_object()) return std::nullopt;
    auto it = eventParams->find("error");
    if (it == eventParams->end()) return std::nullopt;
    return *it;
}

}  // namespace sdk::events
