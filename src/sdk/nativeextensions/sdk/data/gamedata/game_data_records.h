/*
 * Defines the catalogue's records as a tree: game data holds currencies, items, bundles and shop
 * tabs, a bundle holds prices and items, and a tab holds entries and images. Each forEachField
 * hands key and member to the caller's function in declaration order and works on const and
 * mutable records alike. Lists are optional except in the shop tab, and properties is kept as a
 * JsonValue.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/nativeextensions/sdk/data/gamedata/hexarind_catalogue_data.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/hexarind_gacha_content.h"

// The game catalogue as the native half serves it. Type codes and properties belong to that
// catalogue: they are carried, never interpreted.
namespace sdk::data::gamedata {

// An empty optional means no list, which differs from a list with no elements; check it before
// dereferencing, as operator* on an empty optional is undefined.
template <class T>
using List = std::optional<std::vector<T>>;

// The body is empty because the fields come from GachaContentFields through the second argument of
// Record.
struct HexarindGachaContentData
    : Record<HexarindGachaContentData, helpers::gamedata::GachaContentFields> {};

struct HexarindBundlePriceData : Record<HexarindBundlePriceData> {
    std::int32_t currencyId = 0;
    std::int32_t value = 0;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("currencyId", self.currencyId);
        field("value", self.value);
    }
};

struct HexarindBundleItemData : Record<HexarindBundleItemData> {
    std::int32_t id = 0;
    std::int32_t amount = 0;
    // Text here, while the type of a catalogue item or currency is an integer; the shared key type
    // does not mean a shared format.
    Text type;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("amount", self.amount);
        field("type", self.type);
    }
};

struct HexarindBundleData : Record<HexarindBundleData> {
    std::int32_t id = 0;
    Text name;
    List<HexarindBundlePriceData> prices;
    List<HexarindBundleItemData> items;
    Text imageUrl;
    Text displayName;
    Text displayDescription;
    JsonValue properties;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("name", self.name);
        field("prices", self.prices);
        field("items", self.items);
        field("imageUrl", self.imageUrl);
        field("displayName", self.displayName);
        field("displayDescription", self.displayDescription);
        field("properties", self.properties);
    }
};

struct HexarindShopImageEntry : Record<HexarindShopImageEntry> {
    // Keeps the record default-constructible, which the constructor below would otherwise end.
    HexarindShopImageEntry() = default;
    // Both parameters are Text, so a swapped name and imageUrl still compile. They hide the
    // members inside the initializers, so std::move takes from the parameters.
    HexarindShopImageEntry(Text name, Text imageUrl)
        : name(std::move(name)), imageUrl(std::move(imageUrl)) {}

    Text name;
    Text imageUrl;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("name", self.name);
        field("imageUrl", self.imageUrl);
    }
};

struct HexarindShopEntryData : Record<HexarindShopEntryData> {
    std::int32_t id = 0;
    Text type;
    Text label;
    std::int32_t position = 0;
    List<HexarindShopImageEntry> imageEntries;
    JsonValue properties;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("type", self.type);
        field("label", self.label);
        field("position", self.position);
        field("imageEntries", self.imageEntries);
        field("properties", self.properties);
    }
};

struct HexarindShopTabData : Record<HexarindShopTabData> {
    Text name;
    // Unlike other record lists these two are always there.
    std::vector<HexarindShopImageEntry> imageEntries;
    std::vector<HexarindShopEntryData> entries;
    JsonValue properties;

    // A visitor meets plain vectors here and optional ones in the other records, so it has to
    // handle both.
    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("name", self.name);
        field("imageEntries", self.imageEntries);
        field("entries", self.entries);
        field("properties", self.properties);
    }
};

struct HexarindGameData : Record<HexarindGameData> {
    List<HexarindCurrencyData> currencies;
    List<HexarindItemData> items;
    List<HexarindBundleData> bundles;
    List<HexarindShopTabData> shop;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("currencies", self.currencies);
        field("items", self.items);
        field("bundles", self.bundles);
        field("shop", self.shop);
    }
};

}  // namespace sdk::data::gamedata
