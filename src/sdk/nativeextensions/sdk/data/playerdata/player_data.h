/*
 * Groups the player's currencies and items into records for the wallet, the inventory and the
 * changes to them, with the JSON keys listed beside the fields. The lists and the single unique
 * item are optional and start absent, so "not sent" and "sent empty" can be told apart. The
 * integer fields start at 0 and cannot show that difference.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/data/playerdata/perk_item_data.h"
#include "sdk/nativeextensions/sdk/data/playerdata/player_item_data.h"

namespace sdk::data::playerdata {

// The wallet as the native half keeps it.
struct WalletData : Record<WalletData> {
    // Absent until an array is read; [] in the JSON makes it present but empty. A null or a value
    // that is not an array leaves it as it was.
    std::optional<std::vector<PlayerCurrencyData>> currencies;
    std::int32_t offset = 0;
    Text logic;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("currencies", self.currencies);
        field("offset", self.offset);
        field("logic", self.logic);
    }
};

// The inventory as the native half keeps it.
struct InventoryData : Record<InventoryData> {
    std::optional<std::vector<PlayerItemData>> items;
    // Kept apart from items because these records have a uniqueId, a status and properties for
    // each instance, which PlayerItemData does not add.
    std::optional<std::vector<UniquePlayerItemData>> uniqueItems;
    std::int32_t offset = 0;
    Text logic;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("items", self.items);
        field("uniqueItems", self.uniqueItems);
        field("offset", self.offset);
        field("logic", self.logic);
    }
};

// What a change of the player's data did.
struct PlayerDataUpdatedData : Record<PlayerDataUpdatedData> {
    Text reason;
    // 0 in a new record when the key is missing or null, just as when the JSON holds 0.
    std::int32_t bundleId = 0;
    std::int32_t gachaId = 0;
    // Unlike the lists inside a PerkItemData, which start empty, this one starts absent and is
    // then written as null.
    std::optional<std::vector<PerkItemData>> perkItems;
    std::optional<std::vector<PlayerItemData>> items;
    std::optional<std::vector<UniquePlayerItemData>> uniqueItems;
    std::optional<std::vector<PlayerCurrencyData>> currencies;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("reason", self.reason);
        field("bundleId", self.bundleId);
        field("gachaId", self.gachaId);
        field("perkItems", self.perkItems);
        field("items", self.items);
        field("uniqueItems", self.uniqueItems);
        field("currencies", self.currencies);
    }
};

// A new unique item and where it came from.
struct PlayerDataNewUniqueItemInfo : Record<PlayerDataNewUniqueItemInfo> {
    // Reading replaces the part as a whole and does not merge it into an earlier one: keys that
    // the new object lacks go back to their defaults.
    std::optional<UniquePlayerItemData> uniquePlayerItem;
    std::int32_t bundleId = 0;
    std::int32_t gachaId = 0;
    std::int32_t tierId = 0;
    Text reason;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("uniquePlayerItem", self.uniquePlayerItem);
        field("bundleId", self.bundleId);
        field("gachaId", self.gachaId);
        field("tierId", self.tierId);
        field("reason", self.reason);
    }
};

}  // namespace sdk::data::playerdata
