/*
 * Fills the catalogue records from a JsonFields, from the whole game data down through bundles,
 * shop tabs and entries to prices and images. The shop tab goes through temporary lists because
 * its own lists are not optional; the other records read straight into their members. The keys
 * repeat those in the header's forEachField lists, so the two have to change together.
 */
#include "sdk/nativeextensions/sdk/data/gamedata/game_data_records.h"

namespace sdk::data::gamedata {

void HexarindGachaContentData::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("type", type);
    fields.read("amount", amount);
    fields.read("weight", weight);
    fields.read("position", position);
    fields.read("imageUrl", imageUrl);
}

void HexarindBundlePriceData::readFields(const JsonFields& fields) {
    fields.read("currencyId", currencyId);
    fields.read("value", value);
}

void HexarindBundleItemData::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("amount", amount);
    fields.read("type", type);
}

void HexarindBundleData::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("name", name);
    fields.read("prices", prices);
    fields.read("items", items);
    fields.read("imageUrl", imageUrl);
    fields.read("displayName", displayName);
    fields.read("displayDescription", displayDescription);
    fields.read("properties", properties);
}

void HexarindShopImageEntry::readFields(const JsonFields& fields) {
    fields.read("name", name);
    fields.read("imageUrl", imageUrl);
}

void HexarindShopEntryData::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("type", type);
    fields.read("label", label);
    fields.read("position", position);
    fields.read("imageEntries", imageEntries);
    fields.read("properties", properties);
}

void HexarindShopTabData::readFields(const JsonFields& fields) {
    fields.read("name", name);
    // The member is a plain vector, so the key is read into an optional first and moved over only
    // when a list came in.
    List<HexarindShopImageEntry> pictures;
    fields.read("imageEntries", pictures);
    if (pictures) imageEntries = std::move(*pictures);
    List<HexarindShopEntryData> read;
    fields.read("entries", read);
    // With no list read, entries keeps what it had: empty on a new record, the earlier content on
    // one that is filled again.
    if (read) entries = std::move(*read);
    fields.read("properties", properties);
}

void HexarindGameData::readFields(const JsonFields& fields) {
    fields.read("currencies", currencies);
    fields.read("items", items);
    fields.read("bundles", bundles);
    fields.read("shop", shop);
}

}  // namespace sdk::data::gamedata
