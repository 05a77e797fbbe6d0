/*
 * Answers which bundles, shop entries and tabs have a promotion, and replaces the promotion list
 * from a status payload. A tab asks about its entries, an entry about its bundle, and a bundle is
 * looked for among the affected entities of the listed promotions. The lookups scan the list
 * afresh each time, so a new list takes effect at once.
 */
#include "sdk/nativeextensions/sdk/helpers/promotions/promotions_helper.h"

#include <algorithm>

#include "runtime/json_read.h"
#include "sdk/nativeextensions/sdk/data/gamedata/promotion_records.h"

namespace sdk::helpers::promotions {

namespace {

constexpr const char* BUNDLE = "BUNDLE";

}  // namespace

// The first match in list order wins when several promotions cover the bundle. The result shares
// ownership, so it outlives a later replacement of the list.
std::shared_ptr<Promotion> PromotionsHelper::GetBundlePromotion(std::int32_t bundleId) const {
    for (const auto& promotion : promotions)
        for (const auto& entity : promotion->AffectedEntities)
            if (entity.GetId() == bundleId && entity.GetType() == BUNDLE) return promotion;
    return nullptr;
}

bool PromotionsHelper::HasBundlePromotion(std::int32_t bundleId) const {
    return std::any_of(promotions.begin(), promotions.end(), [&](const auto& promotion) {
        const auto& entities = promotion->AffectedEntities;
        return std::any_of(entities.begin(), entities.end(),
                           [&](const AffectedEntity& e) { return e.GetId() == bundleId; });
    });
}

bool PromotionsHelper::HasActiveEntryPromotion(const gamedata::Entry& entry) const {
    // The type is tested first, so an entry that is no bundle never matches by a coincidentally
    // equal id.
    return entry.GetType() == BUNDLE && HasBundlePromotion(entry.GetId());
}

bool PromotionsHelper::HasActiveTabPromotion(const gamedata::Tab& tab) const {
    const auto& entries = tab.GetEntries();
    // Stops at the first hit; a tab without entries gives false. Entries are dereferenced
    // unchecked, so they must not be null.
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& entry) { return HasActiveEntryPromotion(*entry); });
}

bool PromotionsHelper::UpdatePromotions(const JsonValue& promotionsData) {
    // No payload, or one without the list, counts as success: the old list stays and the event is
    // still raised.
    if (!promotionsData) return true;
    Text text;
    data::JsonFields(promotionsData).read("promotions", text);
    if (!text) return true;
    // The list arrives as JSON text inside the payload.
    std::optional<Json> read = rt::readJson(*text, rt::JsonSource::NativeText).value;
    if (!read || !read->is_array()) return false;
    const Json& parsed = *read;

    // Built aside and moved in at the end, so an exception on one element leaves the previous list
    // whole. The text "[]" gives an empty list and clears the promotions.
    std::vector<std::shared_ptr<Promotion>> list;
    list.reserve(parsed.size());
    for (const Json& element : parsed) {
        auto r = data::gamedata::HexarindPromotionData::FromJSONObject(element);
        list.push_back(std::make_shared<Promotion>(
            r.id, r.name, r.amountPurchased, r.maxPurchase, r.label, r.startDate, r.endDate,
            r.affectedEntities, r.extraEntities, r.priceOverride, r.gameAssets, r.hasSplashScreen));
    }
    promotions = std::move(list);
    return true;
}

}  // namespace sdk::helpers::promotions
