#pragma once

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::helpers::playerdata {

// The player's wallet and inventory as the native half last sent them. Made empty at
// initialisation and rebuilt from each player-data status.
class PlayerDataHelper {
  public:
    // The wallet and inventory arrive as JSON texts; an update needs both.
    void UpdatePlayerData(const Text& walletString, const Text& inventoryString);
};

}  // namespace sdk::helpers::playerdata
