#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/hexarind_gacha_content.h"

namespace sdk::data::gamedata {

// One currency of the catalogue.
struct HexarindCurrencyData : Record<HexarindCurrencyData> {
    std::int32_t id = 0;
    Text name;
    std::int32_t initialValue = 0;
    std::int32_t type = 0;
    Text imageUrl;
    Text displayName;
    Text displayDescription;
    std::int32_t limit = 0;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

// One item of the catalogue, gacha items included.
struct HexarindItemData : Record<HexarindItemData> {
    std::int32_t id = 0;
    Text name;
    std::int32_t initialValue = 0;
    std::int32_t type = 0;
    Text reportingName;
    Text imageUrl;
    Text displayName;
    Text displayDescription;
    bool isGacha = false;
    helpers::gamedata::GachaContentList content;
    JsonValue properties;
    std::int32_t limit = 0;
    bool isUnique = false;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

}  // namespace sdk::data::gamedata
