#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::data::gamedata {

struct HexarindPromotionAffectedEntityData : Record<HexarindPromotionAffectedEntityData> {
    std::int32_t id = 0;
    Text type;
    void readFields(const JsonFields& fields);
};

struct HexarindPromotionExtraEntityData : Record<HexarindPromotionExtraEntityData> {
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;
    void readFields(const JsonFields& fields);
};

struct HexarindPromotionPriceOverrideData : Record<HexarindPromotionPriceOverrideData> {
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;
    void readFields(const JsonFields& fields);
};

struct HexarindPromotionGameAssetData : Record<HexarindPromotionGameAssetData> {
    Text name;
    Text locale;
    Text position;
    Text type;
    Text value;
    void readFields(const JsonFields& fields);
};

struct HexarindPromotionData : Record<HexarindPromotionData> {
    std::int32_t id = 0;
    Text name;
    std::int32_t amountPurchased = 0;
    std::int32_t maxPurchase = 0;
    Text label;
    double startDate = std::nan("");
    double endDate = std::nan("");
    std::optional<std::vector<HexarindPromotionAffectedEntityData>> affectedEntities;
    std::optional<std::vector<HexarindPromotionExtraEntityData>> extraEntities;
    std::optional<std::vector<HexarindPromotionPriceOverrideData>> priceOverride;
    std::optional<std::vector<HexarindPromotionGameAssetData>> gameAssets;
    bool hasSplashScreen = false;

    void readFields(const JsonFields& fields);
};

}  // namespace sdk::data::gamedata
