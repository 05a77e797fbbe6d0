/*
 * Holds the lookups over the catalogue and the update that replaces it. Lookups scan the shared
 * lists from the front and return shared pointers, or null when nothing matches. An update turns
 * the JSON into records, builds new views from them and then swaps the lists, so an object handed
 * out earlier stays alive but is no longer part of the catalogue.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/hexarind_game_data_helper.h"

#include <algorithm>

#include "sdk/nativeextensions/sdk/hexarind.h"

namespace sdk::helpers::gamedata {

namespace {

// With duplicates the first in list order wins. Elements are dereferenced without a test, so the
// lists must hold no null pointers; the update fills them only from make_shared.
template <class T, class Test>
std::shared_ptr<T> firstOf(const std::vector<std::shared_ptr<T>>& list, Test test) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return test(*e); });
    return it == list.end() ? nullptr : *it;
}

}  // namespace

std::shared_ptr<Bundle> HexarindGameDataHelper::GetBundleById(std::int32_t bundleId) const {
    return firstOf(Bundles, [&](const Bundle& b) { return b.GetId() == bundleId; });
}

std::shared_ptr<Bundle> HexarindGameDataHelper::GetBundleByName(const Text& name) const {
    // The comparison is exact, including case. Two absent texts compare equal, so an absent name
    // finds the first bundle that has no name.
    return firstOf(Bundles, [&](const Bundle& b) { return b.GetName() == name; });
}

std::shared_ptr<Item> HexarindGameDataHelper::GetItemById(std::int32_t itemId) const {
    // Gachas are kept in Items too, so this finds them as well as ordinary items.
    return firstOf(Items, [&](const Item& i) { return i.Id == itemId; });
}

std::shared_ptr<Item> HexarindGameDataHelper::GetItemByName(const Text& name) const {
    return firstOf(Items, [&](const Item& i) { return i.Name == name; });
}

std::shared_ptr<Item> HexarindGameDataHelper::GetGachaById(std::int32_t gachaId) const {
    // Both conditions are tested on the same item, so an ordinary item with this id is passed over
    // and the search goes on.
    return firstOf(Items, [&](const Item& i) { return i.Id == gachaId && i.IsGacha; });
}

std::shared_ptr<Item> HexarindGameDataHelper::GetGachaByName(const Text& name) const {
    return firstOf(Items, [&](const Item& i) { return i.Name == name && i.IsGacha; });
}

std::vector<std::shared_ptr<Item>> HexarindGameDataHelper::GetAllGachas() const {
    // The vector is a fresh copy that the caller may change freely, but the items in it are shared
    // with the catalogue.
    std::vector<std::shared_ptr<Item>> gachas;
    std::copy_if(Items.begin(), Items.end(), std::back_inserter(gachas),
                 [](const auto& item) { return item->IsGacha; });
    return gachas;
}

std::shared_ptr<Currency> HexarindGameDataHelper::GetCurrencyById(std::int32_t currencyId) const {
    return firstOf(Currencies, [&](const Currency& c) { return c.GetId() == currencyId; });
}

std::shared_ptr<Currency> HexarindGameDataHelper::GetCurrencyByName(const Text& name) const {
    return firstOf(Currencies, [&](const Currency& c) { return c.GetName() == name; });
}

void HexarindGameDataHelper::UpdateHexarindGameData(const JsonValue& gameData) {
    // A missing value leaves the present catalogue as it was.
    if (!gameData) return;
    auto record = data::gamedata::HexarindGameData::FromJSONObject(gameData);

    // The new lists are built in locals first, so an exception while building them leaves the old
    // catalogue in place.
    std::vector<std::shared_ptr<Currency>> currencies;
    if (record.currencies)
        for (const auto& c : *record.currencies)
            currencies.push_back(std::make_shared<Currency>(
                c.id, c.name, c.type, c.imageUrl, c.displayName, c.displayDescription, c.limit));

    std::vector<std::shared_ptr<Item>> items;
    if (record.items)
        for (const auto& i : *record.items)
            items.push_back(std::make_shared<Item>(
                i.id, i.name, i.type, i.imageUrl, i.reportingName, i.displayName,
                i.displayDescription, i.isGacha, i.content, i.properties, i.limit, i.isUnique));

    std::vector<std::shared_ptr<Bundle>> bundles;
    if (record.bundles)
        for (const auto& b : *record.bundles)
            bundles.push_back(std::make_shared<Bundle>(b.id, b.name, b.prices, b.items, b.imageUrl,
                                                       b.displayName, b.displayDescription,
                                                       b.properties));

    // This replaces and does not merge: if the record has items but no currencies, the earlier
    // currencies are gone afterwards.
    Currencies = std::move(currencies);
    Items = std::move(items);
    Bundles = std::move(bundles);
    // The member Shop hides the class of the same name here, so the type has to be written with
    // its namespace.
    Shop = std::make_shared<gamedata::Shop>(record.shop);
    Hexarind::Log("Hexarind Game Data Updated");
}

}  // namespace sdk::helpers::gamedata
