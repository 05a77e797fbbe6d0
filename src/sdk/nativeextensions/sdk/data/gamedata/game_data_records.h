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

template <class T>
using List = std::optional<std::vector<T>>;

struct HexarindGachaContentData : Record<HexarindGachaContentData> {
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;
    std::int32_t weight = 0;
    std::int32_t position = 0;
    Text imageUrl;

    void readFields(const JsonFields& fields);
};

struct HexarindBundlePriceData : Record<HexarindBundlePriceData> {
    std::int32_t currencyId = 0;
    std::int32_t value = 0;

    void readFields(const JsonFields& fields);
};

struct HexarindBundleItemData : Record<HexarindBundleItemData> {
    std::int32_t id = 0;
    std::int32_t amount = 0;
    Text type;

    void readFields(const JsonFields& fields);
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

    void readFields(const JsonFields& fields);
};

struct HexarindShopImageEntry : Record<HexarindShopImageEntry> {
    HexarindShopImageEntry() = default;
    HexarindShopImageEntry(Text name, Text imageUrl)
        : name(std::move(name)), imageUrl(std::move(imageUrl)) {}

    Text name;
    Text imageUrl;

    void readFields(const JsonFields& fields);
};

struct HexarindShopEntryData : Record<HexarindShopEntryData> {
    std::int32_t id = 0;
    Text type;
    Text label;
    std::int32_t position = 0;
    List<HexarindShopImageEntry> imageEntries;
    JsonValue properties;

    void readFields(const JsonFields& fields);
};

struct HexarindShopTabData : Record<HexarindShopTabData> {
    Text name;
    // Unlike other record lists these two are always there.
    std::vector<HexarindShopImageEntry> imageEntries;
    std::vector<HexarindShopEntryData> entries;
    JsonValue properties;

    void readFields(const JsonFields& fields);
};

struct HexarindGameData : Record<HexarindGameData> {
    List<HexarindCurrencyData> currencies;
    List<HexarindItemData> items;
    List<HexarindBundleData> bundles;
    List<HexarindShopTabData> shop;

    void readFields(const JsonFields& fields);
};

}  // namespace sdk::data::gamedata
