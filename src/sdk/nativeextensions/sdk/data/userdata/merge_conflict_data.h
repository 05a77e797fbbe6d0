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

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

// One saved game state.
struct ConflictedGameStateObjectData : Record<ConflictedGameStateObjectData> {
    Text access;
    Text data;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

// The saved game states of one side; the list is always there.
struct ConflictedGameStateData : Record<ConflictedGameStateData> {
    std::vector<ConflictedGameStateObjectData> gameStates;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

// When and where one side was saved. The times read numbers and numeric texts alike; a
// missing time is NaN, a null one 0.
struct MetaData : Record<MetaData> {
    double clientTime = std::numeric_limits<double>::quiet_NaN();
    double timezoneOffset = std::numeric_limits<double>::quiet_NaN();
    Text deviceModel;
    double serverTime = std::numeric_limits<double>::quiet_NaN();
    Text appVersion;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

// One side of a merge conflict; a missing part stays absent.
struct MergeConflictData : Record<MergeConflictData> {
    std::optional<ConflictedPlayerData> playerData;
    std::optional<ConflictedGameStateData> gameState;
    std::optional<MetaData> metaData;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

}  // namespace sdk::data::userdata
