/*
 * Holds a promotion in memory together with the entities it affects, its extras, its price
 * overrides and its assets. PromotionsHelper builds these objects from the parsed list and
 * searches AffectedEntities to find the promotion of a bundle. The getters that return text give
 * references into the object, so they last only as long as it does.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "sdk/nativeextensions/sdk/data/gamedata/promotion_records.h"
#include "sdk/nativeextensions/sdk/helpers/entity_amount.h"

namespace sdk::helpers::promotions {

// Names one thing the promotion applies to. Finding a bundle's promotion compares both the id and
// the type text.
class AffectedEntity {
  public:
    AffectedEntity(std::int32_t id, Text type) : id_(id), type_(std::move(type)) {}
    std::int32_t GetId() const { return id_; }
    const Text& GetType() const { return type_; }

  private:
    std::int32_t id_;
    Text type_;
};

// Inherits the base constructor, so it is built from id, type and amount. Being its own type keeps
// extras from being mixed up with price overrides, which have the same shape.
class ExtraEntity : public EntityAmount {
    using EntityAmount::EntityAmount;
};

class PriceOverride : public EntityAmount {
    using EntityAmount::EntityAmount;
};

class GameAsset {
  public:
    // All five arguments are of one type, so the compiler cannot catch a wrong order; the caller
    // passes name, locale, position, type, value.
    GameAsset(Text name, Text locale, Text position, Text type, Text value)
        : name_(std::move(name)),
          locale_(std::move(locale)),
          position_(std::move(position)),
          type_(std::move(type)),
          value_(std::move(value)) {}
    const Text& GetName() const { return name_; }
    const Text& GetLocale() const { return locale_; }
    const Text& GetPosition() const { return position_; }
    const Text& GetType() const { return type_; }
    const Text& GetValue() const { return value_; }

  private:
    Text name_;
    Text locale_;
    Text position_;
    Text type_;
    Text value_;
};

class Promotion {
  public:
    Promotion(std::int32_t id, Text name, std::int32_t amountPurchased, std::int32_t maxPurchase,
              Text label, double startDate, double endDate,
              const std::optional<std::vector<data::gamedata::HexarindPromotionAffectedEntityData>>&
                  affectedEntities,
              const std::optional<std::vector<data::gamedata::HexarindPromotionExtraEntityData>>&
                  extraEntities,
              const std::optional<std::vector<data::gamedata::HexarindPromotionPriceOverrideData>>&
                  priceOverrides,
              const std::optional<std::vector<data::gamedata::HexarindPromotionGameAssetData>>&
                  gameAssets,
              bool hasSplashScreen);

    std::int32_t GetId() const { return id_; }
    const Text& GetName() const { return name_; }
    std::int32_t GetAmountPurchased() const { return amountPurchased_; }
    // Changes what IsValid answers: with a maximum of 1, setting 1 ends the sale. The count is
    // stored unchecked, and it is lost when the next update builds new Promotion objects.
    void SetAmountPurchased(std::int32_t amountPurchased) { amountPurchased_ = amountPurchased; }
    std::int32_t GetMaxPurchase() const { return maxPurchase_; }
    const Text& GetLabel() const { return label_; }
    double GetStartDate() const { return startDate_; }
    // Compared with milliseconds of Unix time, so it must be in that unit.
    double GetEndDate() const { return endDate_; }
    bool GetHasSplashScreen() const { return hasSplashScreen_; }
    // Still on sale now: before its end and not bought out (a maximum of 0 has no limit).
    bool IsValid() const;
    // The same test at a given time in milliseconds of Unix time.
    bool IsValidAt(double nowMs) const;

    // Filled once by the constructor and open to change by callers; a change here alters what the
    // helper's bundle lookups find.
    std::vector<AffectedEntity> AffectedEntities;
    std::vector<ExtraEntity> ExtraEntities;
    std::vector<PriceOverride> PriceOverrides;
    std::vector<GameAsset> GameAssets;

  private:
    std::int32_t id_;
    Text name_;
    std::int32_t amountPurchased_;
    std::int32_t maxPurchase_;
    Text label_;
    double startDate_;
    double endDate_;
    bool hasSplashScreen_;
};

}  // namespace sdk::helpers::promotions
