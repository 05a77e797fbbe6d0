/*
 * Reads wallet, inventory and change records from decoded JSON and writes them back. Lists and
 * parts are passed on to the records they hold, so one call on the outer record works down the
 * whole tree. Reading overwrites only what the JSON supplies: a second read into the same record
 * keeps the earlier value where a key is missing or null.
 */
#include "sdk/nativeextensions/sdk/data/playerdata/player_data.h"

namespace sdk::data::playerdata {

// Reading {"offset": 5} into a new wallet gives offset 5 with currencies and logic absent; toJson
// then writes null for those two.
void WalletData::readFields(const JsonFields& fields) {
    fields.read("currencies", currencies);
    fields.read("offset", offset);
    fields.read("logic", logic);
}

Json WalletData::toJson() const {
    return Json{{"currencies", data::toJson(currencies)},
                {"offset", offset},
                {"logic", data::toJson(logic)}};
}

void InventoryData::readFields(const JsonFields& fields) {
    // Each array element gives one record, and an element that is not an object gives one with
    // default values, so the list is as long as the array.
    fields.read("items", items);
    fields.read("uniqueItems", uniqueItems);
    fields.read("offset", offset);
    fields.read("logic", logic);
}

Json InventoryData::toJson() const {
    return Json{{"items", data::toJson(items)},
                {"uniqueItems", data::toJson(uniqueItems)},
                {"offset", offset},
                {"logic", data::toJson(logic)}};
}

void PlayerDataUpdatedData::readFields(const JsonFields& fields) {
    fields.read("reason", reason);
    fields.read("bundleId", bundleId);
    fields.read("gachaId", gachaId);
    fields.read("perkItems", perkItems);
    fields.read("items", items);
    fields.read("uniqueItems", uniqueItems);
    fields.read("currencies", currencies);
}

// An absent list is written as null and an empty one as [], so the two stay apart in the output.
Json PlayerDataUpdatedData::toJson() const {
    return Json{{"reason", data::toJson(reason)},
                {"bundleId", bundleId},
                {"gachaId", gachaId},
                {"perkItems", data::toJson(perkItems)},
                {"items", data::toJson(items)},
                {"uniqueItems", data::toJson(uniqueItems)},
                {"currencies", data::toJson(currencies)}};
}

void PlayerDataNewUniqueItemInfo::readFields(const JsonFields& fields) {
    // A missing or null key leaves the item absent; another value, even {}, gives a present item
    // with defaults for what it lacks.
    fields.readPart("uniquePlayerItem", uniquePlayerItem);
    fields.read("bundleId", bundleId);
    fields.read("gachaId", gachaId);
    fields.read("tierId", tierId);
    fields.read("reason", reason);
}

Json PlayerDataNewUniqueItemInfo::toJson() const {
    return Json{{"uniquePlayerItem", data::toJson(uniquePlayerItem)},
                {"bundleId", bundleId},
                {"gachaId", gachaId},
                {"tierId", tierId},
                {"reason", data::toJson(reason)}};
}

}  // namespace sdk::data::playerdata
