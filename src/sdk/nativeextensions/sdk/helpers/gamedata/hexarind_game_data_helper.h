#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/nativeextensions/sdk/helpers/gamedata/game_data_views.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::helpers::gamedata {

// The game-data catalogue as the native half last sent it. Made empty at initialisation and
// rebuilt whole from each game-data status; lookups give the first match in catalogue order.
class HexarindGameDataHelper {
  public:
    std::shared_ptr<gamedata::Shop> Shop;
    std::vector<std::shared_ptr<Currency>> Currencies;
    std::vector<std::shared_ptr<Item>> Items;
    std::vector<std::shared_ptr<Bundle>> Bundles;

    std::shared_ptr<Bundle> GetBundleById(std::int32_t bundleId) const;
    std::shared_ptr<Bundle> GetBundleByName(const Text& name) const;
    std::shared_ptr<Item> GetItemById(std::int32_t itemId) const;
    std::shared_ptr<Item> GetItemByName(const Text& name) const;
    std::shared_ptr<Item> GetGachaById(std::int32_t gachaId) const;
    std::shared_ptr<Item> GetGachaByName(const Text& name) const;
    std::vector<std::shared_ptr<Item>> GetAllGachas() const;
    std::shared_ptr<Currency> GetCurrencyById(std::int32_t currencyId) const;
    std::shared_ptr<Currency> GetCurrencyByName(const Text& name) const;

    // Replaces all four fields from the status's object; an absent object changes nothing.
    void UpdateHexarindGameData(const JsonValue& gameData);
};

}  // namespace sdk::helpers::gamedata
