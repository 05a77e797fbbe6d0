/*
 * Turns the records of one promotion into view objects and decides whether it is still on sale.
 * The constructor copies the lists out of the records, so the view does not depend on them
 * afterwards.
 */
#include "sdk/nativeextensions/sdk/helpers/promotions/promotion_views.h"

#include <chrono>

namespace sdk::helpers::promotions {

Promotion::Promotion(
    std::int32_t id, Text name, std::int32_t amountPurchased, std::int32_t maxPurchase, Text label,
    double startDate, double endDate,
    const std::optional<std::vector<data::gamedata::HexarindPromotionAffectedEntityData>>&
        affectedEntities,
    const std::optional<std::vector<data::gamedata::HexarindPromotionExtraEntityData>>&
        extraEntities,
    const std::optional<std::vector<data::gamedata::HexarindPromotionPriceOverrideData>>&
        priceOverrides,
    const std::optional<std::vector<data::gamedata::HexarindPromotionGameAssetData>>& gameAssets,
    bool hasSplashScreen)
    : id_(id),
      name_(std::move(name)),
      amountPurchased_(amountPurchased),
      maxPurchase_(maxPurchase),
      label_(std::move(label)),
      startDate_(startDate),
      endDate_(endDate),
      hasSplashScreen_(hasSplashScreen) {
    // An absent list leaves its vector empty, so readers cannot tell it from a list sent empty.
    // The order of the records is kept.
    if (affectedEntities)
        for (const auto& e : *affectedEntities)
            AffectedEntities.emplace_back(e.id, e.type);
    if (extraEntities)
        for (const auto& e : *extraEntities)
            ExtraEntities.emplace_back(e.id, e.type, e.amount);
    if (priceOverrides)
        for (const auto& e : *priceOverrides)
            PriceOverrides.emplace_back(e.id, e.type, e.amount);
    if (gameAssets)
        for (const auto& a : *gameAssets)
            GameAssets.emplace_back(a.name, a.locale, a.position, a.type, a.value);
}

bool Promotion::IsValidAt(double nowMs) const {
    // NaN compares false, so a promotion without an end is never valid.
    bool beforeEnd = endDate_ > nowMs;
    // With a maximum of 3, 2 purchases pass and 3 fail; with a maximum of 0, any count passes. The
    // end itself is already too late, as the comparison is strict.
    return beforeEnd && (amountPurchased_ < maxPurchase_ || maxPurchase_ == 0);
}

bool Promotion::IsValid() const {
    using namespace std::chrono;
    // The clock is read on each call, so two calls around the end date can differ.
    return IsValidAt(static_cast<double>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
}

}  // namespace sdk::helpers::promotions
