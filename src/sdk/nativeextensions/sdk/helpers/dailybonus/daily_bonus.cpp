/*
 * Copies daily bonus records into view objects, level by level: DailyBonus builds a DayConfig for
 * each day record, and DayConfig builds its own collectibles.
 */
#include "sdk/nativeextensions/sdk/helpers/dailybonus/daily_bonus.h"

namespace sdk::helpers::dailybonus {

DayConfig::DayConfig(
    std::int32_t day, Text status,
    const std::optional<std::vector<data::dailybonus::HexarindCollectible>>& collectibles)
    : day_(day), status_(std::move(status)) {
    if (collectibles)
        for (const auto& c : *collectibles)
            Collectibles.emplace_back(c.id, c.type, c.amount);
}

DailyBonus::DailyBonus(Text url, Text type,
                       const std::optional<std::vector<data::dailybonus::HexarindDayConfig>>& days)
    : url_(std::move(url)), type_(std::move(type)) {
    // An absent list leaves Days empty, so callers cannot tell it from a list that was sent with
    // no days.
    if (days)
        for (const auto& d : *days)
            Days.emplace_back(d.day, d.status, d.collectibles);
}

}  // namespace sdk::helpers::dailybonus
