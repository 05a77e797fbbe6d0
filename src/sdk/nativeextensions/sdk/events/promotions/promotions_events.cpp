#include "sdk/nativeextensions/sdk/events/promotions/promotions_events.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_text.h"

namespace sdk::events::promotions {

using constants::SDKEvents;

PromotionsAvailableEvent::PromotionsAvailableEvent()
    : SDKEventNoParams(SDKEvents::PROMOTIONS_AVAILABLE) {}

std::string_view PromotionsAvailableEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.promotions.PromotionsAvailableEvent";
}

PromotionsNotAvailableEvent::PromotionsNotAvailableEvent()
    : SDKEventNoParams(SDKEvents::PROMOTIONS_NOT_AVAILABLE) {}

std::string_view PromotionsNotAvailableEvent::qualifiedName() const {
    return "nativeextensions.sdk.events.promotions.PromotionsNotAvailableEvent";
}

PromotionAmountBoughtEvent::PromotionAmountBoughtEvent(const JsonValue& eventParams)
    : rt::Event(SDKEvents::PROMOTION_AMOUNT_BOUGHT, false, false) {
    data::JsonFields fields(eventParams);
    fields.read("promotionId", promotionId);
    fields.read("amountPurchased", amountPurchased);
    fields.read("maxAmountReached", maxAmountReached);
}

std::string PromotionAmountBoughtEvent::toString() const {
    return describeEvent("nativeextensions.sdk.events.promotions.PromotionAmountBoughtEvent",
                         type(),
                         {{"promotionId", showValue(promotionId)},
                          {"amountPurchased", showValue(amountPurchased)},
                          {"maxAmountReached", showValue(maxAmountReached)}});
}

}  // namespace sdk::events::promotions
