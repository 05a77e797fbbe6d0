#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/nativeextensions/sdk/helpers/gamedata/game_data_views.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/promotion_views.h"

namespace sdk::helpers::promotions {

// The promotions as the native half last sent them. Made empty at initialisation and
// replaced from each promotions status. Lookups ignore dates and counts: a listed promotion
// counts.
class PromotionsHelper {
  public:
    std::vector<std::shared_ptr<Promotion>> promotions;

    std::shared_ptr<Promotion> GetBundlePromotion(std::int32_t bundleId) const;
    bool HasBundlePromotion(std::int32_t bundleId) const;
    bool HasActiveEntryPromotion(const gamedata::Entry& entry) const;
    bool HasActiveTabPromotion(const gamedata::Tab& tab) const;

    // False when the update could not be read; the list then stays and the status raises no
    // event.
    bool UpdatePromotions(const JsonValue& promotionsData);
};

}  // namespace sdk::helpers::promotions
