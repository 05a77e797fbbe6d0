/*
 * Fills the daily bonus records from a JsonFields, one read per key, with nesting from bonus to
 * days to collectibles. The keys repeat those in each record's forEachField, so a new or renamed
 * key has to change in both places.
 */
#include "sdk/nativeextensions/sdk/data/dailybonus/daily_bonus_data.h"

namespace sdk::data::dailybonus {

void HexarindCollectible::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("type", type);
    fields.read("amount", amount);
}

void HexarindDayConfig::readFields(const JsonFields& fields) {
    fields.read("day", day);
    fields.read("status", status);
    fields.read("collectibles", collectibles);
}

void HexarindDailyBonus::readFields(const JsonFields& fields) {
    fields.read("url", url);
    fields.read("type", type);
    fields.read("days", days);
}

void Collectible::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("type", type);
    fields.read("amount", amount);
}

void DayConfig::readFields(const JsonFields& fields) {
    fields.read("day", day);
    fields.read("status", status);
    fields.read("collectibles", collectibles);
}

}  // namespace sdk::data::dailybonus
