#pragma once

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::helpers::gamedata {

// The game-data catalogue as the native half last sent it. Made empty at initialisation and
// rebuilt whole from each game-data status.
class HexarindGameDataHelper {
  public:
    void UpdateHexarindGameData(const JsonValue& gameData);
};

}  // namespace sdk::helpers::gamedata
