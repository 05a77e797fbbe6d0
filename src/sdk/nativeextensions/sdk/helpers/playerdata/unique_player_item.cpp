/*
 * Builds one unique inventory item in two parts: the catalogue values go to the gamedata::Item
 * base, and the values of this single instance stay in its own public fields.
 */
#include "sdk/nativeextensions/sdk/helpers/playerdata/unique_player_item.h"

namespace sdk::helpers::playerdata {

// type, amount and delta are neighbouring integers, so a swapped pair still compiles. Text and
// JSON arguments are moved on, so the body must not read them.
UniquePlayerItem::UniquePlayerItem(std::int32_t id, Text name, std::int32_t type,
                                   std::int32_t amount, std::int32_t delta, Text imageUrl,
                                   Text reportingName, Text displayName, Text displayDescription,
                                   bool isGacha, const gamedata::GachaContentList& content,
                                   JsonValue properties, std::int32_t limit, bool isUnique,
                                   Text uniqueId, Text status, JsonValue uniqueProperties)
    : Item(id, std::move(name), type, std::move(imageUrl), std::move(reportingName),
           std::move(displayName), std::move(displayDescription), isGacha, content,
           std::move(properties), limit, isUnique),
      Amount(amount),
      UniqueId(std::move(uniqueId)),
      Delta(delta),
      Status(std::move(status)),
      UniqueProperties(std::move(uniqueProperties)) {}

}  // namespace sdk::helpers::playerdata
