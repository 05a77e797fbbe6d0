#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/nativeextensions/sdk/helpers/gamedata/item.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::helpers::gamedata {

// The game-data catalogue as the native half last sent it. Made empty at initialisation and
// rebuilt whole from each game-data status.
class HexarindGameDataHelper {
  public:
    void UpdateHexarindGameData(const JsonValue& gameData);

    // The first item of the id in catalogue order, or null.
    std::shared_ptr<Item> GetItemById(std::int32_t itemId) const;

    std::vector<std::shared_ptr<Item>> Items;
};

}  // namespace sdk::helpers::gamedata
