#include "sdk/nativeextensions/sdk/helpers/playerdata/player_data_views.h"

namespace sdk::helpers::playerdata {

Wallet::Wallet(const std::optional<std::vector<data::playerdata::PlayerCurrencyData>>& currencies) {
    if (!currencies) return;
    currencies_.reserve(currencies->size());
    for (const auto& c : *currencies)
        currencies_.push_back(std::make_shared<PlayerCurrency>(
            c.id, c.name, c.type, c.currentBalance, c.delta, c.imageUrl, c.displayName,
            c.displayDescription, c.limit, c.overflow));
}

Inventory::Inventory(
    const std::optional<std::vector<data::playerdata::PlayerItemData>>& items,
    const std::optional<std::vector<data::playerdata::UniquePlayerItemData>>& uniqueItems) {
    if (items)
        for (const auto& i : *items)
            items_.push_back(std::make_shared<PlayerItem>(
                i.id, i.name, i.type, i.amount, i.delta, i.value, i.imageUrl, i.reportingName,
                i.displayName, i.displayDescription, i.isGacha, i.content, i.properties, i.limit,
                i.isUnique, i.overflow));
    if (uniqueItems)
        for (const auto& u : *uniqueItems)
            uniqueItems_.push_back(std::make_shared<UniquePlayerItem>(
                u.id, u.name, u.type, u.amount, u.delta, u.imageUrl, u.reportingName, u.displayName,
                u.displayDescription, u.isGacha, u.content, u.properties, u.limit, u.isUnique,
                u.uniqueId, u.status, u.uniqueProperties));
}

}  // namespace sdk::helpers::playerdata
