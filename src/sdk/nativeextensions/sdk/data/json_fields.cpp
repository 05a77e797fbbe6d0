/*
 * Looks up keys in a decoded JSON object and hands their converted values to typed fields; the
 * toJson overloads go the other way and turn single field values into JSON. Most readers go
 * through find, which treats null like a missing key, so both leave the field with its earlier
 * value. The NullIsZero reader asks has instead, since there null counts as a value.
 */
#include "sdk/nativeextensions/sdk/data/json_fields.h"

#include <cmath>

namespace sdk::data {

using helpers::JSONHelper;

// The pointer leads into the source itself, so it is valid only while that value lives unchanged.
const Json* JsonFields::find(const char* key) const {
    if (!source_ || !source_->is_object()) return nullptr;
    auto it = source_->find(key);
    if (it == source_->end() || it->is_null()) return nullptr;
    return &*it;
}

bool JsonFields::has(const char* key) const {
    return source_ && source_->is_object() && source_->contains(key);
}

void JsonFields::read(const char* key, std::int32_t& field) const {
    if (const Json* value = find(key)) field = JSONHelper::AsInt32(*value);
}

void JsonFields::read(const char* key, double& field) const {
    if (const Json* value = find(key)) field = JSONHelper::AsReal(*value);
}

void JsonFields::read(const char* key, bool& field) const {
    if (const Json* value = find(key)) field = JSONHelper::AsFlag(*value);
}

void JsonFields::read(const char* key, Text& field) const {
    if (const Json* value = find(key)) field = JSONHelper::AsText(*value);
}

void JsonFields::read(const char* key, JsonValue& field) const {
    if (const Json* value = find(key)) field = *value;
}

// has makes sure that the source is an object with this key, so at cannot throw here.
void JsonFields::read(const char* key, NullIsZero<double> field) const {
    if (has(key)) field.value = JSONHelper::AsReal(source_->at(key));
}

Json toJson(const Text& text) {
    return text ? Json(*text) : Json(nullptr);
}

Json toJson(const JsonValue& value) {
    return value ? *value : Json(nullptr);
}

// JSON has no NaN, so a number that was never set is written as null.
Json toJson(double number) {
    return std::isnan(number) ? Json(nullptr) : Json(number);
}

}  // namespace sdk::data
