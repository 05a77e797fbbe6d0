/*
 * Turns a link store slot into a label and icon, and puts them into a tile, with PROMO_LOADING
 * standing in for a missing label.
 */
#include "game/screens/promo_tiles.h"

namespace game {

PromoEntry promoEntry(const SSYLKI::Slot* slot) {
    if (slot == nullptr) return {};
    return {slot->Label, slot->Bitmap};
}

bool fillPromoTile(rt::Container* tile, const PromoEntry& entry) {
    if (tile == nullptr) return false;
    if (auto* label = tile->find<rt::TextField>("morezqv_txt.lbl_name"))
        label->text = entry.label.value_or(PROMO_LOADING);
    auto* container = tile->find<rt::Container>("img_container");
    if (!entry.icon || container == nullptr) return false;
    // Repeated refreshes find the icon by name and add no second one; false therefore also means
    // already placed.
    if (container->childByName(entry.icon->name()) != nullptr) return false;
    container->addChild(entry.icon);
    return true;
}

}  // namespace game
