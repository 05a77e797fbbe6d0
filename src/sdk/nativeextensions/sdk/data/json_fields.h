#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::data {

// A real field that reads null as 0, where the native half means "no time" by null and
// leaves the key out for "not known".
template <class Number>
struct NullIsZero {
    Number& value;
};

template <class Number>
NullIsZero<Number> nullIsZero(Number& value) {
    return {value};
}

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
    // Left as it is when the key is missing, 0 for null, else the number read.
    void read(const char* key, NullIsZero<double> field) const;

    // A list of records: rebuilt element by element; a value that is not a list leaves it.
    template <class Record>
    void read(const char* key, std::optional<std::vector<Record>>& field) const {
        std::vector<Record> list;
        if (readList(key, list)) field = std::move(list);
    }
    // A list that is always there: replaced by the key's list, else kept.
    template <class Record>
    void read(const char* key, std::vector<Record>& field) const {
        std::vector<Record> list;
        if (readList(key, list)) field = std::move(list);
    }
    // A record that may be missing.
    template <class Record>
    void read(const char* key, std::optional<Record>& field) const {
        readPart(key, field);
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
    // Each element made empty, then read from its object: what FromJSONObject of a record
    // does, and also open to fields without readers of their own.
    template <class Element>
    bool readList(const char* key, std::vector<Element>& list) const {
        const Json* value = find(key);
        if (value == nullptr || !value->is_array()) return false;
        list.reserve(value->size());
        for (const Json& element : *value) {
            JsonValue source = element;
            list.emplace_back().readFields(JsonFields(source));
        }
        return true;
    }

    const JsonValue& source_;
};

// The JSON writer's form of record fields: absent and NaN become null, records become
// objects of all their fields, lists arrays.
Json toJson(const Text& text);
Json toJson(double number);
Json toJson(const JsonValue& value);
inline Json toJson(std::int32_t number) {
    return Json(number);
}
inline Json toJson(bool flag) {
    return Json(flag);
}
template <class Number>
Json toJson(NullIsZero<Number> field) {
    return toJson(static_cast<double>(field.value));
}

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

// Where a record's fields start: it holds none.
struct NoFields {
    template <class Self, class Field>
    static void forEachField(Self&, Field&&) {}
};

// Fields that read and write themselves from one list. A class derives from
// Fields<Itself> (or Fields<Itself, Base> to extend a record or a shared part) and names
// each field once, with its JSON key, in declaration order:
//
//     template <class Self, class Field>
//     static void forEachField(Self& self, Field&& field) {
//         Base::forEachField(self, field);  // when it extends one
//         field("id", self.id);
//     }
//
// That one list both reads and writes them, so a key cannot differ between the two.
template <class Derived, class Base = NoFields>
struct Fields : Base {
    void readFields(const JsonFields& fields) {
        Derived::forEachField(
            static_cast<Derived&>(*this),
            [&fields](const char* key, auto&& field) { fields.read(key, field); });
    }

    // One key per field; the keys come out sorted, whatever the order of the list.
    Json toJson() const {
        Json out = Json::object();
        Derived::forEachField(
            static_cast<const Derived&>(*this),
            [&out](const char* key, const auto& field) { out[key] = data::toJson(field); });
        return out;
    }
};

// A record class: its fields and the two readers every record offers. A record may define
// readFields(const JsonFields&) itself instead of listing its fields.
template <class Derived, class Base = NoFields>
struct Record : Fields<Derived, Base> {
    static Derived FromJSONString(const Text& jsonString) {
        return FromJSONObject(helpers::JSONHelper::JsonDecodeString(jsonString));
    }
    static Derived FromJSONObject(const JsonValue& jsonObject) {
        Derived record;
        if (jsonObject) record.readFields(JsonFields(jsonObject));
        return record;
    }
};

}  // namespace sdk::data
