#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/gamedata/hexarind_catalogue_data.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/item.h"

namespace sdk::data::playerdata {

// A currency in the wallet: the catalogue currency and the player's balance of it.
struct PlayerCurrencyData : Record<PlayerCurrencyData, gamedata::HexarindCurrencyData> {
    PlayerCurrencyData() = default;
    explicit PlayerCurrencyData(const gamedata::HexarindCurrencyData& currency) {
        static_cast<gamedata::HexarindCurrencyData&>(*this) = currency;
    }

    std::int32_t currentBalance = 0;
    std::int32_t delta = 0;
    std::int32_t overflow = 0;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        gamedata::HexarindCurrencyData::forEachField(self, field);
        field("currentBalance", self.currentBalance);
        field("delta", self.delta);
        field("overflow", self.overflow);
    }
};

// An item in the inventory: the catalogue item and how many the player holds.
struct PlayerItemData : Record<PlayerItemData, gamedata::HexarindItemData> {
    PlayerItemData() = default;
    explicit PlayerItemData(const gamedata::HexarindItemData& item) {
        static_cast<gamedata::HexarindItemData&>(*this) = item;
    }

    std::int32_t amount = 0;
    std::int32_t delta = 0;
    std::int32_t value = 0;
    std::int32_t overflow = 0;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        gamedata::HexarindItemData::forEachField(self, field);
        field("amount", self.amount);
        field("delta", self.delta);
        field("value", self.value);
        field("overflow", self.overflow);
    }
};

// One unique item: the thirteen catalogue item fields and the instance's own. It is no
// catalogue item record itself.
struct UniquePlayerItemData : Record<UniquePlayerItemData, gamedata::CatalogueItemFields> {
    UniquePlayerItemData() = default;
    // Takes the catalogue item's fields; the instance's own are left for the caller.
    explicit UniquePlayerItemData(const helpers::gamedata::Item& item);

    Text uniqueId;
    std::int32_t amount = 0;
    std::int32_t delta = 0;
    Text status;
    JsonValue uniqueProperties;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        gamedata::CatalogueItemFields::forEachField(self, field);
        field("uniqueId", self.uniqueId);
        field("amount", self.amount);
        field("delta", self.delta);
        field("status", self.status);
        field("uniqueProperties", self.uniqueProperties);
    }
};

}  // namespace sdk::data::playerdata
