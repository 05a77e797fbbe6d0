/*
 * Defines a promotion with its optional lists of affected entities, extra entities, price
 * overrides and game assets. The forEachField of each record passes key and member to the caller's
 * function in declaration order, for const and mutable records alike. The records carry values
 * only: no date, purchase count or limit is checked here.
 */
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
    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("type", self.type);
    }
};

struct HexarindPromotionExtraEntityData : Record<HexarindPromotionExtraEntityData> {
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;
    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("type", self.type);
        field("amount", self.amount);
    }
};

struct HexarindPromotionPriceOverrideData : Record<HexarindPromotionPriceOverrideData> {
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;
    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("type", self.type);
        field("amount", self.amount);
    }
};

struct HexarindPromotionGameAssetData : Record<HexarindPromotionGameAssetData> {
    Text name;
    Text locale;
    Text position;
    Text type;
    Text value;
    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("name", self.name);
        field("locale", self.locale);
        field("position", self.position);
        field("type", self.type);
        field("value", self.value);
    }
};

struct HexarindPromotionData : Record<HexarindPromotionData> {
    std::int32_t id = 0;
    Text name;
    std::int32_t amountPurchased = 0;
    std::int32_t maxPurchase = 0;
    Text label;
    // Starts as NaN, so a date that was never set is distinct from 0. Ordered comparisons with NaN
    // are false: for an unset start, now >= startDate and now < startDate both fail, so test
    // std::isnan before treating a failed check as too early or too late.
    double startDate = std::nan("");
    double endDate = std::nan("");
    // Empty until a list is assigned, which differs from a list of no elements; test each of the
    // four before dereferencing.
    std::optional<std::vector<HexarindPromotionAffectedEntityData>> affectedEntities;
    std::optional<std::vector<HexarindPromotionExtraEntityData>> extraEntities;
    // A list despite the singular name; it can hold several overrides.
    std::optional<std::vector<HexarindPromotionPriceOverrideData>> priceOverride;
    std::optional<std::vector<HexarindPromotionGameAssetData>> gameAssets;
    bool hasSplashScreen = false;

    // A visitor has to accept double and bool here besides the types in the nested records.
    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("name", self.name);
        field("amountPurchased", self.amountPurchased);
        field("maxPurchase", self.maxPurchase);
        field("label", self.label);
        field("startDate", self.startDate);
        field("endDate", self.endDate);
        field("affectedEntities", self.affectedEntities);
        field("extraEntities", self.extraEntities);
        field("priceOverride", self.priceOverride);
        field("gameAssets", self.gameAssets);
        // The native side spells this one key with a lower-case s.
        field("hasSplashscreen", self.hasSplashScreen);
    }
};

}  // namespace sdk::data::gamedata
