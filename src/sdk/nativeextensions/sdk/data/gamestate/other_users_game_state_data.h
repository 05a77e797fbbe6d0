#pragma once

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::data::gamestate {

// A game state loaded from other users.
struct OtherUsersGameStateData : Record<OtherUsersGameStateData> {
    JsonValue data;
    Text provider;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

}  // namespace sdk::data::gamestate
