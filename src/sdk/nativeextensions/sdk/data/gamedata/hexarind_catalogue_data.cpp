/*
 * Reads and writes the catalogue's currencies and items. readFields and toJson use the same keys,
 * and forEachField in the header lists them a third time, so a new field has to be added in all
 * three places. Integers and flags go into the Json directly; the other members pass through
 * data::toJson first.
 */
#include "sdk/nativeextensions/sdk/data/gamedata/hexarind_catalogue_data.h"

namespace sdk::data::gamedata {

void HexarindCurrencyData::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("name", name);
    fields.read("initialValue", initialValue);
    fields.read("type", type);
    fields.read("imageUrl", imageUrl);
    fields.read("displayName", displayName);
    fields.read("displayDescription", displayDescription);
    fields.read("limit", limit);
}

// data::toJson is qualified because the member toJson hides the free functions of that name; data
// is found as the enclosing namespace sdk::data.
Json HexarindCurrencyData::toJson() const {
    return Json{{"id", id},
                {"name", data::toJson(name)},
                {"initialValue", initialValue},
                {"type", type},
                {"imageUrl", data::toJson(imageUrl)},
                {"displayName", data::toJson(displayName)},
                {"displayDescription", data::toJson(displayDescription)},
                {"limit", limit}};
}

void HexarindItemData::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("name", name);
    fields.read("initialValue", initialValue);
    fields.read("type", type);
    fields.read("reportingName", reportingName);
    fields.read("imageUrl", imageUrl);
    fields.read("displayName", displayName);
    fields.read("displayDescription", displayDescription);
    fields.read("isGacha", isGacha);
    // Gacha content is the one field read through a helper instead of fields.read; it still takes
    // the same fields object and a key.
    helpers::gamedata::readContent(fields, "content", content);
    fields.read("properties", properties);
    fields.read("limit", limit);
    fields.read("isUnique", isUnique);
}

Json HexarindItemData::toJson() const {
    return Json{{"id", id},
                {"name", data::toJson(name)},
                {"initialValue", initialValue},
                {"type", type},
                {"reportingName", data::toJson(reportingName)},
                {"imageUrl", data::toJson(imageUrl)},
                {"displayName", data::toJson(displayName)},
                {"displayDescription", data::toJson(displayDescription)},
                {"isGacha", isGacha},
                {"content", data::toJson(content)},
                {"properties", data::toJson(properties)},
                {"limit", limit},
                {"isUnique", isUnique}};
}

}  // namespace sdk::data::gamedata
