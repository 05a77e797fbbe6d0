/*
 * Declares the views of a daily bonus, which own copies of their values and so do not depend on
 * the records they were made from.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "sdk/nativeextensions/sdk/data/dailybonus/daily_bonus_data.h"
#include "sdk/nativeextensions/sdk/helpers/entity_amount.h"

namespace sdk::helpers::dailybonus {

// The daily bonus as callers see it: the calendar of days and what each gives.
class Collectible : public EntityAmount {
    using EntityAmount::EntityAmount;
};

class DayConfig {
  public:
    DayConfig(
        std::int32_t day, Text status,
        const std::optional<std::vector<data::dailybonus::HexarindCollectible>>& collectibles);

    std::int32_t GetDay() const { return day_; }
    const Text& GetStatus() const { return status_; }

    // Public and changeable, unlike the day and status. The records' order is kept, and adding
    // elements later may invalidate references to existing ones.
    std::vector<Collectible> Collectibles;

  private:
    std::int32_t day_;
    Text status_;
};

class DailyBonus {
  public:
    DailyBonus(Text url, Text type,
               const std::optional<std::vector<data::dailybonus::HexarindDayConfig>>& days);

    // Returns a reference into this object, so it must not be used after the DailyBonus is gone.
    const Text& GetUrl() const { return url_; }
    const Text& GetType() const { return type_; }

    std::vector<DayConfig> Days;

  private:
    Text url_;
    Text type_;
};

}  // namespace sdk::helpers::dailybonus
