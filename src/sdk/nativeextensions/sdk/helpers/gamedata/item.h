#pragma once

#include <cstdint>
#include <vector>

#include "sdk/nativeextensions/sdk/helpers/gamedata/hexarind_gacha_content.h"

namespace sdk::helpers::gamedata {

// One possible content of a gacha, as callers see it.
class GachaContent {
  public:
    GachaContent(std::int32_t id, Text type, std::int32_t amount, std::int32_t weight,
                 std::int32_t position, Text imageUrl);

    std::int32_t GetId() const { return id_; }
    const Text& GetType() const { return type_; }
    std::int32_t GetAmount() const { return amount_; }
    std::int32_t GetWeight() const { return weight_; }
    std::int32_t GetPosition() const { return position_; }
    const Text& getImageUrl() const { return imageUrl_; }

  private:
    std::int32_t id_;
    Text type_;
    std::int32_t amount_;
    std::int32_t weight_;
    std::int32_t position_;
    Text imageUrl_;
};

// An item of the catalogue as callers see it; its fields are public and writable.
class Item {
  public:
    Item(std::int32_t id, Text name, std::int32_t type, Text imageUrl, Text reportingName,
         Text displayName, Text displayDescription, bool isGacha, const GachaContentList& content,
         JsonValue properties, std::int32_t limit, bool isUnique);
    virtual ~Item() = default;

    // The local path of the picture in the native cache; absent, and the download asked
    // for, while it is not there.
    Text GetImagePath() const;
    bool HasImage() const;

    std::int32_t Id;
    Text Name;
    std::int32_t Type;
    Text ImageURL;
    Text ReportingName;
    Text DisplayName;
    Text DisplayDescription;
    bool IsGacha;
    std::vector<GachaContent> Content;
    JsonValue Properties;
    std::int32_t Limit;
    bool IsUnique;
};

}  // namespace sdk::helpers::gamedata
