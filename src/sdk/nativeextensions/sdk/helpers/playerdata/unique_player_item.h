#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/helpers/gamedata/item.h"

namespace sdk::helpers::playerdata {

// One unique item of the inventory. The instance's own fields are public so that a caller can
// change them before passing the item to an update.
class UniquePlayerItem : public gamedata::Item {
  public:
    UniquePlayerItem(std::int32_t id, Text name, std::int32_t type, std::int32_t amount,
                     std::int32_t delta, Text imageUrl, Text reportingName, Text displayName,
                     Text displayDescription, bool isGacha,
                     const gamedata::GachaContentList& content, JsonValue properties,
                     std::int32_t limit, bool isUnique, Text uniqueId, Text status,
                     JsonValue uniqueProperties);

    std::int32_t Amount;
    Text UniqueId;
    std::int32_t Delta;
    Text Status;
    JsonValue UniqueProperties;
};

}  // namespace sdk::helpers::playerdata
