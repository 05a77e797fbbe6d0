#pragma once

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::data::gamestate {

// A game state loaded from other users.
struct OtherUsersGameStateData : Record<OtherUsersGameStateData> {
    JsonValue data;
    Text provider;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("data", self.data);
        field("provider", self.provider);
    }
};

}  // namespace sdk::data::gamestate
