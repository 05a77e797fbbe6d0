/*
 * Reads and writes the record's data and provider; inside the struct, sdk::data names the
 * namespace and plain data the member.
 */
#include "sdk/nativeextensions/sdk/data/gamestate/other_users_game_state_data.h"

namespace sdk::data::gamestate {

void OtherUsersGameStateData::readFields(const JsonFields& fields) {
    fields.read("data", data);
    fields.read("provider", provider);
}

Json OtherUsersGameStateData::toJson() const {
    return Json{{"data", sdk::data::toJson(data)}, {"provider", sdk::data::toJson(provider)}};
}

}  // namespace sdk::data::gamestate
