#include "sdk/nativeextensions/sdk/helpers/gamedata/hexarind_gacha_content.h"

namespace sdk::helpers::gamedata {

HexarindGachaContent::HexarindGachaContent(std::int32_t id, Text type, std::int32_t amount,
                                           std::int32_t weight, std::int32_t position,
                                           Text imageUrl)
    : id(id),
      type(std::move(type)),
      amount(amount),
      weight(weight),
      position(position),
      imageUrl(std::move(imageUrl)) {}

HexarindGachaContent HexarindGachaContent::FromElement(const Json& element) {
    JsonValue source = element;
    data::JsonFields fields(source);
    std::int32_t id = 0, amount = 0, weight = 0, position = 0;
    Text type, imageUrl;
    fields.read("id", id);
    fields.read("type", type);
    fields.read("amount", amount);
    fields.read("weight", weight);
    fields.read("position", position);
    fields.read("imageUrl", imageUrl);
    return HexarindGachaContent(id, type, amount, weight, position, imageUrl);
}

Json HexarindGachaContent::toJson() const {
    return Json{
        {"id", id},         {"type", data::toJson(type)}, {"amount", amount},
        {"weight", weight}, {"position", position},       {"imageUrl", data::toJson(imageUrl)}};
}

void readContent(const data::JsonFields& fields, const char* key, GachaContentList& field) {
    const Json* value = fields.find(key);
    if (value == nullptr || !value->is_array()) return;
    std::vector<HexarindGachaContent> list;
    for (const Json& element : *value)
        list.push_back(HexarindGachaContent::FromElement(element));
    field = std::move(list);
}

}  // namespace sdk::helpers::gamedata
