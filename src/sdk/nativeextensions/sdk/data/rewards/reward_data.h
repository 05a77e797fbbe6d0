#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::data::rewards {

// A reward: the currency's name and id (the id kept as text) and how much.
struct RewardFields {
    Text currencyName;
    Text currencyId;
    std::int32_t reward = 0;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("currencyName", self.currencyName);
        field("currencyId", self.currencyId);
        field("reward", self.reward);
    }
};

// The reward of a notification.
struct NotificationRewardData : Record<NotificationRewardData, RewardFields> {};

// The reward of an advert.
struct AdvertisementRewardData : Record<AdvertisementRewardData, RewardFields> {};

}  // namespace sdk::data::rewards
