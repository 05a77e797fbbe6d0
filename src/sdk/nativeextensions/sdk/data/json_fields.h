#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::data {

// Reads the keys of a decoded object into typed fields. An absent or null key leaves the
// field as it is; a value of another kind is converted by the SDK's rules.
class JsonFields {
  public:
    explicit JsonFields(const JsonValue& source) : source_(source) {}

    // The key's value when the source is an object that holds it with a value other than null.
    const Json* find(const char* key) const;
    // Whether the key is there at all (null included).
    bool has(const char* key) const;

    void read(const char* key, std::int32_t& field) const;
    void read(const char* key, double& field) const;
    void read(const char* key, bool& field) const;
    void read(const char* key, Text& field) const;
    // An object field keeps the value as decoded, whatever its kind.
    void read(const char* key, JsonValue& field) const;

    // A list of records: rebuilt element by element; a value that is not a list leaves it.
    template <class Record>
    void read(const char* key, std::optional<std::vector<Record>>& field) const {
        const Json* value = find(key);
        if (value == nullptr || !value->is_array()) return;
        std::vector<Record> list;
        list.reserve(value->size());
        for (const Json& element : *value)
            list.push_back(Record::FromJSONObject(element));
        field = std::move(list);
    }

    // A record: made from the key's value, a record of defaults when the key is absent.
    template <class Record>
    void readRecord(const char* key, Record& field) const {
        const Json* value = find(key);
        field = value ? Record::FromJSONObject(*value) : Record::FromJSONObject(std::nullopt);
    }

    // A part that may be missing: made from the key's value when the key holds one, else
    // left absent.
    template <class Record>
    void readPart(const char* key, std::optional<Record>& field) const {
        if (const Json* value = find(key)) field = Record::FromJSONObject(*value);
    }

    const JsonValue& source() const { return source_; }

  private:
    const JsonValue& source_;
};

// The two readers every record class offers. A record derives from Record<Itself> and
// defines readFields(const JsonFields&).
template <class Derived>
struct Record {
    static Derived FromJSONString(const Text& jsonString) {
        return FromJSONObject(helpers::JSONHelper::JsonDecodeString(jsonString));
    }
    static Derived FromJSONObject(const JsonValue& jsonObject) {
        Derived record;
        if (jsonObject) record.readFields(JsonFields(jsonObject));
        return record;
    }
};

// The JSON writer's form of record fields: absent and NaN become null, records become
// objects of all their fields, lists arrays.
Json toJson(const Text& text);
Json toJson(double number);
Json toJson(const JsonValue& value);

template <class R>
Json toJson(const std::vector<R>& list) {
    Json array = Json::array();
    for (const R& record : list)
        array.push_back(record.toJson());
    return array;
}

template <class R>
Json toJson(const std::optional<std::vector<R>>& list) {
    return list ? toJson(*list) : Json(nullptr);
}

template <class R>
Json toJson(const std::optional<R>& record) {
    return record ? record->toJson() : Json(nullptr);
}

}  // namespace sdk::data
