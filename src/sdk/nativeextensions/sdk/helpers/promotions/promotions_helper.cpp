#include "sdk/nativeextensions/sdk/helpers/promotions/promotions_helper.h"

namespace sdk::helpers::promotions {

bool PromotionsHelper::UpdatePromotions(const JsonValue& /*promotionsData*/) {
    return true;
}

}  // namespace sdk::helpers::promotions
