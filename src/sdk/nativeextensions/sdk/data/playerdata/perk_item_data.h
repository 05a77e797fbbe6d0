/*
 * Perk records that list their JSON keys next to their members. Self is deduced as const for
 * writing and non-const for reading, so one list serves both directions with different callables.
 * Integers start at 0 and the lists of PerkItemData start empty, while a Text that was never read
 * is absent and is written as null.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::data::playerdata {

struct PerkPriceReduction : Record<PerkPriceReduction> {
    // Reading {"currencyId": 3} gives currencyId 3 and discountValue 0, so a 0 does not tell
    // whether the key was there.
    std::int32_t currencyId = 0;
    std::int32_t discountValue = 0;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("currencyId", self.currencyId);
        field("discountValue", self.discountValue);
    }
};

struct PerkAddition : Record<PerkAddition> {
    std::int32_t id = 0;
    Text type;
    // Held as text, unlike the integer discountValue and weight, so it can also be absent.
    Text additionValue;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("type", self.type);
        field("additionValue", self.additionValue);
    }
};

struct PerkGachaWeight : Record<PerkGachaWeight> {
    std::int32_t id = 0;
    Text type;
    std::int32_t weight = 0;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("type", self.type);
        field("weight", self.weight);
    }
};

// A perk that may go with a bundle purchase or a gacha opening. Its lists are never absent.
struct PerkItemData : Record<PerkItemData> {
    Text name;
    // Starts as an empty list, so a missing, null or non-list value in a new record is written
    // back as [] and not as null. A list in the JSON replaces it as a whole.
    std::optional<std::vector<PerkPriceReduction>> priceReductions =
        std::vector<PerkPriceReduction>{};
    std::optional<std::vector<PerkAddition>> additions = std::vector<PerkAddition>{};
    std::optional<std::vector<PerkGachaWeight>> gachaWeights = std::vector<PerkGachaWeight>{};

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("name", self.name);
        field("priceReductions", self.priceReductions);
        field("additions", self.additions);
        field("gachaWeights", self.gachaWeights);
    }
};

}  // namespace sdk::data::playerdata
