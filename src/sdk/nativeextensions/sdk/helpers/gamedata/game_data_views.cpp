/*
 * Builds the catalogue views from their records and finds picture paths for currencies and
 * bundles. Construction runs downwards: Shop makes the tabs, each Tab its entries, and each Entry
 * its image entries, with order kept and absent lists left empty. Picture paths are not stored in
 * the views; they are looked up through Hexarind on each call.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/game_data_views.h"

#include "sdk/nativeextensions/sdk/hexarind.h"

namespace sdk::helpers::gamedata {

namespace {

// The native cache's path, or absent after asking the native half to download the picture.
Text cachedOrRequested(const Text& imageUrl, std::int32_t id, const char* kind) {
    // Support is tested before GetInstance, so on an unsupported platform the singleton is not
    // touched and no download is requested.
    if (!Hexarind::isSupported()) return std::nullopt;
    Hexarind& sdk = Hexarind::GetInstance();
    if (Text path = sdk.GetImagePath(imageUrl)) return path;
    // The request's outcome is not awaited, so the caller gets an absent path now and has to ask
    // again later. Each call that still finds no path makes another request. The kind goes along
    // with the id because a currency and a bundle may both have, say, id 5.
    sdk.RequestImage(imageUrl, id, std::string(kind));
    return std::nullopt;
}

std::vector<ImageEntry> imageEntriesOf(
    const std::vector<data::gamedata::HexarindShopImageEntry>& pictures) {
    std::vector<ImageEntry> entries;
    entries.reserve(pictures.size());
    for (const auto& picture : pictures)
        entries.emplace_back(picture.name, picture.imageUrl);
    return entries;
}

}  // namespace

Text Currency::GetImagePath() const {
    return cachedOrRequested(imageUrl_, id_, "currency");
}

Bundle::Bundle(std::int32_t id, Text name,
               const RecordList<data::gamedata::HexarindBundlePriceData>& prices,
               const RecordList<data::gamedata::HexarindBundleItemData>& contents, Text imageUrl,
               Text displayName, Text displayDescription, JsonValue properties)
    : id_(id),
      name_(std::move(name)),
      imageUrl_(std::move(imageUrl)),
      displayName_(std::move(displayName)),
      displayDescription_(std::move(displayDescription)),
      properties_(std::move(properties)) {
    // The price and item lists are checked separately: a bundle with two prices and no item list
    // ends up with two prices and an empty item list.
    if (prices)
        for (const auto& price : *prices)
            prices_.emplace_back(price.currencyId, price.value);
    if (contents)
        for (const auto& content : *contents)
            items_.emplace_back(content.id, content.type, content.amount);
}

Text Bundle::GetImagePath() const {
    return cachedOrRequested(imageUrl_, id_, "bundle");
}

Entry::Entry(std::int32_t id, Text type, Text label, std::int32_t position,
             const RecordList<data::gamedata::HexarindShopImageEntry>& pictures,
             JsonValue properties)
    : id_(id),
      type_(std::move(type)),
      label_(std::move(label)),
      position_(position),
      properties_(std::move(properties)) {
    // An entry's picture list may be absent, while a tab's is a plain vector, which is why only
    // this call needs a test.
    if (pictures) imageEntries_ = imageEntriesOf(*pictures);
}

Tab::Tab(Text name, const std::vector<data::gamedata::HexarindShopEntryData>& entries,
         const std::vector<data::gamedata::HexarindShopImageEntry>& pictures, JsonValue properties)
    : name_(std::move(name)),
      imageEntries_(imageEntriesOf(pictures)),
      properties_(std::move(properties)) {
    entries_.reserve(entries.size());
    // Entries are held by shared pointer, so a caller can keep one after its tab has gone.
    for (const auto& e : entries)
        entries_.push_back(std::make_shared<Entry>(e.id, e.type, e.label, e.position,
                                                   e.imageEntries, e.properties));
}

Shop::Shop(const RecordList<data::gamedata::HexarindShopTabData>& tabs) {
    if (!tabs) return;
    tabs_.reserve(tabs->size());
    for (const auto& tab : *tabs)
        tabs_.push_back(
            std::make_shared<Tab>(tab.name, tab.entries, tab.imageEntries, tab.properties));
}

}  // namespace sdk::helpers::gamedata
