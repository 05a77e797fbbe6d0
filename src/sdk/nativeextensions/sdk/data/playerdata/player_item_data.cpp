/*
 * Copies a catalogue item into a unique item record. These fields belong to the base class, so
 * they are assigned in the body: a constructor's initializer list cannot name them.
 */
#include "sdk/nativeextensions/sdk/data/playerdata/player_item_data.h"

namespace sdk::data::playerdata {

UniquePlayerItemData::UniquePlayerItemData(const helpers::gamedata::Item& item) {
    id = item.Id;
    name = item.Name;
    type = item.Type;
    reportingName = item.ReportingName;
    imageUrl = item.ImageURL;
    displayName = item.DisplayName;
    displayDescription = item.DisplayDescription;
    isGacha = item.IsGacha;
    // Makes the list present before the loop uses it, so an item without content gives an empty
    // list, not an absent one.
    content.emplace();
    for (const auto& c : item.Content)
        content->emplace_back(c.GetId(), c.GetType(), c.GetAmount(), c.GetWeight(), c.GetPosition(),
                              c.getImageUrl());
    properties = item.Properties;
    limit = item.Limit;
    isUnique = item.IsUnique;
}

}  // namespace sdk::data::playerdata
