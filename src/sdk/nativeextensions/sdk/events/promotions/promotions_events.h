#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/event.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_no_params.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::events::promotions {

class PromotionsAvailableEvent : public SDKEventNoParams {
  public:
    PromotionsAvailableEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class PromotionsNotAvailableEvent : public SDKEventNoParams {
  public:
    PromotionsNotAvailableEvent();

  protected:
    std::string_view qualifiedName() const override;
};

class PromotionAmountBoughtEvent : public rt::Event {
  public:
    explicit PromotionAmountBoughtEvent(const JsonValue& eventParams);
    std::string toString() const override;

    std::int32_t promotionId = 0;
    std::int32_t amountPurchased = 0;
    bool maxAmountReached = false;
};

}  // namespace sdk::events::promotions
