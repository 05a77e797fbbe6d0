#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/data/playerdata/player_data.h"

namespace sdk::data::userdata {

// The player data of one side of a merge conflict; a missing part stays absent.
struct ConflictedPlayerData : Record<ConflictedPlayerData> {
    std::optional<playerdata::WalletData> wallet;
    std::optional<playerdata::InventoryData> inventory;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("wallet", self.wallet);
        field("inventory", self.inventory);
    }
};

// One saved game state.
struct ConflictedGameStateObjectData : Record<ConflictedGameStateObjectData> {
    Text access;
    Text data;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("access", self.access);
        field("data", self.data);
    }
};

// The saved game states of one side; the list is always there.
struct ConflictedGameStateData : Record<ConflictedGameStateData> {
    std::vector<ConflictedGameStateObjectData> gameStates;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("gameStates", self.gameStates);
    }
};

// When and where one side was saved. The times read numbers and numeric texts alike; a
// missing time is NaN, a null one 0.
struct MetaData : Record<MetaData> {
    double clientTime = std::numeric_limits<double>::quiet_NaN();
    double timezoneOffset = std::numeric_limits<double>::quiet_NaN();
    Text deviceModel;
    double serverTime = std::numeric_limits<double>::quiet_NaN();
    Text appVersion;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("clientTime", nullIsZero(self.clientTime));
        field("timezoneOffset", nullIsZero(self.timezoneOffset));
        field("deviceModel", self.deviceModel);
        field("serverTime", nullIsZero(self.serverTime));
        field("appVersion", self.appVersion);
    }
};

// One side of a merge conflict; a missing part stays absent.
struct MergeConflictData : Record<MergeConflictData> {
    std::optional<ConflictedPlayerData> playerData;
    std::optional<ConflictedGameStateData> gameState;
    std::optional<MetaData> metaData;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("playerData", self.playerData);
        field("gameState", self.gameState);
        field("metaData", self.metaData);
    }
};

}  // namespace sdk::data::userdata
