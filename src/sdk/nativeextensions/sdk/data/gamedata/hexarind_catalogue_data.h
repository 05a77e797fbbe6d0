/*
 * Defines the currency and item records of the catalogue. The currency declares its own fields,
 * while the item takes them from CatalogueItemFields through Record's second argument, so a change
 * to that struct reaches the records built on it. In both, forEachField gives each key with its
 * member to the caller's function, in declaration order.
 */
#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/hexarind_gacha_content.h"

namespace sdk::data::gamedata {

// One currency of the catalogue.
struct HexarindCurrencyData : Record<HexarindCurrencyData> {
    std::int32_t id = 0;
    Text name;
    std::int32_t initialValue = 0;
    // A numeric code, unlike the Text type of a bundle's item or a shop entry under the same key.
    std::int32_t type = 0;
    Text imageUrl;
    Text displayName;
    Text displayDescription;
    std::int32_t limit = 0;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("name", self.name);
        field("initialValue", self.initialValue);
        field("type", self.type);
        field("imageUrl", self.imageUrl);
        field("displayName", self.displayName);
        field("displayDescription", self.displayDescription);
        field("limit", self.limit);
    }
};

// The thirteen fields of a catalogue item. The catalogue's item record and a player's
// unique item both carry them, under the same keys.
struct CatalogueItemFields {
    std::int32_t id = 0;
    Text name;
    std::int32_t initialValue = 0;
    std::int32_t type = 0;
    Text reportingName;
    Text imageUrl;
    Text displayName;
    Text displayDescription;
    // Nothing here links this flag to content: either can be set without the other.
    bool isGacha = false;
    helpers::gamedata::GachaContentList content;
    JsonValue properties;
    std::int32_t limit = 0;
    bool isUnique = false;

    // Self is deduced, so a record that derives from this struct can be passed, and a const record
    // yields const members.
    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("name", self.name);
        field("initialValue", self.initialValue);
        field("type", self.type);
        field("reportingName", self.reportingName);
        field("imageUrl", self.imageUrl);
        field("displayName", self.displayName);
        field("displayDescription", self.displayDescription);
        field("isGacha", self.isGacha);
        field("content", self.content);
        field("properties", self.properties);
        field("limit", self.limit);
        field("isUnique", self.isUnique);
    }
};

// One item of the catalogue, gacha items included.
struct HexarindItemData : Record<HexarindItemData, CatalogueItemFields> {};

}  // namespace sdk::data::gamedata
