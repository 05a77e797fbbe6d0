#pragma once

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::helpers::promotions {

// The promotions as the native half last sent them. Made empty at initialisation and
// replaced from each promotions status.
class PromotionsHelper {
  public:
    // False when the update could not be read; the status then raises no event.
    bool UpdatePromotions(const JsonValue& promotionsData);
};

}  // namespace sdk::helpers::promotions
