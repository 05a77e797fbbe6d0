/*
 * Declares the catalogue views: currencies, bundles with their prices and items, and the shop with
 * its tabs and entries. Values are copied in at construction, and apart from an entry's id and
 * type there are no setters. Accessors for texts and lists return references into the view, so the
 * view must be kept alive while they are used. When the game data is updated new views are made,
 * and a pointer kept from before goes on showing the old values.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/nativeextensions/sdk/data/gamedata/game_data_records.h"
#include "sdk/nativeextensions/sdk/helpers/entity_amount.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/hexarind_gacha_content.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/item.h"

// The catalogue's view objects. Each is made once from its values and keeps them; a list
// accessor gives the object's own list, and every list is there, empty when its records were
// absent.
namespace sdk::helpers::gamedata {

// The optional keeps an absent list apart from an empty one in the records; the views drop that
// difference.
template <class T>
using RecordList = std::optional<std::vector<T>>;

class Currency {
  public:
    Currency(std::int32_t id, Text name, std::int32_t type, Text imageUrl, Text displayName,
             Text displayDescription, std::int32_t limit)
        : id_(id),
          name_(std::move(name)),
          type_(type),
          imageUrl_(std::move(imageUrl)),
          displayName_(std::move(displayName)),
          displayDescription_(std::move(displayDescription)),
          limit_(limit) {}
    // Lets a derived class be destroyed through a Currency pointer. Declaring it also suppresses
    // the implicit move operations, so moving a Currency copies its texts.
    virtual ~Currency() = default;

    std::int32_t GetId() const { return id_; }
    const Text& GetName() const { return name_; }
    std::int32_t GetType() const { return type_; }
    const Text& GetDisplayName() const { return displayName_; }
    const Text& GetDisplayDescription() const { return displayDescription_; }
    std::int32_t GetLimit() const { return limit_; }
    // An absent result has several causes: the platform is unsupported, or the picture is not
    // cached yet. It is not a lasting answer, as a later call may return a path.
    Text GetImagePath() const;
    // False both for an absent address and for a present but empty one. GetImagePath does not make
    // this check, so ask here first whether there is a picture to wait for.
    bool HasImage() const { return imageUrl_ && !imageUrl_->empty(); }

  private:
    std::int32_t id_;
    Text name_;
    std::int32_t type_;
    Text imageUrl_;
    Text displayName_;
    Text displayDescription_;
    std::int32_t limit_;
};

class BundlePrice {
  public:
    // The two arguments have the same type, so the compiler will not notice if they are exchanged:
    // (3, 250) means 250 of the currency with id 3.
    BundlePrice(std::int32_t currencyId, std::int32_t value)
        : currencyId_(currencyId), value_(value) {}
    std::int32_t GetCurrencyId() const { return currencyId_; }
    std::int32_t GetValue() const { return value_; }

  private:
    std::int32_t currencyId_;
    std::int32_t value_;
};

// A type of its own with the inherited constructors, so a bundle item cannot be passed by mistake
// where another kind of EntityAmount is expected.
class BundleItem : public EntityAmount {
    using EntityAmount::EntityAmount;
};

class Bundle {
  public:
    Bundle(std::int32_t id, Text name,
           const RecordList<data::gamedata::HexarindBundlePriceData>& prices,
           const RecordList<data::gamedata::HexarindBundleItemData>& contents, Text imageUrl,
           Text displayName, Text displayDescription, JsonValue properties);

    std::int32_t GetId() const { return id_; }
    const Text& GetName() const { return name_; }
    const std::vector<BundlePrice>& GetPrices() const { return prices_; }
    const std::vector<BundleItem>& GetItems() const { return items_; }
    const Text& GetDisplayName() const { return displayName_; }
    const Text& GetDisplayDescription() const { return displayDescription_; }
    const JsonValue& GetProperties() const { return properties_; }
    Text GetImagePath() const;
    bool HasImage() const { return imageUrl_ && !imageUrl_->empty(); }

  private:
    std::int32_t id_;
    Text name_;
    std::vector<BundlePrice> prices_;
    std::vector<BundleItem> items_;
    Text imageUrl_;
    Text displayName_;
    Text displayDescription_;
    JsonValue properties_;
};

class ImageEntry {
  public:
    // Arguments are taken by value and moved in, so a caller passing a temporary avoids a copy.
    ImageEntry(Text name, Text imageUrl) : name_(std::move(name)), imageUrl_(std::move(imageUrl)) {}
    const Text& GetName() const { return name_; }
    const Text& GetImageUrl() const { return imageUrl_; }

  private:
    Text name_;
    Text imageUrl_;
};

class Entry {
  public:
    Entry(std::int32_t id, Text type, Text label, std::int32_t position,
          const RecordList<data::gamedata::HexarindShopImageEntry>& pictures, JsonValue properties);

    std::int32_t GetId() const { return id_; }
    // Changes the entry in place. Entries are shared, so the tab's list and everyone else holding
    // the pointer see the new id; the record it came from does not change.
    void SetId(std::int32_t id) { id_ = id; }
    const Text& GetType() const { return type_; }
    void SetType(Text type) { type_ = std::move(type); }
    const Text& GetLabel() const { return label_; }
    std::int32_t GetPosition() const { return position_; }
    const std::vector<ImageEntry>& GetImageEntries() const { return imageEntries_; }
    const JsonValue& GetProperties() const { return properties_; }

  private:
    std::int32_t id_;
    Text type_;
    Text label_;
    std::int32_t position_;
    std::vector<ImageEntry> imageEntries_;
    JsonValue properties_;
};

class Tab {
  public:
    Tab(Text name, const std::vector<data::gamedata::HexarindShopEntryData>& entries,
        const std::vector<data::gamedata::HexarindShopImageEntry>& pictures, JsonValue properties);

    const Text& GetName() const { return name_; }
    // The list itself is read-only, but its pointers lead to non-const entries, so SetId and
    // SetType can be called through it.
    const std::vector<std::shared_ptr<Entry>>& GetEntries() const { return entries_; }
    const std::vector<ImageEntry>& GetImageEntries() const { return imageEntries_; }
    const JsonValue& GetProperties() const { return properties_; }

  private:
    Text name_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<ImageEntry> imageEntries_;
    JsonValue properties_;
};

class Shop {
  public:
    // An absent tab list gives a shop with no tabs, so GetTabs can be looped over without a test.
    explicit Shop(const RecordList<data::gamedata::HexarindShopTabData>& tabs);
    const std::vector<std::shared_ptr<Tab>>& GetTabs() const { return tabs_; }

  private:
    std::vector<std::shared_ptr<Tab>> tabs_;
};

}  // namespace sdk::helpers::gamedata
