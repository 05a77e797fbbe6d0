/*
 * Fills a promotion and its four kinds of nested record from a JsonFields. The promotion's lists
 * are read with the same call as its plain values, and each key matches the one in the header's
 * forEachField, so both have to change together.
 */
#include "sdk/nativeextensions/sdk/data/gamedata/promotion_records.h"

namespace sdk::data::gamedata {

void HexarindPromotionAffectedEntityData::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("type", type);
}

void HexarindPromotionExtraEntityData::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("type", type);
    fields.read("amount", amount);
}

// Same three keys as the extra entity, but a type of its own, so one list cannot be assigned to
// the other.
void HexarindPromotionPriceOverrideData::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("type", type);
    fields.read("amount", amount);
}

void HexarindPromotionGameAssetData::readFields(const JsonFields& fields) {
    fields.read("name", name);
    fields.read("locale", locale);
    fields.read("position", position);
    fields.read("type", type);
    fields.read("value", value);
}

void HexarindPromotionData::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("name", name);
    fields.read("amountPurchased", amountPurchased);
    fields.read("maxPurchase", maxPurchase);
    fields.read("label", label);
    fields.read("startDate", startDate);
    fields.read("endDate", endDate);
    fields.read("affectedEntities", affectedEntities);
    fields.read("extraEntities", extraEntities);
    fields.read("priceOverride", priceOverride);
    fields.read("gameAssets", gameAssets);
    // The native side spells this one key with a lower-case s.
    fields.read("hasSplashscreen", hasSplashScreen);
}

}  // namespace sdk::data::gamedata
