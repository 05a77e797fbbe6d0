/*
 * Holds the current wallet and inventory views, answers lookups by scanning them, and passes
 * purchases and gacha openings on to the SDK. UpdatePlayerData decodes both texts, builds two new
 * views and then swaps them in; until then the pointers may be null, which the lookups treat as
 * nothing found. The views get the same weak SDK reference that this helper uses.
 */
#include "sdk/nativeextensions/sdk/helpers/playerdata/player_data_helper.h"

#include <algorithm>

#include "sdk/nativeextensions/sdk/hexarind.h"

namespace sdk::helpers::playerdata {

namespace {

// A record list as the log shows it: an array, or null when absent.
template <class R>
JsonValue listJson(const std::optional<std::vector<R>>& list) {
    if (!list) return std::nullopt;
    Json array = Json::array();
    for (const auto& element : *list)
        array.push_back(element.toJson());
    return array;
}

}  // namespace

// The shared search behind InventoryHasItem, GetItem and GetItemAmount. It looks only at the plain
// items; unique ones are found through GetUniqueItem.
std::shared_ptr<PlayerItem> PlayerDataHelper::findItem(std::int32_t itemId) const {
    if (!Inventory) return nullptr;
    for (const auto& item : Inventory->GetItems())
        if (item->Id == itemId) return item;
    return nullptr;
}

bool PlayerDataHelper::InventoryHasItem(std::int32_t itemId) const {
    return findItem(itemId) != nullptr;
}

std::shared_ptr<gamedata::Item> PlayerDataHelper::GetItem(std::int32_t itemId) const {
    // The caller gets the inventory's own object under its base type, not a copy, so writing to
    // its public fields shows in later lookups.
    return findItem(itemId);
}

std::int32_t PlayerDataHelper::GetItemAmount(std::int32_t itemId) const {
    auto item = findItem(itemId);
    // An item that is listed with amount 0 gives 0, so -1 is kept apart from "has none left".
    return item ? item->GetAmount() : -1;
}

std::int32_t PlayerDataHelper::GetCurrencyBalance(std::int32_t currencyId) const {
    if (!Wallet) return -1;
    for (const auto& currency : Wallet->GetCurrencies())
        if (currency->GetId() == currencyId) return currency->GetCurrentBalance();
    return -1;
}

bool PlayerDataHelper::InventoryHasUniquePlayerItem(const Text& uniqueId) const {
    return GetUniqueItem(uniqueId) != nullptr;
}

std::shared_ptr<UniquePlayerItem> PlayerDataHelper::GetUniqueItem(const Text& uniqueId) const {
    if (!Inventory) return nullptr;
    for (const auto& item : Inventory->GetUniqueItems())
        if (item->UniqueId == uniqueId) return item;
    return nullptr;
}

std::vector<std::shared_ptr<PlayerItem>> PlayerDataHelper::GetGachas() const {
    std::vector<std::shared_ptr<PlayerItem>> gachas;
    if (!Inventory) return gachas;
    // Unique items are not searched, even when they are marked as gachas.
    for (const auto& item : Inventory->GetItems())
        if (item->IsGacha) gachas.push_back(item);
    return gachas;
}

void PlayerDataHelper::BuyBundle(std::int32_t bundleId, const Text& reason, const Text& location,
                                 const Text& reasonDetails, const Text& transactionId) const {
    // The locked pointer keeps the SDK alive until the call returns. The last argument stands for
    // the perks, which this helper does not offer.
    if (auto sdk = sdk_.lock())
        sdk->BuyBundle(bundleId, reason, location, reasonDetails, transactionId, std::nullopt);
}

void PlayerDataHelper::OpenGacha(std::int32_t gachaId, const Text& reason, const Text& location,
                                 const Text& reasonDetails) const {
    if (auto sdk = sdk_.lock())
        sdk->OpenGacha(gachaId, reason, location, reasonDetails, std::nullopt);
}

void PlayerDataHelper::UpdatePlayerData(const Text& walletString, const Text& inventoryString) {
    // If either text is absent, both old views stay, so wallet and inventory do not come from
    // different updates.
    if (!walletString || !inventoryString) return;
    auto wallet = data::playerdata::WalletData::FromJSONString(walletString);
    auto inventory = data::playerdata::InventoryData::FromJSONString(inventoryString);

    // The qualified name is needed because inside this class Wallet means the field.
    auto newWallet = std::make_shared<playerdata::Wallet>(wallet.currencies, sdk_);
    Hexarind::Log("INVENTORY 1 items: " + JSONHelper::Write(listJson(inventory.items)) +
                  " uniqueItemData: " + JSONHelper::Write(listJson(inventory.uniqueItems)));
    auto newInventory =
        std::make_shared<playerdata::Inventory>(inventory.items, inventory.uniqueItems, sdk_);
    // Both views are complete before either field changes, so an exception while building leaves
    // the old pair in place. Callers that still hold the old pointers keep the old data.
    Wallet = std::move(newWallet);
    Inventory = std::move(newInventory);
}

}  // namespace sdk::helpers::playerdata
