#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/player_data_views.h"

namespace sdk::helpers::playerdata {

// The player's wallet and inventory as the native half last sent them. Made empty at
// initialisation and rebuilt from each player-data status; it never changes its own copy.
// Lookups give the first match in the native data's order. Changes go to the SDK that made
// the helper, and do nothing once it is gone.
class PlayerDataHelper {
  public:
    explicit PlayerDataHelper(std::weak_ptr<Hexarind> sdk = {}) : sdk_(std::move(sdk)) {}

    std::shared_ptr<playerdata::Wallet> Wallet;
    std::shared_ptr<playerdata::Inventory> Inventory;

    bool InventoryHasItem(std::int32_t itemId) const;
    std::shared_ptr<gamedata::Item> GetItem(std::int32_t itemId) const;
    // -1 without an inventory or such an item.
    std::int32_t GetItemAmount(std::int32_t itemId) const;
    // -1 without a wallet or such a currency.
    std::int32_t GetCurrencyBalance(std::int32_t currencyId) const;
    bool InventoryHasUniquePlayerItem(const Text& uniqueId) const;
    std::shared_ptr<UniquePlayerItem> GetUniqueItem(const Text& uniqueId) const;
    std::vector<std::shared_ptr<PlayerItem>> GetGachas() const;

    // Both without perks.
    void BuyBundle(std::int32_t bundleId, const Text& reason, const Text& location,
                   const Text& reasonDetails = std::nullopt,
                   const Text& transactionId = std::nullopt) const;
    void OpenGacha(std::int32_t gachaId, const Text& reason, const Text& location,
                   const Text& reasonDetails = std::nullopt) const;

    // The wallet and inventory arrive as JSON texts; an update needs both.
    void UpdatePlayerData(const Text& walletString, const Text& inventoryString);

  private:
    std::shared_ptr<PlayerItem> findItem(std::int32_t itemId) const;

    std::weak_ptr<Hexarind> sdk_;
};

}  // namespace sdk::helpers::playerdata
