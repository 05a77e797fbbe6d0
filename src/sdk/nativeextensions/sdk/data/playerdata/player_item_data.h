#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/gamedata/hexarind_catalogue_data.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/item.h"

namespace sdk::data::playerdata {

// A currency in the wallet: the catalogue currency and the player's balance of it.
struct PlayerCurrencyData : gamedata::HexarindCurrencyData {
    // The readers of this record, not of its base.
    static PlayerCurrencyData FromJSONString(const Text& jsonString) {
        return Record<PlayerCurrencyData>::FromJSONString(jsonString);
    }
    static PlayerCurrencyData FromJSONObject(const JsonValue& jsonObject) {
        return Record<PlayerCurrencyData>::FromJSONObject(jsonObject);
    }

    PlayerCurrencyData() = default;
    explicit PlayerCurrencyData(const gamedata::HexarindCurrencyData& currency)
        : HexarindCurrencyData(currency) {}

    std::int32_t currentBalance = 0;
    std::int32_t delta = 0;
    std::int32_t overflow = 0;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

// An item in the inventory: the catalogue item and how many the player holds.
struct PlayerItemData : gamedata::HexarindItemData {
    // The readers of this record, not of its base.
    static PlayerItemData FromJSONString(const Text& jsonString) {
        return Record<PlayerItemData>::FromJSONString(jsonString);
    }
    static PlayerItemData FromJSONObject(const JsonValue& jsonObject) {
        return Record<PlayerItemData>::FromJSONObject(jsonObject);
    }

    PlayerItemData() = default;
    explicit PlayerItemData(const gamedata::HexarindItemData& item) : HexarindItemData(item) {}

    std::int32_t amount = 0;
    std::int32_t delta = 0;
    std::int32_t value = 0;
    std::int32_t overflow = 0;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

// One unique item: the thirteen catalogue item fields and the instance's own.
struct UniquePlayerItemData : Record<UniquePlayerItemData> {
    UniquePlayerItemData() = default;
    // Takes the catalogue item's fields; the instance's own are left for the caller.
    explicit UniquePlayerItemData(const helpers::gamedata::Item& item);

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
    Text uniqueId;
    std::int32_t amount = 0;
    std::int32_t delta = 0;
    Text status;
    JsonValue uniqueProperties;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

}  // namespace sdk::data::playerdata
