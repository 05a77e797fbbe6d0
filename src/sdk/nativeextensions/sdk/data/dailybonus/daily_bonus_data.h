#pragma once

#include <cstdint>
#include <vector>

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::data::dailybonus {

// The daily bonus configuration as the native half hands it over.
struct HexarindCollectible : Record<HexarindCollectible> {
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;

    void readFields(const JsonFields& fields);
};

struct HexarindDayConfig : Record<HexarindDayConfig> {
    std::int32_t day = 0;
    Text status;
    std::optional<std::vector<HexarindCollectible>> collectibles;

    void readFields(const JsonFields& fields);
};

struct HexarindDailyBonus : Record<HexarindDailyBonus> {
    Text url;
    Text type;
    std::optional<std::vector<HexarindDayConfig>> days;

    void readFields(const JsonFields& fields);
};

// Twins of the two records above with the same keys, for callers that read the configuration
// themselves.
struct Collectible : Record<Collectible> {
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;

    void readFields(const JsonFields& fields);
};

struct DayConfig : Record<DayConfig> {
    std::int32_t day = 0;
    Text status;
    std::optional<std::vector<Collectible>> collectibles;

    void readFields(const JsonFields& fields);
};

}  // namespace sdk::data::dailybonus
