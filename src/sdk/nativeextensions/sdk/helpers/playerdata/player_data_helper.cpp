#include "sdk/nativeextensions/sdk/helpers/playerdata/player_data_helper.h"

namespace sdk::helpers::playerdata {

void PlayerDataHelper::UpdatePlayerData(const Text& /*walletString*/,
                                        const Text& /*inventoryString*/) {}

}  // namespace sdk::helpers::playerdata
