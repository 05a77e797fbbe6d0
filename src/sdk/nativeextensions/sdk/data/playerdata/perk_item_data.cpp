/*
 * Fills perk records from decoded JSON and writes them back as objects. PerkItemData holds lists
 * of the other three records, and the list overloads of read and data::toJson call readFields and
 * toJson on each element. Reader and writer spell the keys out separately, so a new or renamed key
 * has to be changed in both.
 */
#include "sdk/nativeextensions/sdk/data/playerdata/perk_item_data.h"

namespace sdk::data::playerdata {

void PerkPriceReduction::readFields(const JsonFields& fields) {
    fields.read("currencyId", currencyId);
    fields.read("discountValue", discountValue);
}

Json PerkPriceReduction::toJson() const {
    return Json{{"currencyId", currencyId}, {"discountValue", discountValue}};
}

void PerkAddition::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("type", type);
    fields.read("additionValue", additionValue);
}

Json PerkAddition::toJson() const {
    // The data:: is needed: inside the class, plain toJson finds this member, which takes no
    // argument, and not the overloads for field values.
    return Json{
        {"id", id}, {"type", data::toJson(type)}, {"additionValue", data::toJson(additionValue)}};
}

void PerkGachaWeight::readFields(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("type", type);
    fields.read("weight", weight);
}

Json PerkGachaWeight::toJson() const {
    return Json{{"id", id}, {"type", data::toJson(type)}, {"weight", weight}};
}

void PerkItemData::readFields(const JsonFields& fields) {
    fields.read("name", name);
    fields.read("priceReductions", priceReductions);
    fields.read("additions", additions);
    fields.read("gachaWeights", gachaWeights);
}

Json PerkItemData::toJson() const {
    return Json{{"name", data::toJson(name)},
                {"priceReductions", data::toJson(priceReductions)},
                {"additions", data::toJson(additions)},
                {"gachaWeights", data::toJson(gachaWeights)}};
}

}  // namespace sdk::data::playerdata
