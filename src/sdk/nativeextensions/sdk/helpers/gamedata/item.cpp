/*
 * Builds catalogue items from decoded values and finds their pictures through the SDK singleton.
 * The constructor copies the content records in order into Content, whatever IsGacha says.
 * GetImagePath asks the image cache first and requests a download only on a miss, so it changes
 * nothing in the item itself.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/item.h"

#include "sdk/nativeextensions/sdk/hexarind.h"

namespace sdk::helpers::gamedata {

GachaContent::GachaContent(std::int32_t id, Text type, std::int32_t amount, std::int32_t weight,
                           std::int32_t position, Text imageUrl)
    : id_(id),
      type_(std::move(type)),
      amount_(amount),
      weight_(weight),
      position_(position),
      imageUrl_(std::move(imageUrl)) {}

Item::Item(std::int32_t id, Text name, std::int32_t type, Text imageUrl, Text reportingName,
           Text displayName, Text displayDescription, bool isGacha, const GachaContentList& content,
           JsonValue properties, std::int32_t limit, bool isUnique)
    : Id(id),
      Name(std::move(name)),
      Type(type),
      ImageURL(std::move(imageUrl)),
      ReportingName(std::move(reportingName)),
      DisplayName(std::move(displayName)),
      DisplayDescription(std::move(displayDescription)),
      IsGacha(isGacha),
      Properties(std::move(properties)),
      Limit(limit),
      IsUnique(isUnique) {
    // An absent list leaves Content empty, just as an empty list does.
    if (content)
        for (const HexarindGachaContent& c : *content)
            Content.emplace_back(c.id, c.type, c.amount, c.weight, c.position, c.imageUrl);
}

Text Item::GetImagePath() const {
    Hexarind& sdk = Hexarind::GetInstance();
    Text path = sdk.GetImagePath(ImageURL);
    if (path) return path;
    // The request carries Id and the kind "item". Nothing here waits for it or remembers it, so
    // each call that misses asks again.
    sdk.RequestImage(ImageURL, Id, "item");
    return std::nullopt;
}

// Tells whether there is a link to load from, not whether the picture is cached.
bool Item::HasImage() const {
    return ImageURL && !ImageURL->empty();
}

}  // namespace sdk::helpers::gamedata
