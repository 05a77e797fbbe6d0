/*
 * Defines the daily bonus as nested records: a bonus holds days, and a day holds collectibles.
 * forEachField pairs each key with its member, in declaration order, and hands both to the
 * caller's function; because Self is a template parameter, the same list serves const and mutable
 * records.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "sdk/nativeextensions/sdk/data/json_fields.h"

namespace sdk::data::dailybonus {

// The daily bonus configuration as the native half hands it over.
struct HexarindCollectible : Record<HexarindCollectible> {
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("type", self.type);
        field("amount", self.amount);
    }
};

struct HexarindDayConfig : Record<HexarindDayConfig> {
    std::int32_t day = 0;
    Text status;
    // Optional around the vector keeps an absent list apart from an empty one, so test it before
    // dereferencing; the same goes for days below.
    std::optional<std::vector<HexarindCollectible>> collectibles;

    // The function passed in is called with an integer, a Text and an optional vector, so it has
    // to accept all three types.
    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("day", self.day);
        field("status", self.status);
        field("collectibles", self.collectibles);
    }
};

struct HexarindDailyBonus : Record<HexarindDailyBonus> {
    Text url;
    Text type;
    std::optional<std::vector<HexarindDayConfig>> days;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("url", self.url);
        field("type", self.type);
        field("days", self.days);
    }
};

// Twins of the two records above with the same keys, for callers that read the configuration
// themselves.
struct Collectible : Record<Collectible> {
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("id", self.id);
        field("type", self.type);
        field("amount", self.amount);
    }
};

struct DayConfig : Record<DayConfig> {
    std::int32_t day = 0;
    Text status;
    // Holds Collectible, not HexarindCollectible: despite equal keys the two vectors are different
    // types and cannot be assigned to each other.
    std::optional<std::vector<Collectible>> collectibles;

    template <class Self, class Field>
    static void forEachField(Self& self, Field&& field) {
        field("day", self.day);
        field("status", self.status);
        field("collectibles", self.collectibles);
    }
};

}  // namespace sdk::data::dailybonus
