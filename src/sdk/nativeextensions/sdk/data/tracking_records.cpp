/*
 * Writes wallet and inventory changes as JSON objects. Texts go through the Text overload from
 * json_fields.h, which turns an absent one into null, while the integers go in as they are.
 */
#include "sdk/nativeextensions/sdk/data/tracking_records.h"

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::data {

Json toJson(const TrackingCurrency& currency) {
    return Json{{"name", toJson(currency.name)},
                {"currentBalance", currency.currentBalance},
                {"delta", currency.delta},
                {"type", currency.type}};
}

// An item without a unique id still gets both id keys, with null as their value.
Json toJson(const TrackingItem& item) {
    return Json{{"name", toJson(item.name)},
                {"amount", item.amount},
                {"delta", item.delta},
                {"type", item.type},
                {"uniqueItemId", toJson(item.uniqueItemId)},
                {"uniqueItemIdType", toJson(item.uniqueItemIdType)}};
}

}  // namespace sdk::data
