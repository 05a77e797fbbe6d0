#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::data {

// A wallet change for the wallet-and-inventory analytics event.
struct TrackingCurrency {
    Text name;
    std::int32_t currentBalance = 0;
    std::int32_t delta = 0;
    std::int32_t type = 0;
};

// An inventory change for the same event.
struct TrackingItem {
    Text name;
    std::int32_t amount = 0;
    std::int32_t delta = 0;
    std::int32_t type = 0;
    Text uniqueItemId;
    Text uniqueItemIdType;
};

Json toJson(const TrackingCurrency& currency);
Json toJson(const TrackingItem& item);

}  // namespace sdk::data
