#pragma once

#include <cstdint>
#include <vector>

#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/data/playerdata/perk_item_data.h"
#include "sdk/nativeextensions/sdk/data/playerdata/player_item_data.h"

namespace sdk::data::playerdata {

// The wallet as the native half keeps it.
struct WalletData : Record<WalletData> {
    std::optional<std::vector<PlayerCurrencyData>> currencies;
    std::int32_t offset = 0;
    Text logic;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

// The inventory as the native half keeps it.
struct InventoryData : Record<InventoryData> {
    std::optional<std::vector<PlayerItemData>> items;
    std::optional<std::vector<UniquePlayerItemData>> uniqueItems;
    std::int32_t offset = 0;
    Text logic;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

// What a change of the player's data did.
struct PlayerDataUpdatedData : Record<PlayerDataUpdatedData> {
    Text reason;
    std::int32_t bundleId = 0;
    std::int32_t gachaId = 0;
    std::optional<std::vector<PerkItemData>> perkItems;
    std::optional<std::vector<PlayerItemData>> items;
    std::optional<std::vector<UniquePlayerItemData>> uniqueItems;
    std::optional<std::vector<PlayerCurrencyData>> currencies;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

// A new unique item and where it came from.
struct PlayerDataNewUniqueItemInfo : Record<PlayerDataNewUniqueItemInfo> {
    std::optional<UniquePlayerItemData> uniquePlayerItem;
    std::int32_t bundleId = 0;
    std::int32_t gachaId = 0;
    std::int32_t tierId = 0;
    Text reason;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

}  // namespace sdk::data::playerdata
