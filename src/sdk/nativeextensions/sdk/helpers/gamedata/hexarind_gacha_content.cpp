/*
 * Fills the six fields in the constructor body because an initializer list cannot name inherited
 * members; this-> is needed since the parameters hide the fields of the same names.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/hexarind_gacha_content.h"

namespace sdk::helpers::gamedata {

HexarindGachaContent::HexarindGachaContent(std::int32_t id, Text type, std::int32_t amount,
                                           std::int32_t weight, std::int32_t position,
                                           Text imageUrl) {
    this->id = id;
    this->type = std::move(type);
    this->amount = amount;
    this->weight = weight;
    this->position = position;
    this->imageUrl = std::move(imageUrl);
}

}  // namespace sdk::helpers::gamedata
