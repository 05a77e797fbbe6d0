#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::helpers::gamedata {

// One possible content of a gacha, made with all six values.
struct HexarindGachaContent {
    HexarindGachaContent(std::int32_t id, Text type, std::int32_t amount, std::int32_t weight,
                         std::int32_t position, Text imageUrl);

    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;
    std::int32_t weight = 0;
    std::int32_t position = 0;
    Text imageUrl;

    // Made from an element's six keys; an absent or null key gives 0 or an absent text.
    static HexarindGachaContent FromElement(const Json& element);
    Json toJson() const;
};

using GachaContentList = std::optional<std::vector<HexarindGachaContent>>;

// A "content" list: one content per array element, in order; absent when the key is.
void readContent(const data::JsonFields& fields, const char* key, GachaContentList& field);

}  // namespace sdk::helpers::gamedata
