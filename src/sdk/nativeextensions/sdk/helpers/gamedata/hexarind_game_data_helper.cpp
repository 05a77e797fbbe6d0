#include "sdk/nativeextensions/sdk/helpers/gamedata/hexarind_game_data_helper.h"

namespace sdk::helpers::gamedata {

void HexarindGameDataHelper::UpdateHexarindGameData(const JsonValue& /*gameData*/) {}

}  // namespace sdk::helpers::gamedata
