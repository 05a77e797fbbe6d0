#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::data::rewards {

// A reward: the currency's name and id (the id kept as text) and how much.
struct RewardFields {
    Text currencyName;
    Text currencyId;
    std::int32_t reward = 0;

    void readFields(const JsonFields& fields);
    Json toJson() const;
};

// The reward of a notification.
struct NotificationRewardData : RewardFields, Record<NotificationRewardData> {};

// The reward of an advert.
struct AdvertisementRewardData : RewardFields, Record<AdvertisementRewardData> {};

}  // namespace sdk::data::rewards
