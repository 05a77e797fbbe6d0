#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::data {

// Names a picture that the native half was asked to download.
struct ImageContextData : Record<ImageContextData> {
    ImageContextData() = default;
    ImageContextData(std::int32_t id, Text imageType, Text imageUrl)
        : imageType(std::move(imageType)), id(id), imageUrl(std::move(imageUrl)) {}

    Text imageType;
    std::int32_t id = 0;
    Text imageUrl;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("imageType", self.imageType);
        field("id", self.id);
        field("imageUrl", self.imageUrl);
    }
};

}  // namespace sdk::data
