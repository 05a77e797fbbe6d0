#include "sdk/nativeextensions/sdk/helpers/gamedata/hexarind_game_data_helper.h"

namespace sdk::helpers::gamedata {

void HexarindGameDataHelper::UpdateHexarindGameData(const JsonValue& /*gameData*/) {}

std::shared_ptr<Item> HexarindGameDataHelper::GetItemById(std::int32_t itemId) const {
    for (const auto& item : Items)
        if (item->Id == itemId) return item;
    return nullptr;
}

}  // namespace sdk::helpers::gamedata
