/*
 * Turns decoded player records into the shared objects that callers read, and forwards requested
 * changes to the SDK. The constructors copy the records in order and keep a weak reference to the
 * SDK. The change methods lock that reference, pass their arguments on and leave the lists here as
 * they are. New amounts therefore show only in a view built from later records.
 */
#include "sdk/nativeextensions/sdk/helpers/playerdata/player_data_views.h"

#include "sdk/nativeextensions/sdk/hexarind.h"

namespace sdk::helpers::playerdata {

Wallet::Wallet(const std::optional<std::vector<data::playerdata::PlayerCurrencyData>>& currencies,
               std::weak_ptr<Hexarind> sdk)
    : sdk_(std::move(sdk)) {
    // An absent list gives an empty wallet, not an error, so GetCurrencies can be walked without a
    // check.
    if (!currencies) return;
    currencies_.reserve(currencies->size());
    // Record order is kept because lookups by id take the first match.
    for (const auto& c : *currencies)
        currencies_.push_back(std::make_shared<PlayerCurrency>(
            c.id, c.name, c.type, c.currentBalance, c.delta, c.imageUrl, c.displayName,
            c.displayDescription, c.limit, c.overflow));
}

Inventory::Inventory(
    const std::optional<std::vector<data::playerdata::PlayerItemData>>& items,
    const std::optional<std::vector<data::playerdata::UniquePlayerItemData>>& uniqueItems,
    std::weak_ptr<Hexarind> sdk)
    : sdk_(std::move(sdk)) {
    // The two lists are independent: either may be absent and leaves only its own vector empty.
    if (items)
        for (const auto& i : *items)
            items_.push_back(std::make_shared<PlayerItem>(
                i.id, i.name, i.type, i.amount, i.delta, i.value, i.imageUrl, i.reportingName,
                i.displayName, i.displayDescription, i.isGacha, i.content, i.properties, i.limit,
                i.isUnique, i.overflow));
    // Unique records go into their own vector and carry an id, a status and properties of their
    // own; no value or overflow is passed for them.
    if (uniqueItems)
        for (const auto& u : *uniqueItems)
            uniqueItems_.push_back(std::make_shared<UniquePlayerItem>(
                u.id, u.name, u.type, u.amount, u.delta, u.imageUrl, u.reportingName, u.displayName,
                u.displayDescription, u.isGacha, u.content, u.properties, u.limit, u.isUnique,
                u.uniqueId, u.status, u.uniqueProperties));
}

// Only asks for the change. Balances read from this wallet stay the same afterwards, so a caller
// must not expect GetCurrentBalance to include the amount.
void Wallet::Add(std::int32_t currencyId, std::int32_t amount, const Text& reason,
                 const Text& location, const Text& reasonDetails, const Text& transactionId) const {
    // Locking gives a strong reference for the length of the call, so the SDK cannot be destroyed
    // halfway through it. The other methods below rely on the same pattern.
    if (auto sdk = sdk_.lock())
        sdk->AddCurrencyToWallet(currencyId, amount, reason, location, reasonDetails,
                                 transactionId);
}

// The amount goes on as given, without a change of sign: to take 5 away, pass 5, since the
// direction lies in the SDK method that is called. It is not compared with the balance here.
void Wallet::Subtract(std::int32_t currencyId, std::int32_t amount, const Text& reason,
                      const Text& location, const Text& reasonDetails,
                      const Text& transactionId) const {
    if (auto sdk = sdk_.lock())
        sdk->SubtractCurrencyFromWallet(currencyId, amount, reason, location, reasonDetails,
                                        transactionId);
}

// Items already listed keep their amount, and an item id that is new to the player does not appear
// in this view.
void Inventory::Add(std::int32_t itemId, std::int32_t amount, const Text& reason,
                    const Text& location, const Text& reasonDetails,
                    const Text& transactionId) const {
    if (auto sdk = sdk_.lock())
        sdk->AddItemToInventory(itemId, amount, reason, location, reasonDetails, transactionId);
}

// Neither the item's presence nor its amount is checked here; the request goes on even if this
// view does not list the item.
void Inventory::Subtract(std::int32_t itemId, std::int32_t amount, const Text& reason,
                         const Text& location, const Text& reasonDetails,
                         const Text& transactionId) const {
    if (auto sdk = sdk_.lock())
        sdk->SubtractItemFromInventory(itemId, amount, reason, location, reasonDetails,
                                       transactionId);
}

std::shared_ptr<UniquePlayerItem> Inventory::CreateUniqueItem(std::int32_t itemId,
                                                              const Text& uniqueId) const {
    auto sdk = sdk_.lock();
    // The result is null once the SDK is gone, so test it before filling in the item.
    return sdk ? sdk->CreateUniqueItem(itemId, uniqueId) : nullptr;
}

// The item is handed to the SDK by reference and is not put into uniqueItems_, so GetUniqueItems
// on this view does not show it.
void Inventory::AddUniqueItemToInventory(const UniquePlayerItem& uniquePlayerItem,
                                         const Text& reason, const Text& location,
                                         const Text& reasonDetails,
                                         const Text& transactionId) const {
    if (auto sdk = sdk_.lock())
        sdk->AddUniqueItemToInventory(uniquePlayerItem, reason, location, reasonDetails,
                                      transactionId);
}

// The item passed in is the one forwarded; it is not matched against uniqueItems_, and the entry
// held here is not replaced.
void Inventory::UpdateUniqueItemFromInventory(const UniquePlayerItem& uniquePlayerItem,
                                              const Text& reason, const Text& location,
                                              const Text& reasonDetails,
                                              const Text& transactionId) const {
    if (auto sdk = sdk_.lock())
        sdk->UpdateUniqueItemFromInventory(uniquePlayerItem, reason, location, reasonDetails,
                                           transactionId);
}

// Takes a pointer where adding and updating take a reference, and passes it on untested, null
// included. The entry stays in this view after the call.
void Inventory::RemoveUniqueItemFromInventory(const UniquePlayerItem* uniquePlayerItem,
                                              const Text& reason, const Text& location,
                                              const Text& reasonDetails,
                                              const Text& transactionId) const {
    if (auto sdk = sdk_.lock())
        sdk->RemoveUniqueItemFromInventory(uniquePlayerItem, reason, location, reasonDetails,
                                           transactionId);
}

}  // namespace sdk::helpers::playerdata
