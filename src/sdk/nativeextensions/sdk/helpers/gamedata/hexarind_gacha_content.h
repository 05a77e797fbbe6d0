#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::helpers::gamedata {

// The six fields of a gacha content, under the same keys in the content of a catalogue item
// and in the catalogue's own content record.
struct GachaContentFields {
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;
    std::int32_t weight = 0;
    std::int32_t position = 0;
    Text imageUrl;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("type", self.type);
        field("amount", self.amount);
        field("weight", self.weight);
        field("position", self.position);
        field("imageUrl", self.imageUrl);
    }
};

// One possible content of a gacha, made with all six values. It has no reader of its own:
// an item's content list reads it.
struct HexarindGachaContent : data::Fields<HexarindGachaContent, GachaContentFields> {
    HexarindGachaContent() = default;
    HexarindGachaContent(std::int32_t id, Text type, std::int32_t amount, std::int32_t weight,
                         std::int32_t position, Text imageUrl);
};

using GachaContentList = std::optional<std::vector<HexarindGachaContent>>;

}  // namespace sdk::helpers::gamedata
