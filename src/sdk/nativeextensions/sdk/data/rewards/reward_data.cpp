/*
 * Reads and writes the fields that the reward records share; a missing name or id is written as
 * null, a missing reward as 0.
 */
#include "sdk/nativeextensions/sdk/data/rewards/reward_data.h"

namespace sdk::data::rewards {

void RewardFields::readFields(const JsonFields& fields) {
    fields.read("currencyName", currencyName);
    fields.read("currencyId", currencyId);
    fields.read("reward", reward);
}

Json RewardFields::toJson() const {
    return Json{{"currencyName", data::toJson(currencyName)},
                {"currencyId", data::toJson(currencyId)},
                {"reward", reward}};
}

}  // namespace sdk::data::rewards
