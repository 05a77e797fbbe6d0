#include "sdk/nativeextensions/sdk/data/playerdata/player_item_data.h"

namespace sdk::data::playerdata {

void PlayerCurrencyData::readFields(const JsonFields& fields) {
    HexarindCurrencyData::readFields(fields);
    fields.read("currentBalance", currentBalance);
    fields.read("delta", delta);
    fields.read("overflow", overflow);
}

Json PlayerCurrencyData::toJson() const {
    Json out = HexarindCurrencyData::toJson();
    out["currentBalance"] = currentBalance;
    out["delta"] = delta;
    out["overflow"] = overflow;
    return out;
}

void PlayerItemData::readFields(const JsonFields& fields) {
    HexarindItemData::readFields(fields);
    fields.read("amount", amount);
    fields.read("delta", delta);
    fields.read("value", value);
    fields.read("overflow", overflow);
}

Json PlayerItemData::toJson() const {
    Json out = HexarindItemData::toJson();
    out["amount"] = amount;
    out["delta"] = delta;
    out["value"] = value;
    out["overflow"] = overflow;
    return out;
}

UniquePlayerItemData::UniquePlayerItemData(const helpers::gamedata::Item& item)
    : id(item.Id),
      name(item.Name),
      type(item.Type),
      reportingName(item.ReportingName),
      imageUrl(item.ImageURL),
      displayName(item.DisplayName),
      displayDescription(item.DisplayDescription),
      isGacha(item.IsGacha),
      content(std::vector<helpers::gamedata::HexarindGachaContent>{}),
      properties(item.Properties),
      limit(item.Limit),
      isUnique(item.IsUnique) {
    for (const auto& c : item.Content)
        content->emplace_back(c.GetId(), c.GetType(), c.GetAmount(), c.GetWeight(), c.GetPosition(),
                              c.getImageUrl());
}

void UniquePlayerItemData::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("name", name);
    fields.read("initialValue", initialValue);
    fields.read("type", type);
    fields.read("reportingName", reportingName);
    fields.read("imageUrl", imageUrl);
    fields.read("displayName", displayName);
    fields.read("displayDescription", displayDescription);
    fields.read("isGacha", isGacha);
    helpers::gamedata::readContent(fields, "content", content);
    fields.read("properties", properties);
    fields.read("limit", limit);
    fields.read("isUnique", isUnique);
    fields.read("uniqueId", uniqueId);
    fields.read("amount", amount);
    fields.read("delta", delta);
    fields.read("status", status);
    fields.read("uniqueProperties", uniqueProperties);
}

Json UniquePlayerItemData::toJson() const {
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
                {"isUnique", isUnique},
                {"uniqueId", data::toJson(uniqueId)},
                {"amount", amount},
                {"delta", delta},
                {"status", data::toJson(status)},
                {"uniqueProperties", data::toJson(uniqueProperties)}};
}

}  // namespace sdk::data::playerdata
